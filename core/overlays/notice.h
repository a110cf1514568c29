#pragma once

#include "core/game.h"
#include "core/style.h"

namespace vazhebaf {

/// A picture that pops up over everything and removes itself after a while.
class Notice : public GameObject {
 public:
  void create() override { arm(Vanish, frames_); }
  void alarm(int) override { destroy(); }

  Look look() const override {
    Look look = poppingUp(sprite_, Layer::Notice, age());
    look.alpha *= ramp(frames_ + 1 - age(), 6);
    return look;
  }

 protected:
  Notice(std::string name, const Sprite& sprite, int frames)
      : GameObject(std::move(name)), sprite_(sprite), frames_(frames) {}

 private:
  enum Alarm { Vanish };

  const Sprite& sprite_;
  int frames_;
};

}  // namespace vazhebaf
