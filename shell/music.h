#pragma once

#include "core/game.h"

namespace vazhebaf {

/// Stops the level tracks and the menu track.
void scMusicStop(Game& game);
/// Unless the music is muted, replaces whatever plays with a level track chosen at random.
void scMusic(Game& game);

/// Starts the level music when its room is entered.
class objMusic final : public GameObject {
 public:
  objMusic() : GameObject("objMusic") {}

  void create() override { scMusic(game()); }
};

}  // namespace vazhebaf
