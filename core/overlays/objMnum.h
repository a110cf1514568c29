/*
 * Draws the level's number over a badge, reading it from the room once at creation.
 */
#pragma once

#include "core/game.h"
#include "core/style.h"

namespace vazhebaf {

/// The badge with the level's number.
class objMnum final : public GameObject {
 public:
  objMnum() : GameObject("objMnum") {}

  // `levelOf` gives 0 outside the level rooms; raising it to 1 keeps the number in the range that
  // `fields` archives.
  void create() override { Mnumber = std::max(levelOf(game().room()), 1); }
  Look look() const override { return {&sprBadge, 0, Layer::Front}; }

  void draw(Canvas& canvas) const override {
    GameObject::draw(canvas);
    canvas.draw(Layer::Front, font1.text(std::to_string(Mnumber), position() + Point{32, 3}, magenta, Align::Left));
  }

  void fields(Archive& archive) override { archive.whole("Mnumber", Mnumber, 1, levelCount); }

 private:
  int Mnumber = 1;
};

}  // namespace vazhebaf
