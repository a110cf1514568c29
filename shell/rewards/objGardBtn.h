/*
 * Shows the wheel's button and answers its key: while `DOnce` is 1 it goes to the wheel room,
 * otherwise it shows a message. The timer file is read again at creation and at each press, so the
 * choice follows what was last saved.
 */
#pragma once

#include "shell/rewards/objFtime.h"

namespace vazhebaf {

/// The main menu's button for the wheel of fortune.
class objGardBtn final : public GameObject {
 public:
  objGardBtn() : GameObject("objGardBtn") {}

  void create() override {
    game().addRegion(gardbtn());
    scLoadFtime(game());
  }

  void keyPress(int key) override {
    if (key != gardbtn().key) return;
    scLoadFtime(game());
    if (globals().DOnce == 1) {
      game().goTo(rmChance);
    } else {
      game().showMessage("گردونه شانس هر روز یک بار فعال میشود");
    }
  }

  Look look() const override {
    const Sprite& sprite = globals().DOnce == 1 ? sprGargooneBtn : sprGargooneBtnOff;
    return {&sprite, animated(sprite, 0.4)};
  }

 private:
  Region gardbtn() const { return region(71, {0, 0, 87, 88}); }
};

}  // namespace vazhebaf
