#include "shell/start.h"

#include "core/files.h"
#include "core/objManagerSimple.h"
#include "shell/music.h"
#include "shell/objEndGame.h"

namespace vazhebaf {
namespace {

/// Whether a valid snapshot is one that this player should return to.
bool worthContinuing(const World& world, int progress) {
  // One behind is a snapshot from just before the last win. Any older, and winning it would lower the progress.
  const int lockThen = Game::globalsOf(world).Lock;
  if (lockThen + 2 <= progress) return false;
  if (world.room == rmEnd) return world.find<objEndGame>() != nullptr;
  const objManagerSimple* manager = world.find<objManagerSimple>();
  return manager && manager->level() == levelOf(world.room) && manager->level() == lockThen + 1;
}

}  // namespace

void startPlaying(Game& game) {
  scMusicStop(game);
  const int progress = game.globals().Lock;
  const std::optional<std::string> text = game.storage().load(snapshotFile);
  std::optional<World> world = text ? game.parseSnapshot(*text) : std::nullopt;
  if (world && worthContinuing(*world, progress)) {
    scMusic(game);                                       // loading creates nothing, so the room will not start it
    if (Game::globalsOf(*world).Mut) scMusicStop(game);  // the snapshot brings back its own `Mut`
    game.load(std::move(*world));
  } else {
    game.goTo(rmM(progress < levelCount ? progress + 1 : 1));
  }
}

}  // namespace vazhebaf
