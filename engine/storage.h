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
};

/// Stands between the game and the store, so that the game may save as often as it likes and need not think of failure.
///
/// Saves reach the store when the frame ends, and only if they change the file. A save that fails is kept and tried
/// again later; until then a load gives what was saved, not the stale file.
class Storage {
 public:
  explicit Storage(FileStore& store) : store_(store) {}

  /// Nothing if the file does not exist.
  std::optional<std::string> load(const File& file);
  void save(const File& file, std::string text);

  /// Writes what is waiting, but lets a file that has failed rest for a few seconds. Called once a frame.
  void flush();
  /// Writes what is waiting, with no rest: there may be no later.
  void flushNow();

 private:
  struct Entry {
    const File* file = nullptr;
    std::optional<std::string> stored;   ///< what the store was last seen to hold
    std::optional<std::string> waiting;  ///< saved but not yet written
    int rest = 0;                        ///< frames until the next try
  };

  Entry& entry(const File& file);
  bool write(Entry& entry);

  FileStore& store_;
  std::deque<Entry> entries_;
};

}  // namespace vazhebaf
