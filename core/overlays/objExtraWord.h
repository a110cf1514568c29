#pragma once

#include "core/overlays/flying_coin.h"

namespace vazhebaf {

/// Saves everything at the moment at which an extra word's coin is credited.
class objExtraSave final : public GameObject {
 public:
  objExtraSave() : GameObject("objExtraSave") {}

  void create() override {
    arm(End, 30);
    saveSnapshot(game());
    scSaveCoin(game());
  }

  void alarm(int) override { destroy(); }

 private:
  enum Alarm { End };
};

/// The coin for an extra word.
class objExtraWord final : public CoinReward {
 public:
  objExtraWord() : CoinReward("objExtraWord", 1, 6) {}

 private:
  void credited() override { game().create<objExtraSave>({0, 0}); }
};

}  // namespace vazhebaf
