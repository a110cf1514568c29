#pragma once

#include "core/objDot.h"
#include "core/style.h"

namespace vazhebaf {

/// `objBtnM1` to `objBtnM100`: opens a level that has been won. Level 1 is always open.
class objBtnM final : public GameObject {
 public:
  explicit objBtnM(int level) : GameObject("objBtnM" + std::to_string(level)), level_(level) {}

  void collide() override {
    const std::optional<Point> dot = newestDot(game());
    if (dot && open() && box().contains(*dot)) game().goTo(rmM(level_));
  }

  Look look() const override { return {&sprBtnLevel}; }

  void draw(Canvas& canvas) const override {
    if (!open()) return;  // its cover is all there is to see
    GameObject::draw(canvas);
    canvas.draw(Layer::Main, centredNumber(level_, box().centre() - Point{0, 2}, 27, ink));
  }

 private:
  bool open() const { return level_ == 1 || globals().Lock >= level_; }

  int level_;
};

}  // namespace vazhebaf
