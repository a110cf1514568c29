#pragma once

#include "core/game.h"

namespace vazhebaf {

/// The number of levels won that a progress file tells of.
int progressIn(const std::string& text);

inline constexpr File progressFile{.name = "MLock.ini", .rank = progressIn};
inline constexpr File coinFile{"Gcoin.ini"};
/// A snapshot records rewards as taken, so it waits for the coins: if the game dies in between, the player gains.
inline constexpr File snapshotFile{"save.ini", &coinFile};

void scLoadLock(Game& game);
/// Records a first win, unless the file holds more already. `Lock` follows at the next `scLoadLock`.
void saveProgress(Game& game, int level);

void scLoadCoin(Game& game);
void scSaveCoin(Game& game);

/// Whether the stored progress has left a game with these globals behind. One level behind is only just before a win.
bool outdated(Game& game, const Globals& globals);
void saveSnapshot(Game& game);

}  // namespace vazhebaf
