/*
 * Lets the game reach the page. BrowserHost hands sounds, links and the wake lock to the page's
 * functions and takes the time from the C library; BrowserStore reads and writes files through the
 * page, growing its buffer until a file fits.
 */
#pragma once

#include <ctime>

#include "engine/host.h"
#include "hosts/web/browser.h"

namespace vazhebaf {

class BrowserHost final : public Host {
 public:
  WallClock clock() override {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_mday, local.tm_min};
  }

  void play(const Sound& sound, bool loop) override { playSound(sound.name, loop); }
  void stop(const Sound& sound) override { stopSound(sound.name); }
  void openLink(const std::string& address) override { openTab(address.c_str()); }
  void keepScreenOn() override { holdWakeLock(); }
};

class BrowserStore : public FileStore {
 public:
  Content read(const std::string& name) override {
    // The first round learns the size. Another tab may write in between, so there can be more than two.
    for (std::string text;;) {
      const int size = readFile(name.c_str(), text.data(), text.size());
      // Both negative codes must be handled before the cast below, which would turn -1 into a huge
      // size.
      if (size == fileMissing) return {Status::Missing, ""};
      if (size == fileUnreadable) return {Status::Failed, ""};
      // A file of 120 bytes fails 120 <= 0, so the text grows and the second round copies it. An
      // empty file passes at once.
      const bool copied = static_cast<std::size_t>(size) <= text.size();
      text.resize(size);
      if (copied) return {Status::Found, std::move(text)};
    }
  }

  bool write(const std::string& name, const std::string& text) override {
    return writeFile(name.c_str(), text.data(), text.size());
  }
};

}  // namespace vazhebaf
