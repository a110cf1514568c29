#pragma once

#include "core/game.h"

namespace vazhebaf {

/// The wheel of fortune. Holding the spin button builds up speed; letting go spins it; it leaves its prize in `score`.
class objGrD final : public GameObject {
 public:
  /// The prize that the pointer shows when the wheel stands at an angle from 0 up to 360.
  static int prizeAt(double angle);

  objGrD() : GameObject("objGrD") {}

  void create() override { globals().score = 0; }
  void keyHold(int key) override;
  void keyRelease(int key) override;
  void step() override;
  void draw(Canvas& canvas) const override;
  void fields(Archive& archive) override;

 private:
  double angle_ = 18;  ///< in degrees, counter-clockwise
  double speeds = 0;   ///< in degrees a frame
  bool klid = false;   ///< it is turning
};

}  // namespace vazhebaf
