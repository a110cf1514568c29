#pragma once

#include "core/files.h"

namespace vazhebaf {

/// The coin keeper. It writes the coin file while a coin sound plays and reads it back every other second, so whoever
/// changes `Coin` must either play such a sound or call `scSaveCoin`.
class objVCoin final : public GameObject {
 public:
  objVCoin() : GameObject("objVCoin") {}

  void create() override {
    globals().Coin = 15;
    scLoadCoin(game());
  }

  void roomStart() override { arm(Reread, 30); }

  void step() override {
    if (coinSoundPlaying()) arm(Write, 1);
    if (!sounds().playing(snSilent)) {
      arm(Reread, 30);
      sounds().play(snSilent);
    }
  }

  void alarm(int number) override {
    // A coin sound means a change that may not be written yet, and that a read-back would undo.
    if (number == Write) {
      scSaveCoin(game());
    } else if (!coinSoundPlaying()) {
      scLoadCoin(game());
    }
  }

  void interrupted() override {
    if (coinSoundPlaying()) scSaveCoin(game());
  }

  void resumed() override {
    interrupted();  // in a window the frames have gone on, so there may be a change to keep
    scLoadCoin(game());
  }

  /// The snapshot's count is older than the file's.
  void loaded() override { scLoadCoin(game()); }

 private:
  enum Alarm { Write, Reread };

  bool coinSoundPlaying() const { return sounds().playing(snAddCoin) || sounds().playing(snCashUse); }
};

}  // namespace vazhebaf
