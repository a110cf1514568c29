#pragma once

#include "core/game.h"

namespace vazhebaf {

inline constexpr File progressFile{"MLock.ini"};
inline constexpr File coinFile{"Gcoin.ini"};
/// A snapshot records rewards as taken, so it waits for the coins: if the game dies in between, the player gains.
inline constexpr File snapshotFile{"save.ini", &coinFile};

void scLoadLock(Game& game);
/// Records a first win. `Lock` follows at the next `scLoadLock`.
void saveProgress(Game& game, int level);

void scLoadCoin(Game& game);
void scSaveCoin(Game& game);

void saveSnapshot(Game& game);

}  // namespace vazhebaf
