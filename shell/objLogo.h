#pragma once

#include "core/game.h"

namespace vazhebaf {

/// Lets the logo stand for a moment at start-up.
class objLogo final : public GameObject {
 public:
  objLogo() : GameObject("objLogo") {}

  void create() override {
    game().host().keepScreenOn();
    arm(Leave, 80);
  }

  void alarm(int) override { game().goToNextRoom(); }

 private:
  enum Alarm { Leave };
};

}  // namespace vazhebaf
