/*
 * Runs the coin panel from offer to reward. A press on the offer checks the saved state and arms
 * StartAdvertisement; that creates the advertisement and arms Reward, which pays out and removes
 * the panel. While Reward is armed the panel draws nothing and ignores keys, and Close ends it
 * without a reward.
 */
#include "shell/rewards/objByCoin.h"

#include "core/style.h"
#include "shell/rewards/objAdd5.h"
#include "shell/rewards/objBtnCoin.h"
#include "shell/rewards/objFtime.h"
#include "shell/rewards/objTkavel.h"

namespace vazhebaf {

void objByCoin::create() {
  game().addRegion(endkey());
  game().addRegion(freekey());
}

void objByCoin::keyPress(int key) {
  if (advertising()) return;  // even a press in the frame in which the advertisement starts
  if (key == endkey().key) {
    sounds().play(snBtn);
    arm(Close, 11);
  }
  if (key == freekey().key) askForCoins();
}

void objByCoin::alarm(int number) {
  switch (number) {
    case Close:
      withdraw();
      // Lets the level's coin button open a panel again, as openPanel refuses while this is false.
      globals().bazi = true;
      destroy();
      break;
    case StartAdvertisement:
      game().create<objTkavel>({0, 0});
      withdraw();
      globals().bazi = false;
      // Close may still be pending: pressed one frame before the offer, it is due at frame 11 and
      // the advertisement at frame 10.
      disarm(Close);  // it would take the reward away with the panel
      // From here on advertising() is true.
      arm(Reward, objTkavel::length + 2);
      break;
    case Reward:
      game().create<objAdd5>({60, 180});
      // Must be cleared before the save, because askForCoins loads it again and pays only when it
      // is 1.
      globals().Once = 0;
      scSaveFtime(game());
      destroy();
      break;
  }
}

Look objByCoin::look() const { return advertising() ? Look{} : poppingUp(sprBuyCoin, Layer::Panel, age()); }

void objByCoin::draw(Canvas& canvas) const {
  if (advertising()) return;
  if (game().room() != rmBuyCoin) drawDusk(canvas, age());
  GameObject::draw(canvas);
  if (look().scale != 1) return;  // the glint would slide over a panel that is still springing up
  canvas.draw(Layer::Panel, Picture{&sprBuyCoinGlint, animated(sprBuyCoinGlint, 1), position()});
}

void objByCoin::askForCoins() {
  sounds().play(snBtn);
  scLoadFtime(game());
  if (globals().Once == 1) {
    arm(StartAdvertisement, 9);
  } else {
    game().showMessage("جهت استفاده مجدد از تبلیغات باید دقایقی صبر کنید");
  }
}

void objByCoin::withdraw() {
  game().deleteRegion(endkey());
  game().deleteRegion(freekey());
  // A room may hold the panel without a level's coin button, so the search can come back empty.
  if (objBtnCoin* button = game().find<objBtnCoin>()) button->open = false;
}

}  // namespace vazhebaf
