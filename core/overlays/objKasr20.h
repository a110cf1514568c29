#pragma once

#include "core/game.h"

namespace vazhebaf {

/// The price of a hint, sinking from the coin counter. It shows each of its four frames for 9 frames.
class objKasr20 final : public GameObject {
 public:
  objKasr20() : GameObject("objKasr20") {}

  void create() override {
    moveToward(position() + Point{0, 1}, 1);
    arm(0, 9);
  }

  /// Alarm n ends frame n.
  void alarm(int number) override {
    if (number >= lastFrame) {
      destroy();
      return;
    }
    frame_ = number + 1;
    arm(frame_, 9);
  }

  Look look() const override { return {&sprKasr20, frame_, Layer::Notice}; }
  void fields(Archive& archive) override { archive.whole("frame", frame_, 0, lastFrame); }

 private:
  static constexpr int lastFrame = sprKasr20.frames - 1;

  int frame_ = 0;
};

}  // namespace vazhebaf
