#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/geometry.h"
#include "engine/media.h"

namespace vazhebaf {

struct Colour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  bool operator==(const Colour&) const = default;
};

// In all drawing commands an angle is in degrees, counter-clockwise around `at`.

/// One frame of a sprite with its origin at `at`.
struct Picture {
  const Sprite* sprite = nullptr;
  int frame = 0;
  Point at = {};
  double scaleX = 1;
  double scaleY = 1;
  double angle = 0;
  double alpha = 1;

  bool operator==(const Picture&) const = default;
};

enum class Align { Left, Centre };

/// Right-to-left text in the game's one typeface. `at` lies on the baseline. Text with a `wrapWidth` is broken at
/// spaces into lines that are spread evenly above and below that baseline.
struct Text {
  static constexpr double lineSpacing = 1.6;  ///< in font sizes

  std::string text;
  Point at = {};
  double size = 0;
  Colour colour = {};
  Align align = Align::Centre;
  double angle = 0;
  double wrapWidth = 0;

  bool operator==(const Text&) const = default;
};

/// A line through at least one point, with round ends and joins.
struct Stroke {
  std::vector<Point> points;
  double width = 0;
  Colour colour = {};
  double alpha = 1;

  bool operator==(const Stroke&) const = default;
};

/// Dims all that was drawn before it.
struct Veil {
  Colour colour = {};
  double alpha = 0;

  bool operator==(const Veil&) const = default;
};

using DrawCommand = std::variant<Picture, Text, Stroke, Veil>;
/// A whole screen, back to front.
using DrawList = std::vector<DrawCommand>;

/// From back to front. Within a layer, what is drawn later covers what was drawn before.
enum class Layer { Back, Under, Main, Panel, Front, Notice, Message };

/// Gathers one frame's drawing commands and puts them in the order of their layers.
class Canvas {
 public:
  template <class Command>
  void draw(Layer layer, Command command) {
    layers_[static_cast<std::size_t>(layer)].emplace_back(std::move(command));
  }

  /// Replaces `list` with all that was drawn, and starts afresh.
  void finish(DrawList& list) {
    list.clear();
    for (DrawList& layer : layers_) {
      list.insert(list.end(), std::make_move_iterator(layer.begin()), std::make_move_iterator(layer.end()));
      layer.clear();
    }
  }

 private:
  std::array<DrawList, static_cast<std::size_t>(Layer::Message) + 1> layers_;
};

}  // namespace vazhebaf
