#pragma once

#include "core/game.h"

namespace vazhebaf {

/// A trail dot, dropped under the finger in a level. Trail dots are the engine's marks.
class objDot final : public GameObject {
 public:
  objDot() : GameObject("objDot") {}
};

/// Where the last trail dot lies, if there is one. Neither dots nor what reacts to them ever move, so the older ones
/// have had their effect and need no second look.
inline std::optional<Point> newestDot(const Game& game) {
  const Instances& dots = game.world().marks;
  if (dots.empty()) return std::nullopt;
  return dots.back()->position();
}

/// Draws the trail dots as one stroke; of a very long gesture, only the end.
void drawTrail(const Game& game, Canvas& canvas);

}  // namespace vazhebaf
