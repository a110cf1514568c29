#include "hosts/web/rehearsal.h"

#include "app/app.h"
#include "hosts/drive/headless_host.h"
#include "hosts/web/browser_host.h"
#include "shell/start.h"

namespace vazhebaf {
namespace {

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

}  // namespace

void rehearse(WallClock time) {
  constexpr int glance = 10;  // frames, in which a room has shown what it begins with

  HeadlessHost host;
  host.time = time;
  ReadOnlyStore files;
  App game(host, files, 0);
  while (game.room() == rmLogo) watchFrame(game, false);
  for (int i = 0; i < glance; ++i) watchFrame(game, false);
  startPlaying(game);
  for (int i = 0; i < glance; ++i) watchFrame(game, true);
}

}  // namespace vazhebaf
