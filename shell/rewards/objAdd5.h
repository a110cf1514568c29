#pragma once

#include "core/overlays/flying_coin.h"

namespace vazhebaf {

/// The 5 coins for watching the advertisement.
class objAdd5 final : public CoinReward {
 public:
  objAdd5() : CoinReward("objAdd5", 5, 5) {}
};

}  // namespace vazhebaf
