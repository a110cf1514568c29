#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/app.h"
#include "hosts/drive/headless_host.h"

namespace vazhebaf {

/// From local time written like 2026-01-05T12:05:00.
std::optional<WallClock> parseClock(const std::string& text);

/// The `state` command's answer.
std::string describeState(Game& game, const HeadlessHost& host);

/// Plays the game by text commands, which the README lists.
class Driver {
 public:
  /// Writes a picture of a screen to a file, or throws.
  using Camera = std::function<void(const DrawList& list, const std::string& file)>;

  Driver(FileStore& files, std::uint32_t seed, WallClock time, Camera camera = {});

  /// Answers with one line of JSON.
  std::string run(const std::string& command);

 private:
  class Words;

  std::string perform(Words& words);

  HeadlessHost host_;
  App game_;
  Camera camera_;
};

}  // namespace vazhebaf
