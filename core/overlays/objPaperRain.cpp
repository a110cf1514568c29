/*
 * Draws 64 falling scraps, each computed afresh from the age and its own constants, with no state
 * carried between frames.
 */
#include "core/overlays/objPaperRain.h"

#include <array>
#include <cmath>

namespace vazhebaf {
namespace {

struct Scrap {
  double x;
  double headStart;  ///< how far above the screen it begins
  double speed;
  double sway;
  double spin;
  double phase;
};

using Scraps = std::array<Scrap, 64>;

/// With a generator of its own, so that drawing never changes the course of the game.
Scraps scatter() {
  Random random(1);
  Scraps scraps{};
  for (Scrap& scrap : scraps) {
    scrap = {random.real(0, screen.width), random.real(0, 330), random.real(4, 8),
             random.real(6, 22),           random.real(-5, 5),  random.real(0, 360)};
  }
  return scraps;
}

}  // namespace

void objPaperRain::draw(Canvas& canvas) const {
  static const Scraps scraps = scatter();
  const double margin = sprConfetti.height;
  const auto time = static_cast<double>(age());
  int kind = 0;
  for (const Scrap& scrap : scraps) {
    // Advanced before the skip below, so a scrap keeps its picture while others are still waiting.
    kind = (kind + 1) % sprConfetti.frames;
    // At speed 5 with a head start of 100, a scrap first appears at age 20.
    const double fallen = time * scrap.speed - scrap.headStart;
    if (fallen < 0) continue;
    // The fall wraps after the screen height plus two margins, so a scrap is out of sight when it
    // jumps back to the top.
    const Point at{scrap.x + scrap.sway * std::sin(radians(scrap.phase + time * 4)),
                   std::fmod(fallen, screen.height + 2 * margin) - margin};
    canvas.draw(Layer::Notice, Picture{.sprite = &sprConfetti,
                                       .frame = kind,
                                       .at = position() + at,
                                       .scaleY = 0.65 + 0.35 * std::cos(radians(scrap.phase + time * 11)),
                                       .angle = scrap.phase + time * scrap.spin});
  }
}

}  // namespace vazhebaf
