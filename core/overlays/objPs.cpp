/*
 * Answers the pause key with a refusal notice, the pause panel or nothing.
 */
#include "core/overlays/objPs.h"

#include "core/overlays/objPauseMenu.h"
#include "core/overlays/objTxt.h"

namespace vazhebaf {

void objPs::keyPress(int key) {
  if (key != pskey().key) return;
  if (game().coinPanelOpen()) {
    game().create<objTxt>({240, 15});
  } else if (!pused && globals().bazi) {
    pused = true;
    // Stops the trail and hint sales until `resume` in `objPauseMenu`.
    globals().bazi = false;
    game().create<objPauseMenu>({30, 60});
    sounds().play(snBtn);
  }
}

}  // namespace vazhebaf
