#pragma once

#include "core/game.h"

namespace vazhebaf {

/// Confetti. Where each scrap is follows from the instance's age alone, so there is nothing to keep.
class objPaperRain final : public GameObject {
 public:
  objPaperRain() : GameObject("objPaperRain") {}

  void draw(Canvas& canvas) const override;
};

}  // namespace vazhebaf
