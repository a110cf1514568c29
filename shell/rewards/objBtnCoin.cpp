#include "shell/rewards/objBtnCoin.h"

#include "core/overlays/objPs.h"
#include "shell/rewards/objByCoin.h"
#include "shell/rewards/objFtime.h"
#include "shell/rewards/objShine.h"

namespace vazhebaf {

void objBtnCoin::create() {
  game().addRegion(coinkey());
  scLoadFtime(game());
  arm(Sparkle, 100);
}

void objBtnCoin::keyPress(int key) {
  if (key == coinkey().key) arm(OpenPanel, 9);
}

void objBtnCoin::alarm(int number) {
  if (number == OpenPanel) {
    openPanel();
    return;
  }
  game().create<objShine>(position() + Point{11, 7});
  arm(Sparkle, 120);
}

void objBtnCoin::openPanel() {
  const objPs* pause = game().find<objPs>();
  if ((pause && pause->pused) || !globals().bazi) return;
  // A panel outlives its advertisement by two frames. Setting `open` then would refuse pause with no panel to close.
  if (!game().find<objByCoin>()) {
    open = true;
    game().create<objByCoin>({10, 46});
    globals().bazi = false;
  }
  sounds().play(snBtn);
}

}  // namespace vazhebaf
