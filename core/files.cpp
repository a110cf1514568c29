#include "core/files.h"

#include "engine/ini.h"

namespace vazhebaf {
namespace {

IniNumber progressKey(int& level) { return {"MLock", "Number", level, 0, levelCount}; }
IniNumber coinKey(Game& game) { return {"Gcoin", "Number", game.globals().Coin, 0, maxCoins}; }

}  // namespace

int progressIn(const std::string& text) {
  int level = 0;
  parseIni(text, {progressKey(level)});
  return level;
}

void scLoadLock(Game& game) { loadIni(game.storage(), progressFile, {progressKey(game.globals().Lock)}); }
void saveProgress(Game& game, int level) { saveIni(game.storage(), progressFile, {progressKey(level)}); }

void scLoadCoin(Game& game) { loadIni(game.storage(), coinFile, {coinKey(game)}); }
void scSaveCoin(Game& game) { saveIni(game.storage(), coinFile, {coinKey(game)}); }

bool outdated(Game& game, const Globals& globals) {
  return globals.Lock + 2 <= progressIn(game.storage().load(progressFile).value_or(""));
}

void saveSnapshot(Game& game) {
  if (outdated(game, game.globals())) return;  // it would never be loaded, and would take the place of one that would
  game.storage().ensureRead(snapshotFile);     // only the start button loads it, and that may have failed
  // Half an hour's trail dots can make a snapshot too long to load. The one before it is worth more.
  std::string text = game.snapshot();
  if (text.size() <= FileStore::maxSize) game.storage().save(snapshotFile, std::move(text));
}

}  // namespace vazhebaf
