// The game in a browser: what script/game.js can ask of it.

#include <emscripten.h>

#include "app/app.h"
#include "core/assets.h"
#include "engine/frame_pacer.h"
#include "engine/patches.h"
#include "hosts/web/browser_host.h"
#include "hosts/web/rehearsal.h"

namespace vazhebaf {
namespace {

int packed(Colour colour) { return colour.red << 16 | colour.green << 8 | colour.blue; }

void send(const Picture& picture) {
  addPicture(picture.sprite->name, picture.frame, picture.at.x, picture.at.y, picture.scaleX, picture.scaleY,
             picture.angle, picture.alpha);
}

void send(const Text& text) {
  addText(text.text.c_str(), text.at.x, text.at.y, text.size, packed(text.colour), text.align == Align::Centre,
          text.angle, text.wrapWidth);
}

void send(const Stroke& stroke) {
  static_assert(sizeof(Point) == 2 * sizeof(double));
  addStroke(stroke.points.data(), stroke.points.size(), stroke.width, packed(stroke.colour), stroke.alpha);
}

void send(const Veil& veil) { addVeil(packed(veil.colour), veil.alpha); }

}  // namespace

/// A running game. The page holds its address, and it lasts as long as the page.
struct WebGame {
  explicit WebGame(std::uint32_t seed) : game(host, files, seed) {}

  BrowserHost host;
  BrowserStore files;
  App game;
  FramePacer pacer;
  DrawList sent;
  DrawList painted;
  std::string roomDrawn;
};

extern "C" {

EMSCRIPTEN_KEEPALIVE void describe() {
  describeScreen(screen.width, screen.height, Text::lineSpacing, sprGround.name);
  for (const Sprite* sprite : allSprites) {
    describeSprite(sprite->name, sprite->width, sprite->height, sprite->origin.x, sprite->origin.y, sprite->frames);
  }
  for (const Sound* sound : allSounds) describeSound(sound->name, sound->frames, sound->tune);
  rehearse(BrowserHost().clock());
}

EMSCRIPTEN_KEEPALIVE WebGame* start(std::uint32_t seed) { return new WebGame(seed); }

EMSCRIPTEN_KEEPALIVE int framesDue(WebGame* web, double nowMs) { return web->pacer.framesDue(nowMs); }

/// Runs a frame and sends its draw list, unless that is the same as the last.
EMSCRIPTEN_KEEPALIVE void tick(WebGame* web) {
  web->roomDrawn = web->game.roomName(web->game.room());  // a change of room comes after the frame has drawn
  web->game.tick();
  const DrawList& list = web->game.drawList();
  if (list == web->sent) return;
  beginDrawList();
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i < web->sent.size() && list[i] == web->sent[i]) {
      addAsBefore();
    } else {
      std::visit([](const auto& each) { send(each); }, list[i]);
    }
  }
  web->sent = list;
}

/// Sends the patches that bring the display from the list of the last call, or `afresh` from nothing, to the latest.
EMSCRIPTEN_KEEPALIVE void takePatches(WebGame* web, double scale, bool afresh) {
  if (afresh) web->painted.clear();
  for (const auto& [pixels, commands] : patchesBetween(web->painted, web->sent, scale)) {
    addPatch(pixels.x, pixels.y, pixels.width, pixels.height, commands.data(), commands.size());
  }
  web->painted = web->sent;
}

EMSCRIPTEN_KEEPALIVE void touchDown(WebGame* web, int id, double x, double y) { web->game.input().down(id, {x, y}); }
EMSCRIPTEN_KEEPALIVE void touchMove(WebGame* web, int id, double x, double y) { web->game.input().move(id, {x, y}); }
EMSCRIPTEN_KEEPALIVE void touchUp(WebGame* web, int id) { web->game.input().up(id); }

EMSCRIPTEN_KEEPALIVE void suspend(WebGame* web) { web->game.suspend(); }
EMSCRIPTEN_KEEPALIVE void resume(WebGame* web) { web->game.resume(); }
EMSCRIPTEN_KEEPALIVE bool ended(WebGame* web) { return web->game.ended(); }
EMSCRIPTEN_KEEPALIVE double frame(WebGame* web) { return static_cast<double>(web->game.frame()); }
EMSCRIPTEN_KEEPALIVE const char* roomDrawn(WebGame* web) { return web->roomDrawn.c_str(); }
}

}  // namespace vazhebaf
