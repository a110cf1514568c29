#pragma once

#include "core/overlays/flying_coin.h"

namespace vazhebaf {

/// The 5 coins of a first win, paid when they have flown out of the room.
class objWinCoin final : public FlyingCoin {
 public:
  objWinCoin() : FlyingCoin("objWinCoin", 5, 4) {}

  void outsideRoom() override {
    pay();
    destroy();
    // Or a game that is closed before the next level would come back to the full board and pay again.
    scSaveCoin(game());
    saveSnapshot(game());
  }
};

}  // namespace vazhebaf
