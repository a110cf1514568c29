#include "hosts/web/rehearsal.h"

#include "app/app.h"
#include "core/assets.h"
#include "hosts/drive/headless_host.h"
#include "hosts/web/browser_host.h"
#include "levels/levels.h"
#include "shell/start.h"

namespace vazhebaf {
namespace {

constexpr int glance = 10;  // frames, in which a room has shown what it begins with

class ReadOnlyStore final : public BrowserStore {
 public:
  bool write(const std::string&, const std::string&) override { return true; }
};

void watchFrame(App& game, bool soon) {
  game.tick();
  for (const DrawCommand& command : game.drawList()) {
    if (const Picture* picture = std::get_if<Picture>(&command)) foreseePicture(picture->sprite->name, soon);
  }
}

void watchFrames(App& game, int count, bool soon) {
  for (int i = 0; i < count; ++i) watchFrame(game, soon);
}

/// Says every target of the level that is on the screen, and looks into the room that follows.
void watchWin(App& game, const LevelRecord& level) {
  constexpr Point onTheBoard{206, 300};
  constexpr int longestCelebration = 300;  // frames; a board that was saved under a panel is not won at all

  for (const Target& target : level.targets) {
    game.input().down(0, onTheBoard);
    watchFrame(game, true);
    game.globals().kalme = target.word;
    game.input().up(0);
    watchFrames(game, snSet.frames + glance, true);
  }
  for (int i = 0; i < longestCelebration && game.room() == rmM(level.number); ++i) watchFrame(game, true);
  watchFrames(game, glance, true);
}

}  // namespace

void rehearse(WallClock time) {
  HeadlessHost host;
  host.time = time;
  ReadOnlyStore files;
  App game(host, files, 0);
  while (game.room() == rmLogo) watchFrame(game, false);
  watchFrames(game, glance, false);
  startPlaying(game);
  watchFrames(game, glance, true);
  if (const int level = levelOf(game.room())) watchWin(game, levelRecord(level));
}

}  // namespace vazhebaf
