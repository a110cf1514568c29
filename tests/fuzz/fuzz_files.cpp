// Starts the game on any files at all, continues, and works whatever comes up.

#include <cstdlib>

#include "tests/fuzz/input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vazhebaf;
  Play play(unpackFiles({reinterpret_cast<const char*>(data), size}));
  play.afterFrame = [&] {
    const Globals& globals = play.globals();
    if (globals.Coin < 0 || globals.Lock < 0 || globals.Lock > levelCount) std::abort();
  };
  play.game().goTo(rmMenu);  // the logo would take half of the time
  play.frames(1);
  play.press(key::proceed);
  play.frames(12);

  std::vector<Point> places;
  for (const Region& region : play.game().world().regions) places.push_back(region.box.centre());
  places.resize(std::min<std::size_t>(places.size(), 12));
  places.insert(places.end(), {{206, 560}, {298, 719}});  // where letter tiles stand
  for (const Point place : places) {
    play.tap(place);
    play.frames(2);
  }
  play.game().snapshot();
  return 0;
}
