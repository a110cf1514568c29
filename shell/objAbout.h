/*
 * Draws the version text and waits for its one region to be pressed, which plays the click and
 * returns to the menu at once, with no alarm in between.
 */
#pragma once

#include "core/game.h"
#include "core/style.h"

namespace vazhebaf {

/// The about screen's version number and way back.
class objAbout final : public GameObject {
 public:
  static constexpr Region bkkey{49, {350, 18, 40, 40}};

  objAbout() : GameObject("objAbout") {}

  void create() override { game().addRegion(bkkey); }

  void keyPress(int key) override {
    if (key != bkkey.key) return;
    sounds().play(snBtn);
    game().goTo(rmMenu);
  }

  void draw(Canvas& canvas) const override {
    canvas.draw(Layer::Main, font3.text("1.0.6", {270, 720}, blue, Align::Left));
  }
};

}  // namespace vazhebaf
