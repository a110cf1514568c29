/*
 * Registers the way back and, once it is pressed, clicks and waits 9 frames before going to the
 * menu. The alarm number is ignored because ToMenu is the only alarm.
 */
#pragma once

#include "core/game.h"

namespace vazhebaf {

/// The help screen's way back.
class objRmHelp final : public GameObject {
 public:
  static constexpr Region gotomenu{120, {352, 8, 50, 50}};

  objRmHelp() : GameObject("objRmHelp") {}

  void create() override { game().addRegion(gotomenu); }

  void keyPress(int key) override {
    if (key != gotomenu.key) return;
    sounds().play(snBtn);
    arm(ToMenu, 9);
  }

  void alarm(int) override { game().goTo(rmMenu); }

 private:
  enum Alarm { ToMenu = 1 };
};

}  // namespace vazhebaf
