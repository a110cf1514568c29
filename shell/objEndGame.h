#pragma once

#include "core/files.h"
#include "core/overlays/objPaperRain.h"

namespace vazhebaf {

/// The end-of-game screen. Its snapshot brings the player back here, without paying again.
class objEndGame final : public GameObject {
 public:
  static constexpr Region bkkey{49, {130, 570, 160, 80}};

  objEndGame() : GameObject("objEndGame") {}

  void create() override {
    game().addRegion(bkkey);
    globals().addCoins(200);
    saveSnapshot(game());
    game().create<objPaperRain>({0, 0});
    sounds().play(snTashvig);
    scSaveCoin(game());
  }

  void keyPress(int key) override {
    if (key != bkkey.key) return;
    sounds().play(snBtn);
    sounds().stop(snTashvig);
    game().goTo(rmMenu);
  }
};

}  // namespace vazhebaf
