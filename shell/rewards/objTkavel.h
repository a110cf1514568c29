/*
 * Lays a picture, a moving picture and a progress bar over the room until a single alarm ends
 * them. Creation adds the helper object and the key region, and the alarm removes both before it
 * destroys the object, leaving `bazi` set as the sign that the time was served. Pressing the
 * region opens a page and does not shorten the wait.
 */
#pragma once

#include "core/game.h"
#include "core/style.h"
#include "shell/store_links.h"

namespace vazhebaf {

/// The advertisement's moving picture.
class objKavel final : public GameObject {
 public:
  objKavel() : GameObject("objKavel") {}

  Look look() const override { return {&sprKavel, animated(sprKavel, 0.2), Layer::Front}; }
};

/// The advertisement that is watched for free coins. Unlike a panel it dims a level's top bar too.
class objTkavel final : public GameObject {
 public:
  static constexpr int length = 890;

  objTkavel() : GameObject("objTkavel") {}

  void create() override {
    game().create<objKavel>({60, 150});
    game().addRegion(buykavelkey);
    arm(End, length);
  }

  void keyPress(int key) override {
    if (key == buykavelkey.key) game().host().openLink(advertisedStorePage);
  }

  void alarm(int) override {
    game().deleteRegion(buykavelkey);
    globals().bazi = true;
    sounds().play(snBtn);
    game().destroyAll<objKavel>();
    destroy();
  }

  Look look() const override { return {&sprAdvert, 0, Layer::Front}; }

  void draw(Canvas& canvas) const override {
    constexpr Point barStart{332, 596};
    constexpr Point barEnd{80, 596};
    // The dimming is drawn before the picture, which it would otherwise darken.
    canvas.draw(Layer::Front, dusk);
    GameObject::draw(canvas);
    // The bar grows leftwards, and at a ramp of 0.5 it ends at x 206.
    canvas.draw(Layer::Front, Stroke{{barStart, barStart + (barEnd - barStart) * ramp(age(), length)}, 8, saffron});
  }

 private:
  enum Alarm { End };

  static constexpr Region buykavelkey{114, {60, 630, 270, 130}};
};

}  // namespace vazhebaf
