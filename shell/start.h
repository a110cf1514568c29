#pragma once

#include "core/game.h"

namespace vazhebaf {

/// What the start and continue buttons do: return to the snapshot or, with none that is usable, open the next level.
void startPlaying(Game& game);

}  // namespace vazhebaf
