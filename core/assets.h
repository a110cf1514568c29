/*
 * Turns two lists into constants by including each list twice under different macros: first to
 * define one `Sprite` or `Sound` per entry, then to collect their addresses. A new entry thus
 * reaches the tables without another edit.
 */
#pragma once

#include "engine/canvas.h"
#include "engine/media.h"

namespace vazhebaf {

#define PICTURE(name, width, height, originX, originY, frames) \
  inline constexpr Sprite name{#name, width, height, {originX, originY}, frames};
#include "assets/pictures.def"
#undef PICTURE

// The last field alone tells the two apart: false for an effect, true for a tune.
#define EFFECT(name, frames) inline constexpr Sound name{#name, frames, false};
#define TUNE(name, frames) inline constexpr Sound name{#name, frames, true};
#include "assets/sounds.def"
#undef EFFECT
#undef TUNE

inline constexpr const Sprite* allSprites[] = {
#define PICTURE(name, ...) &name,
#include "assets/pictures.def"
#undef PICTURE
};

inline constexpr const Sound* allSounds[] = {
#define EFFECT(name, frames) &name,
#define TUNE(name, frames) &name,
#include "assets/sounds.def"
#undef EFFECT
#undef TUNE
};

}  // namespace vazhebaf
