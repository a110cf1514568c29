#pragma once

#include "core/game.h"

namespace vazhebaf {

/// The spin button. The wheel answers its key, and removes it at the spin.
class objChanceBtn final : public GameObject {
 public:
  static constexpr int key = 65;

  objChanceBtn() : GameObject("objChanceBtn") {}

  void create() override { game().addRegion(chancebtn()); }
  Look look() const override { return {&sprBtnSpin}; }

 private:
  Region chancebtn() const { return region(key, {0, 0, 190, 93}); }
};

}  // namespace vazhebaf
