#pragma once

#include "shell/rewards/objAdd5.h"
#include "shell/rewards/objByCoin.h"
#include "shell/rewards/objFtime.h"

namespace vazhebaf {

/// Runs the coin room, which lasts as long as its coin panel. It has no coin counter to fly to, so it pays at once.
class objRmBuy final : public GameObject {
 public:
  static constexpr Region bkkey{88, {350, 150, 60, 60}};

  objRmBuy() : GameObject("objRmBuy") {}

  void create() override {
    game().addRegion(bkkey);
    scLoadFtime(game());
  }

  void keyPress(int key) override {
    if (key != bkkey.key) return;
    sounds().play(snBtn);
    arm(ToMenu, 11);
  }

  void alarm(int) override { game().goTo(rmMenu); }

  void step() override {
    if (!game().find<objByCoin>()) game().goTo(rmMenu);
    if (!game().find<objAdd5>()) return;
    globals().addCoins(5);
    sounds().play(snAddCoin);
    game().goTo(rmMenu);
  }

 private:
  enum Alarm { ToMenu };
};

}  // namespace vazhebaf
