#pragma once

#include "core/game.h"

namespace vazhebaf {

/// A glint that never stops.
class objShining final : public GameObject {
 public:
  objShining() : GameObject("objShining") {}

  Look look() const override { return {&sprShining, animated(sprShining, 0.7)}; }
};

}  // namespace vazhebaf
