#pragma once

#include "core/game.h"

namespace vazhebaf {

/// The coin counter mark: the coin beside a level's counter, at which flying rewards are credited.
class objCoinMark final : public GameObject {
 public:
  objCoinMark() : GameObject("objCoinMark") {}

  Look look() const override { return {&sprCoinMark, 0, Layer::Front}; }
};

}  // namespace vazhebaf
