#pragma once

#include <cstddef>
#include <string>

#include "engine/media.h"

namespace vazhebaf {

/// What the game needs of the local wall clock.
struct WallClock {
  int day = 1;  ///< of the month
  int minute = 0;
};

/// What the engine asks of the platform, files aside.
class Host {
 public:
  virtual ~Host() = default;

  virtual WallClock clock() = 0;
  virtual void play(const Sound& sound, bool loop) = 0;
  virtual void stop(const Sound& sound) = 0;
  virtual void openLink(const std::string& address) = 0;
  virtual void keepScreenOn() = 0;
};

/// The game's private storage.
class FileStore {
 public:
  /// No file of the game is longer, so a store need not read more than one byte past this.
  static constexpr std::size_t maxSize = 4 << 20;

  enum class Status { Found, Missing, Failed };
  struct Content {
    Status status = Status::Missing;
    std::string text;
  };

  virtual ~FileStore() = default;

  virtual Content read(const std::string& name) = 0;
  /// Replaces the file as a whole or, returning false, leaves the old one as it was.
  virtual bool write(const std::string& name, const std::string& text) = 0;
};

}  // namespace vazhebaf
