/*
 * Runs the built programs as separate processes and judges them by the files in a temporary data
 * folder, their output and their exit codes. The window is driven with strokes computed from the
 * level records, and since these reach it from outside, each step waits until a file shows its
 * effect before the next one starts. The first session ends in the middle of a level and the
 * second goes on from the same folder.
 */
#include "core/letter_tile.h"
#include "hosts/desktop/picture_cache.h"
#include "shell/objMenu.h"
#include "tests/desktop_game.h"
#include "tests/temporary_folder.h"
#include "tests/testing.h"

namespace vazhebaf {
namespace {

using testing::HasSubstr;

// Goes through the word letter by letter and adds the centre of each tile with that code, so the
// points are in spelling order. A letter that lies on two tiles adds both of them.
std::vector<Point> strokeFor(int level, std::size_t target) {
  std::vector<Point> places;
  for (const char code : levelRecord(level).targets[target].word) {
    for (const TilePlace& tile : tileRing(levelRecord(level))) {
      if (tile.code == code) places.push_back(sprLetterTile.boxAt(tile.at).centre());
    }
  }
  return places;
}

TEST(Programs, TheWindowIsPlayedKilledAndContinued) {
  const TemporaryFolder data;
  const auto holds = [&](const char* file, const std::string& text) {
    return data.read(file).find(text) != std::string::npos;
  };
  // A gesture can go astray on a busy machine, so each is repeated until the files show its effect.
  const auto dragUntil = [&](DesktopGame& game, const std::vector<Point>& places, const char* file,
                             const std::string& text) {
    // The drag comes before the look at the file, so at least one gesture is made even if the text
    // is already there.
    waitUntil(text, [&] {
      game.drag(places);
      return holds(file, text);
    });
  };
  const Point start = objMenu::startgame.box.centre();
  {
    DesktopGame game(data.path());
    dragUntil(game, {start}, "save.ini", "Room=rmM1");
    dragUntil(game, strokeFor(1, 0), "MLock.ini", "Number=1");
    // No gesture leads on from a won level. The wait is needed because the next stroke is computed
    // from the tiles of level 2 and would miss on the old board.
    waitUntil("level 2", [&] { return holds("save.ini", "Room=rmM2"); });
    // One of the words is found and the other left open, so the session ends on a half-filled
    // board.
    dragUntil(game, strokeFor(2, 0), "save.ini", "targets:1");
    const std::string libraries = runShell("cat /proc/" + std::to_string(game.process()) + "/maps").output;
    EXPECT_EQ(libraries.find("libGL"), std::string::npos) << "OpenGL triples the memory";
  }
  // 15 coins to begin with and 5 for winning level 1; level 2 has paid nothing yet.
  EXPECT_EQ(data.read("Gcoin.ini"), coinText(20));

  // With a sound card this time, whatever the machine has, and with bars at the sides. The other word alone wins only
  // on the same board.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  DesktopGame game(data.path());
  game.resize(900, 600);
  // The start button is dragged again in each round too, since that press can get lost as well as
  // the stroke.
  waitUntil("the second win", [&] {
    game.drag({start});
    game.drag(strokeFor(2, 1));
    return holds("MLock.ini", "Number=2");
  });
}

TEST(Programs, TheWindowSaysWhatIsWrong) {
  const TemporaryFolder data;
  const Outcome blind =
      runShell("env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER timeout 20 '" +
               program("vazhebaf") + "' --data " + data.path());
  EXPECT_EQ(blind.exitCode, 1);
  EXPECT_THAT(blind.output, HasSubstr("no display"));
  EXPECT_THAT(runShell("timeout 20 '" + program("vazhebaf") + "' --data ''").output, HasSubstr("usage"));

  // The program is copied along with its assets because it looks for them beside itself, and a
  // picture can then be removed without harming the real folder.
  std::filesystem::copy(program("vazhebaf"), data.path());
  std::filesystem::copy(program("assets"), data.path() + "/assets", std::filesystem::copy_options::recursive);
  std::filesystem::remove(data.path() + "/assets/pictures/sprWheel.png");
  const Outcome bare = runShell("timeout 20 " + data.path() + "/vazhebaf --data " + data.path());
  EXPECT_EQ(bare.exitCode, 1);
  EXPECT_THAT(bare.output, HasSubstr("missing asset " + data.path() + "/assets/pictures/sprWheel.png"));
}

TEST(Programs, TheDriverTakesItsOptionsAndShots) {
  const TemporaryFolder data;
  // The first path has a space in it, so the name must be read to the end of the line. The second
  // names a folder that does not exist and must give an error as the third answer.
  data.write("commands", "step 90\nshot " + data.path() + "/a shot.png\nshot " + data.path() + "/no/such.png\n");
  const std::string drive = "'" + program("drive") + "' <" + data.path() + "/commands --data " + data.path();
  const Outcome outcome = runShell(drive + " --seed 7 --clock 2026-03-09T08:20:00");
  EXPECT_THAT(outcome.output, testing::StartsWith("{}\n{}\n{\"error\":"));
  // Minute 20 gives the mark 2 and the date gives the day 9, which shows that the given clock was
  // used.
  EXPECT_EQ(data.read("Ftime.ini"), timerText(2, 1, 9, 1));
  const Surface shot = loadPng(data.path() + "/a shot.png");
  EXPECT_EQ(cairo_image_surface_get_width(shot.get()), 824);
  EXPECT_EQ(cairo_image_surface_get_height(shot.get()), 1648);
  EXPECT_EQ(runShell(drive + " --clock noon").exitCode, 2);
}

}  // namespace
}  // namespace vazhebaf
