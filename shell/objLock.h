#pragma once

#include "core/game.h"

namespace vazhebaf {

/// `objLock2` to `objLock100`: covers the button of a level until that is won.
class objLock final : public GameObject {
 public:
  explicit objLock(int level) : GameObject("objLock" + std::to_string(level)), level_(level) {}

  void step() override {
    if (globals().Lock >= level_) destroy();
  }

  Look look() const override { return {&sprLock}; }

 private:
  int level_;
};

}  // namespace vazhebaf
