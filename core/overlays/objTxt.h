#pragma once

#include "core/overlays/notice.h"

namespace vazhebaf {

/// Tells that pause is refused while the coin panel is open.
class objTxt final : public Notice {
 public:
  objTxt() : Notice("objTxt", sprPauseRefused, 45) {}
};

}  // namespace vazhebaf
