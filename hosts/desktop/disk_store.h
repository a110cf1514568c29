#pragma once

#include <set>
#include <string>

#include "engine/host.h"

namespace vazhebaf {

/// Keeps the game's files in a folder, where each is always whole: the old one or the new one.
class DiskStore final : public FileStore {
 public:
  /// Makes the folder if need be. If it cannot, it says why, and every write tries again.
  explicit DiskStore(std::string folder);

  Content read(const std::string& name) override;
  bool write(const std::string& name, const std::string& text) override;

 private:
  bool makeFolder();
  /// Logs a file's trouble once, not at every try.
  void complain(const std::string& what, int error);

  std::string folder_;
  std::set<std::string> complaints_;
};

}  // namespace vazhebaf
