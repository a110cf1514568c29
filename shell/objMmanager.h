#pragma once

#include "core/files.h"
#include "shell/music.h"

namespace vazhebaf {

/// A trail dot of the level list.
class objDot2 final : public GameObject {
 public:
  objDot2() : GameObject("objDot2") {}
};

/// Runs a page of the level list: drops the trail dots that open the levels, and leads back to the main menu.
class objMmanager final : public GameObject {
 public:
  static constexpr Region gotomenu{120, {352, 8, 50, 50}};

  objMmanager() : GameObject("objMmanager") {}

  void create() override {
    game().addRegion(gotomenu);
    scLoadLock(game());
  }

  void keyPress(int key) override {
    if (key != gotomenu.key) return;
    sounds().play(snBtn);
    arm(ToMenu, 9);
  }

  void step() override {
    const Finger& finger = game().input().finger();
    if (!finger.held) return;
    game().mark<objDot2>(finger.at);
    if (!finger.pressed) arm(RemoveDots, 5);
  }

  void alarm(int number) override {
    if (number == RemoveDots) {
      game().clearMarks();
      return;
    }
    scMusicStop(game());
    game().goTo(rmMenu);
  }

 private:
  enum Alarm { RemoveDots, ToMenu };
};

}  // namespace vazhebaf
