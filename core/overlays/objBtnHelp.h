#pragma once

#include "core/game.h"

namespace vazhebaf {

/// The hint button. The level manager answers its key.
class objBtnHelp final : public GameObject {
 public:
  static constexpr int key = 49;

  objBtnHelp() : GameObject("objBtnHelp") {}

  void create() override { game().addRegion(helpkey()); }
  Look look() const override { return {&sprBtnHint}; }

 private:
  Region helpkey() const { return region(key, {0, 0, 64, 64}); }
};

}  // namespace vazhebaf
