#pragma once

#include "engine/host.h"

namespace vazhebaf {

/// Tells the page which pictures this player will see first, so that it can fetch those before the others.
/// It finds out by playing unseen, through the next win, in a game of its own that saves nothing.
void rehearse(WallClock time);

}  // namespace vazhebaf
