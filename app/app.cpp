/*
 * Puts the game together from its parts: the constructor creates the three keepers before it
 * enters the logo room, and the overrides answer the core's questions about music, the coin panel
 * and message styles.
 */
#include "app/app.h"

#include "core/objVCoin.h"
#include "core/objVlock.h"
#include "core/style.h"
#include "shell/music.h"
#include "shell/rewards/objBtnCoin.h"
#include "shell/rewards/objFtime.h"

namespace vazhebaf {
namespace {

// `baseline` counts from `at`: the passing note at y 345 with baseline 4 writes its text at y 349.
MessageStyle messageBox(const Sprite& panel, Point at, double baseline, double size, double width, Veil veil) {
  return {
      &panel, at, {.text = "", .at = {at.x, at.y + baseline}, .size = size, .colour = ink, .wrapWidth = width}, veil};
}

}  // namespace

App::App(Host& host, FileStore& files, std::uint32_t seed) : Game(host, files, seed) {
  createKeeper<objVlock>();
  createKeeper<objVCoin>();
  createKeeper<objFtime>();
  enter(rmLogo);
}

void App::stopMusic() { scMusicStop(*this); }

bool App::coinPanelOpen() const {
  // A room without the coin button counts as having its panel closed.
  const objBtnCoin* button = find<objBtnCoin>();
  return button && button->open;
}

// Both styles are built on the first call and kept until the program ends, so the returned
// reference stays valid.
const MessageStyle& App::messageStyle(bool modal) const {
  static const MessageStyle waiting = messageBox(sprMessageModal, screen.centre(), -17, 18, 280, dusk);
  static const MessageStyle passing = messageBox(sprMessageNote, {200, 345}, 4, 17, 236, {});
  return modal ? waiting : passing;
}

}  // namespace vazhebaf
