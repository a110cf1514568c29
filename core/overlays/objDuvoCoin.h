#pragma once

#include "core/files.h"
#include "core/style.h"

namespace vazhebaf {

/// `objDuvoCoin20` and `objDuvoCoin40`: the mascot's gift. It pays at once and says so a little later.
class objDuvoCoin final : public GameObject {
 public:
  explicit objDuvoCoin(int coins) : GameObject("objDuvoCoin" + std::to_string(coins)), coins_(coins) {}

  void create() override {
    sounds().play(snAddCoin);
    globals().addCoins(coins_);
    arm(Tell, 90);
    saveSnapshot(game());
    scSaveCoin(game());
  }

  void alarm(int) override {
    game().showModalMessage("شما " + std::to_string(coins_) + " سکه دریافت کردید، دووپیلا باز هم به شما سکه خواهد داد",
                            *this);
  }

  void messageDismissed() override {
    destroy();
    saveSnapshot(game());
  }

  /// A snapshot holds no message. One taken in the frame that showed ours would leave the gift over the board for good.
  void loaded() override {
    if (!armed(Tell)) arm(Tell, 1);
  }

  Look look() const override { return poppingUp(coins_ == 20 ? sprDuvoCoin20 : sprDuvoCoin40, Layer::Panel, age()); }

 private:
  enum Alarm { Tell };

  int coins_;
};

}  // namespace vazhebaf
