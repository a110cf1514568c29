// Measures the real desktop program from outside. It needs an empty X display of its own.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "shell/objMenu.h"
#include "tests/desktop_game.h"
#include "tests/play.h"
#include "tests/temporary_folder.h"

// Last, because it defines plain words as macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using vazhebaf::DesktopGame;
using vazhebaf::TemporaryFolder;
using Clock = std::chrono::steady_clock;

// Copies a single pixel from the middle of the root window, which includes what the windows above
// it show. The mask keeps the 24 colour bits and drops the rest, which may hold anything.
bool middleIsBlack(Display* display) {
  XImage* image = XGetImage(display, DefaultRootWindow(display), DisplayWidth(display, 0) / 2,
                            DisplayHeight(display, 0) / 2, 1, 1, AllPlanes, ZPixmap);
  const bool black = (XGetPixel(image, 0, 0) & 0xffffff) == 0;
  XDestroyImage(image);
  return black;
}

double msToFirstFrame(Display* display) {
  // The picture of the run before must be gone, or the loop below would end at once.
  vazhebaf::waitUntil("an empty display", [&] { return middleIsBlack(display); });
  const TemporaryFolder data;
  // The clock starts before the game is constructed, so launching the process counts too. `game`
  // is declared after `data` and is therefore destroyed before its folder.
  const Clock::time_point start = Clock::now();
  const DesktopGame game(data.path());
  while (middleIsBlack(display)) {
    if (Clock::now() - start > std::chrono::seconds(20)) throw std::runtime_error("the game shows nothing");
    // The polling pause limits the precision to about a millisecond.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double residentMibInALevel() {
  const TemporaryFolder data;
  // With 38 levels won, the start button leads to level 39.
  data.write("MLock.ini", vazhebaf::progressText(38));
  DesktopGame game(data.path());
  // The tap is repeated until a snapshot appears, since an early one may come before the game
  // takes input. A drag with one point is a tap.
  vazhebaf::waitUntil("level 39", [&] {
    game.drag({vazhebaf::objMenu::startgame.box.centre()});
    return !data.read("save.ini").empty();
  });
  game.drag({{206, 560}, {298, 719}, {114, 613}});
  const std::string status = vazhebaf::runShell("cat /proc/" + std::to_string(game.process()) + "/status").output;
  // Skips the six characters of the label. The kernel gives the figure in kB, so 51200 becomes 50
  // MiB.
  return std::stod(status.substr(status.find("VmRSS:") + 6)) / 1024;
}

}  // namespace

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 1;
  std::vector<double> starts(9);
  for (double& ms : starts) ms = msToFirstFrame(display);
  // With nine sorted runs, index 4 is the median and the last is the slowest.
  std::sort(starts.begin(), starts.end());
  std::printf("desktop, start to first frame: %.0f ms (median of %zu, slowest %.0f ms)\n", starts[starts.size() / 2],
              starts.size(), starts.back());
  std::printf("desktop, resident memory in level 39: %.1f MiB\n", residentMibInALevel());
  XCloseDisplay(display);
}
