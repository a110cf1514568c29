/*
 * Blinks by two alarms that arm each other: the eyes stay open for 50 frames at first, then shut
 * for 8 and open for 55 in turn.
 */
#pragma once

#include "core/game.h"

namespace vazhebaf {

/// The mascot, who blinks.
class objDuvo final : public GameObject {
 public:
  objDuvo() : GameObject("objDuvo") {}

  void create() override { arm(ShutEyes, 50); }

  void alarm(int number) override {
    if (number == ShutEyes) {
      arm(OpenEyes, 8);
    } else {
      arm(ShutEyes, 55);
    }
  }

  // The pending alarm is the only record of shut eyes, so there is no flag to keep in step.
  Look look() const override { return {&sprDuvo, armed(OpenEyes) ? 1 : 0}; }

 private:
  enum Alarm { ShutEyes, OpenEyes };
};

}  // namespace vazhebaf
