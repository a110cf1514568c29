/*
 * Runs the main menu. Creation registers the buttons, swaps the music and loads the progress; a
 * key press then either acts at once or arms an alarm, which changes the room, starts play or
 * shows the exit prompt a few frames later.
 */
#include "shell/objMenu.h"

#include "core/files.h"
#include "core/style.h"
#include "shell/music.h"
#include "shell/objText3.h"
#include "shell/start.h"
#include "shell/store_links.h"

namespace vazhebaf {

void objMenu::create() {
  for (const Region& button :
       {startgame, onlinegame, listgame, aboutgame, endgame, freecoingame, buygolengame, helpgame}) {
    game().addRegion(button);
  }
  // Must come before the loop is started, since it stops the menu track too.
  scMusicStop(game());
  sounds().loop(snMmenu);  // the mute switch is for the level music only
  scLoadLock(game());
}

void objMenu::keyPress(int key) {
  switch (key) {
    case onlinegame.key:
      game().showModalMessage(globals().Lock >= 70 ? "خطایی رخ داده است.  چند لحظه دیگر دوباره امتحان کنید"
                                                   : "این قابلیت از مرحله 50 به بعد در دسترس خواهد بود",
                              *this);
      // Returning skips the click below; for this button it sounds when the message is dismissed.
      return;
    case freecoingame.key:
      game().host().openLink(ownStorePage);
      return;
    case startgame.key:
      arm(Start, 9);
      break;
    case listgame.key:
      arm(ToList, 11);
      break;
    case aboutgame.key:
      game().goTo(rmAbout);
      break;
    case endgame.key:
      // The prompt answers this same key by ending the game. The delay keeps it from existing yet
      // while the first press is handled, so that press cannot also confirm the exit.
      arm(AskExit, 10);
      break;
    case buygolengame.key:
      arm(ToCoinRoom, 9);
      break;
    case helpgame.key:
      game().goTo(rmHelp);
      break;
    default:
      // Keys that belong to other objects must not click here.
      return;
  }
  sounds().play(snBtn);
}

void objMenu::alarm(int number) {
  switch (number) {
    case ToList:
      scMusicStop(game());
      game().goTo(rmMa);
      break;
    case AskExit:
      game().create<objText3>({330, 502});
      break;
    case ToCoinRoom:
      game().goTo(rmBuyCoin);
      break;
    case Start:
      startPlaying(game());
      break;
  }
}

void objMenu::draw(Canvas& canvas) const {
  canvas.draw(Layer::Main, font1.text(std::to_string(globals().Coin), {50, 130}, olive, Align::Left));
}

}  // namespace vazhebaf
