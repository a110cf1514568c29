#pragma once

#include "shell/rewards/objFtime.h"
#include "shell/rewards/objShine.h"

namespace vazhebaf {

/// Runs the wheel room: pays the prize when the wheel has stopped, celebrates, and returns to the main menu.
class objChanceRM final : public GameObject {
 public:
  objChanceRM() : GameObject("objChanceRM") {}

  /// The prize is paid together with using up the day's spin, so that leaving during the celebration loses nothing.
  void step() override {
    if (globals().score == 0 || !pageonce) return;
    pageonce = false;
    globals().addCoins(globals().score);
    scSaveCoin(game());
    globals().DOnce = 0;
    scSaveFtime(game());
    arm(Celebrate, 90);
  }

  void alarm(int number) override {
    if (number == Celebrate) {
      sounds().play(snAddCoin);
      game().create<objShine>({258, 700});
      arm(Leave, 80);
      return;
    }
    game().showMessage("سکه ها افزوده شدند");
    game().goTo(rmMenu);
  }

  void fields(Archive& archive) override { archive.flag("pageonce", pageonce); }

 private:
  enum Alarm { Celebrate, Leave };

  bool pageonce = true;  ///< the prize has not been noticed yet
};

}  // namespace vazhebaf
