#pragma once

#include <string>

#include "engine/canvas.h"

namespace vazhebaf {

/// The look of one kind of message box.
struct MessageStyle {
  const Sprite* panel;
  Point at;
  Text text;  ///< all but the words
  Veil veil = {};
};

/// A modal message stops the frames until any touch dismisses it. The other kind goes by itself, or at a touch on it.
struct Message {
  std::string text;
  bool modal = false;
  int framesLeft = 0;
};

}  // namespace vazhebaf
