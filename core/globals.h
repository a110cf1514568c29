#pragma once

#include <algorithm>
#include <bitset>
#include <string>

#include "core/alphabet.h"
#include "core/rooms.h"
#include "engine/archive.h"

namespace vazhebaf {

inline constexpr int maxCoins = 999'999'999;

/// The state that every room shares. The keepers give the stored ones their defaults.
struct Globals final : Archived {
  int Coin = 0;
  int Lock = 0;       ///< the highest level won so far
  bool Mut = false;   ///< the level music is switched off
  std::string kalme;  ///< the current word, as letter codes
  bool bazi = false;  ///< play is on: the player may spell, buy hints and open the panels

  int FreezTime = 0;   ///< which minute mark last re-armed `Once`, 1 to 6
  int Once = 0;        ///< 1 while the free-coin advertisement may be watched
  int DFreezTime = 0;  ///< the day of the month on which `DOnce` was last re-armed
  int DOnce = 0;       ///< 1 while the wheel may be spun
  int score = 0;       ///< the prize of the current spin

  std::bitset<letterCodes.size()> letterFlags;
  /// A letter's flag: set while its tile may still add it to the current word.
  auto Btn_(char code) { return letterFlags[letterCodes.find(code)]; }

  void addCoins(int coins) { Coin = std::min(Coin + coins, maxCoins); }

  void fields(Archive& archive) override {
    archive.whole("Coin", Coin, 0, maxCoins);
    archive.whole("Lock", Lock, 0, levelCount);
    archive.flag("Mut", Mut);
    archive.word("kalme", kalme, letterCodes);
    archive.flag("bazi", bazi);
    archive.whole("FreezTime", FreezTime, 0, 6);
    archive.whole("Once", Once, 0, 1);
    archive.whole("DFreezTime", DFreezTime, 0, 31);
    archive.whole("DOnce", DOnce, 0, 1);
    archive.whole("score", score, 0, 1000);
    archive.flags("Btn", letterFlags);
  }
};

}  // namespace vazhebaf
