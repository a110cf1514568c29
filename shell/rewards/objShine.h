/*
 * Shows an animated sprite and destroys itself when the alarm set at creation fires, so its
 * creator need not clean up.
 */
#pragma once

#include "core/game.h"

namespace vazhebaf {

/// A short sparkle.
class objShine final : public GameObject {
 public:
  objShine() : GameObject("objShine") {}

  void create() override { arm(Vanish, 11); }
  void alarm(int) override { destroy(); }
  Look look() const override { return {&sprShine, animated(sprShine, 0.3)}; }

 private:
  enum Alarm { Vanish };
};

}  // namespace vazhebaf
