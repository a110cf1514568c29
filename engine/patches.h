#pragma once

#include <cstddef>
#include <vector>

#include "engine/canvas.h"

namespace vazhebaf {

/// A part of the screen that has to be painted again.
struct Patch {
  Box pixels;                              ///< whole ones, counted from the screen's corner
  std::vector<std::size_t> commands = {};  ///< the places in the draw list of all that reaches into it, back to front
};

/// What a host must paint to turn a screen that shows one list into one that shows another: a few patches that do not
/// overlap. `scale` is pixels to an interface unit.
std::vector<Patch> patchesBetween(const DrawList& shown, const DrawList& list, double scale);

}  // namespace vazhebaf
