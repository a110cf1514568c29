/*
 * Registers the button's region on creation and, when that is pressed, clicks and calls
 * startPlaying in the same frame, whereas the menu's start button gets there through an alarm.
 */
#pragma once

#include "shell/start.h"

namespace vazhebaf {

/// The continue button.
class objBtnLoad final : public GameObject {
 public:
  objBtnLoad() : GameObject("objBtnLoad") {}

  void create() override { game().addRegion(btnload()); }

  void keyPress(int key) override {
    if (key != btnload().key) return;
    sounds().play(snBtn);
    startPlaying(game());
  }

  Look look() const override { return {&sprBtnLoad}; }

 private:
  Region btnload() const { return region(117, {0, 0, 320, 75}); }
};

}  // namespace vazhebaf
