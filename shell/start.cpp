#include "shell/start.h"

#include "core/files.h"
#include "core/objManagerSimple.h"
#include "shell/music.h"
#include "shell/objEndGame.h"

namespace vazhebaf {
namespace {

/// Whether a valid snapshot is one that this player should return to.
bool worthContinuing(Game& game, const World& world) {
  const Globals& then = Game::globalsOf(world);
  if (outdated(game, then)) return false;
  if (world.room == rmEnd) return world.find<objEndGame>() != nullptr;
  const objManagerSimple* manager = world.find<objManagerSimple>();
  return manager && manager->level() == levelOf(world.room) && manager->level() == then.Lock + 1;
}

}  // namespace

void startPlaying(Game& game) {
  scMusicStop(game);
  const std::optional<std::string> text = game.storage().load(snapshotFile);
  std::optional<World> world = text ? game.parseSnapshot(*text) : std::nullopt;
  if (world && worthContinuing(game, *world)) {
    // Loading creates nothing, so the room will not start the music. It must suit the `Mut` that the snapshot brings.
    game.globals().Mut = Game::globalsOf(*world).Mut;
    scMusic(game);
    game.load(std::move(*world));
  } else {
    scLoadLock(game);
    const int progress = game.globals().Lock;
    game.goTo(rmM(progress < levelCount ? progress + 1 : 1));
  }
}

}  // namespace vazhebaf
