#pragma once

#include "core/files.h"

namespace vazhebaf {

/// The progress keeper.
class objVlock final : public GameObject {
 public:
  objVlock() : GameObject("objVlock") {}

  void create() override {
    globals().Lock = 0;
    scLoadLock(game());
    globals().Mut = false;
  }

  // `Lock` is not read again after a load: a snapshot from just before a first win must still be won as a first win.
};

}  // namespace vazhebaf
