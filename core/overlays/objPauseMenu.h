#pragma once

#include "core/overlays/objPs.h"
#include "core/style.h"

namespace vazhebaf {

/// The pause panel. Only play is off while it is shown: alarms, flying rewards and the music go on.
class objPauseMenu final : public GameObject {
 public:
  objPauseMenu() : GameObject("objPauseMenu") {}

  void create() override {
    for (const Region& control : {pausekey(), bkkey(), mnukey()}) game().addRegion(control);
  }

  void keyPress(int key) override {
    if (key == pausekey().key) arm(ToList, 9);
    if (key == mnukey().key) arm(ToMenu, 9);
    if (key == bkkey().key) resume();
  }

  void alarm(int number) override {
    game().stopMusic();
    game().goTo(number == ToList ? rmMa : rmMenu);
  }

  /// A move that was pending in the snapshot would throw the player out of the level at every continue.
  void loaded() override {
    disarm(ToList);
    disarm(ToMenu);
  }

  Look look() const override { return poppingUp(sprPauseMenu, Layer::Panel, age()); }

  void draw(Canvas& canvas) const override {
    drawDusk(canvas, age());
    GameObject::draw(canvas);
  }

 private:
  enum Alarm { ToList, ToMenu };

  Region pausekey() const { return region(112, {40, 35, 270, 80}); }  ///< to the level list
  Region bkkey() const { return region(39, {310, 0, 40, 40}); }       ///< back to the board
  Region mnukey() const { return region(113, {40, 148, 270, 80}); }   ///< to the main menu

  void resume() {
    for (const Region& control : {pausekey(), bkkey(), mnukey()}) game().deleteRegion(control);
    sounds().play(snBtn);
    setPused(game(), false);
    globals().bazi = true;
    destroy();
  }
};

}  // namespace vazhebaf
