#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/host.h"

namespace vazhebaf {

/// One of the game's files: a constant that is told apart by its address.
struct File {
  const char* name;
  /// This file is not written while that one still waits to be.
  const File* after = nullptr;
  /// For a file that must never go back: only a text that ranks higher replaces it.
  int (*rank)(const std::string& text) = nullptr;
};

/// Stands between the game and the store, so that the game may save as often as it likes and need not think of failure.
///
/// Saves reach the store when the frame ends, and only if they change the file. A save that fails is kept and tried
/// again later; until then a load gives what was saved, not the stale file.
///
/// A save builds on what the file was last seen to hold. If a load finds something else there, because the file could
/// not be read before or another copy of the game has written it, the file stands and a waiting save is dropped. So a
/// file that has only ever failed to be read is never replaced.
class Storage {
 public:
  explicit Storage(FileStore& store) : store_(store) {}

  /// Nothing if the file does not exist.
  std::optional<std::string> load(const File& file);
  /// Loads the file if that has never yet succeeded, so that a save can replace it.
  void ensureRead(const File& file);
  void save(const File& file, std::string text);

  /// Writes what is waiting, but lets a file that has failed rest for a few seconds. Called once a frame.
  void flush();
  /// Writes what is waiting, with no rest: there may be no later.
  void flushNow();

 private:
  enum class Reading { NotTried, OnlyFailed, Done };

  struct Entry {
    const File* file = nullptr;
    Reading reading = Reading::NotTried;
    std::optional<std::string> stored;   ///< what the store was last seen to hold
    std::optional<std::string> waiting;  ///< saved but not yet written
    int rest = 0;                        ///< frames until the next try
  };

  Entry& entry(const File& file);
  void read(Entry& entry);
  bool write(Entry& entry);

  FileStore& store_;
  std::deque<Entry> entries_;
};

}  // namespace vazhebaf
