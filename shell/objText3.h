#pragma once

#include "core/overlays/notice.h"
#include "shell/objMenu.h"

namespace vazhebaf {

/// The exit prompt: while it is shown, a second press of the exit button ends the game.
class objText3 final : public Notice {
 public:
  objText3() : Notice("objText3", sprExitPrompt, 60) {}

  void keyPress(int key) override {
    if (key == objMenu::endgame.key) game().end();
  }
};

}  // namespace vazhebaf
