#pragma once

#include "core/overlays/notice.h"

namespace vazhebaf {

/// Tells that the coins are not enough for a hint.
class objText2 final : public Notice {
 public:
  objText2() : Notice("objText2", sprNoCoins, 120) {}
};

}  // namespace vazhebaf
