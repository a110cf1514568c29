#pragma once

#include "engine/geometry.h"

namespace vazhebaf {

// Sprites and sounds are constants that are told apart by their addresses.

struct Sprite {
  const char* name;
  double width;  ///< of one frame
  double height;
  Point origin;  ///< the point of a frame that is drawn at the given position
  int frames;

  constexpr Box boxAt(Point at) const { return {at.x - origin.x, at.y - origin.y, width, height}; }
};

struct Sound {
  const char* name;
  int frames;  ///< how long it lasts
  bool tune;   ///< long and looped, so worth streaming
};

}  // namespace vazhebaf
