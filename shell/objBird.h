#pragma once

#include "core/game.h"

namespace vazhebaf {

/// A bird that crosses its room once. Keep it out of the coin room, whose back button has the key that it answers.
class objBird final : public GameObject {
 public:
  objBird() : GameObject("objBird") {}

  void create() override { moveToward(position() - Point{1, 0}, 1); }
  void outsideRoom() override { destroy(); }

  void keyPress(int key) override {
    if (key == 88) game().goTo(game().room());
  }

  Look look() const override { return {&sprBird, animated(sprBird, 0.2), Layer::Under}; }
};

}  // namespace vazhebaf
