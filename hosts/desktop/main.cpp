// The game in a desktop window.

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>
#include <random>

#include "app/app.h"
#include "engine/frame_pacer.h"
#include "hosts/desktop/disk_store.h"
#include "hosts/desktop/speaker.h"
#include "hosts/desktop/window.h"

namespace vazhebaf {
namespace {

// Gives the game its clock, sound and links on the desktop. Without a speaker, sounds are dropped
// quietly while the engine goes on counting them in frames.
class DesktopHost final : public Host {
 public:
  /// Until this is called the game is silent.
  void openSpeaker(const AssetFolder& assets) { speaker_.emplace(assets); }

  WallClock clock() override {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_mday, local.tm_min};
  }

  void play(const Sound& sound, bool loop) override {
    if (speaker_) speaker_->play(sound, loop);
  }

  void stop(const Sound& sound) override {
    if (speaker_) speaker_->stop(sound);
  }

  void openLink(const std::string& address) override {
    if (SDL_OpenURL(address.c_str()) == 0) return;
    std::fprintf(stderr, "vazhebaf: cannot open %s: %s\n", address.c_str(), SDL_GetError());
  }

  void keepScreenOn() override { SDL_DisableScreenSaver(); }

 private:
  std::optional<Speaker> speaker_;
};

std::string usersDataFolder() {
  // SDL allocates this string and expects it back through `SDL_free`, so the handle frees it once
  // the text has been copied.
  const Handle<char, SDL_free> folder(SDL_GetPrefPath("", "vazhebaf"));
  if (!folder) throw std::runtime_error(std::string("no data folder: ") + SDL_GetError());
  return folder.get();
}

double nowMs() {
  // A steady clock keeps the pace even when the system time is changed.
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void play(const std::string& dataFolder) {
  const AssetFolder assets = AssetFolder::besideProgram();
  assets.check();
  Window window(assets);
  DesktopHost host;
  DiskStore files(dataFolder);
  // Locals are destroyed in reverse, so the game goes before the files and host that it was given.
  App game(host, files, std::random_device()());

  // An audio device can be slow to open, and the logo needs none.
  game.tick();
  window.show(game.drawList());
  host.openSpeaker(assets);

  FramePacer pacer;
  while (!game.ended()) {
    // Empties the event queue before the ticks, so they see the newest input.
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) game.end();
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) game.resume();
      window.handle(event, game.input());
    }
    // After a delay several frames may be due; all are played, but only the last is drawn.
    for (int due = pacer.framesDue(nowMs()); due > 0; --due) game.tick();
    // A minimised window saves the painting, while the game itself runs on.
    if (!window.minimised()) window.show(game.drawList());
    // The next frame may already be due, and a negative wait would not fit the unsigned type. With
    // 12.7 ms left it sleeps 12.
    SDL_Delay(static_cast<Uint32>(std::max(0.0, pacer.nextFrameMs() - nowMs())));
  }
  // Reached whether the player closed the window or the game ended by itself.
  game.suspend();
}

}  // namespace
}  // namespace vazhebaf

int main(int argc, char** argv) {
  // Accepts no arguments, or `--data` with a folder. An empty folder is refused because
  // `DiskStore` would turn it into "/".
  if (argc != 1 && (argc != 3 || std::string_view(argv[1]) != "--data" || std::string_view(argv[2]).empty())) {
    std::fputs("usage: vazhebaf [--data DIR]\n", stderr);
    return 2;
  }
  try {
    vazhebaf::play(argc == 3 ? argv[2] : vazhebaf::usersDataFolder());
  } catch (const std::exception& error) {
    // Startup failures such as an absent asset or data folder end here, with status 1; wrong usage
    // gives 2.
    std::fprintf(stderr, "vazhebaf: %s\n", error.what());
    return 1;
  }
}
