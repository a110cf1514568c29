#include "shell/rewards/objFtime.h"

#include "engine/ini.h"

namespace vazhebaf {
namespace {

template <class Action>
void withTimerKeys(Game& game, Action action) {
  Globals& globals = game.globals();
  action(game.storage(), timerFile,
         {{"Ftime", "Number", globals.FreezTime, 0, 6},
          {"Ftime", "NumberOnce", globals.Once, 0, 1},
          {"DFtime", "DNumber", globals.DFreezTime, 0, 31},
          {"DFtime", "DNumberOnce", globals.DOnce, 0, 1}});
}

/// 1 to 5 for minutes 10 to 50, 6 for minute 1, and 0 for a minute that re-arms nothing.
int minuteMark(int minute) {
  if (minute == 1) return 6;
  return minute % 10 == 0 ? minute / 10 : 0;
}

}  // namespace

void scLoadFtime(Game& game) { withTimerKeys(game, loadIni); }
void scSaveFtime(Game& game) { withTimerKeys(game, saveIni); }

void objFtime::create() {
  globals().FreezTime = 0;
  globals().Once = 1;
  globals().DFreezTime = 0;
  globals().DOnce = 1;
  scLoadFtime(game());  // or a start in a re-arm minute would save these defaults over the file
}

void objFtime::step() {
  const auto [ttd, tt] = game().host().clock();  // the day of the month and the minute
  if (const int mark = minuteMark(tt); mark != 0) {
    globals().FreezTime = mark;
    globals().Once = 1;
    scSaveFtime(game());
  }
  if (ttd != globals().DFreezTime && game().room() == rmMenu) {
    globals().DOnce = 1;
    globals().DFreezTime = ttd;
    scSaveFtime(game());
  }
}

}  // namespace vazhebaf
