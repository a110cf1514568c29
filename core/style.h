#pragma once

// The colours, fonts and small movements of what the game draws itself. The rest of its look is in assets/pictures.

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/canvas.h"
#include "engine/object.h"

namespace vazhebaf {

inline constexpr Colour black{0, 0, 0};
inline constexpr Colour olive{128, 128, 0};
inline constexpr Colour magenta{255, 0, 255};
inline constexpr Colour blue{0, 0, 255};
inline constexpr Colour ink{0x14, 0x21, 0x5c};
inline constexpr Colour saffron{0xff, 0xbf, 0x2b};

/// Under every panel.
inline constexpr Veil dusk{{0x0a, 0x14, 0x45}, 0.66};

struct Font {
  double size;
  double ascent;  ///< from the top of a line to its baseline

  /// Text whose line has its top at `at`.
  Text text(std::string words, Point at, Colour colour, Align align) const {
    return {std::move(words), {at.x, at.y + ascent}, size, colour, align};
  }
};

inline constexpr Font font1{22, 19};
inline constexpr Font font2{28, 21.5};
inline constexpr Font font3{20, 17};

/// A number with the middle of its digits at `middle`, turned around that point.
inline Text centredNumber(int number, Point middle, double size, Colour colour, double angle = 0) {
  const Point down{std::sin(radians(angle)), std::cos(radians(angle))};
  return {std::to_string(number), middle + down * (size * 0.335), size, colour, Align::Centre, angle};
}

/// Rises from 0 to 1 over the first `frames` of an instance's life.
inline double ramp(std::int64_t age, int frames) { return std::clamp(static_cast<double>(age) / frames, 0.0, 1.0); }

/// The scale of something that springs up from `from`, a little beyond its size and back, as `t` goes from 0 to 1.
inline double spring(double from, double t) {
  const double rest = 1 - t;
  return 1 - (1 - from) * rest * rest * (2.7 * rest - 1.7);
}

/// The look of a panel or notice that has just appeared.
inline Look poppingUp(const Sprite& sprite, Layer layer, std::int64_t age) {
  return {&sprite, 0, layer, spring(0.8, ramp(age, 12)), ramp(age, 4)};
}

/// Dims the room behind a panel that has just appeared.
inline void drawDusk(Canvas& canvas, std::int64_t age) {
  canvas.draw(Layer::Panel, Veil{dusk.colour, dusk.alpha * ramp(age, 6)});
}

}  // namespace vazhebaf
