#pragma once

#include "core/game.h"

namespace vazhebaf {

/// The pause button.
class objPs final : public GameObject {
 public:
  /// Pause and the coin panel are refused: the pause panel is shown, or a coin reward is flying.
  bool pused = false;

  objPs() : GameObject("objPs") {}

  void create() override { game().addRegion(pskey()); }
  void keyPress(int key) override;
  Look look() const override { return {&sprBtnPause, 0, Layer::Front}; }
  void fields(Archive& archive) override { archive.flag("pused", pused); }

 private:
  Region pskey() const { return region(114, {0, 0, 31, 33}); }
};

/// Sets `pused` of the room's pause button, if it has one.
inline void setPused(Game& game, bool pused) {
  if (objPs* button = game.find<objPs>()) button->pused = pused;
}

}  // namespace vazhebaf
