#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/host.h"

namespace vazhebaf {

/// A platform with no screen and no speaker, whose clock stands still until it is set.
class HeadlessHost : public Host {
 public:
  WallClock time{5, 5};
  std::vector<std::string> opened;

  WallClock clock() override { return time; }
  void play(const Sound&, bool) override {}
  void stop(const Sound&) override {}
  void openLink(const std::string& address) override { opened.push_back(address); }
  void keepScreenOn() override {}
};

/// Files that last as long as this does.
class MemoryStore : public FileStore {
 public:
  std::map<std::string, std::string> files;

  Content read(const std::string& name) override {
    const auto found = files.find(name);
    return found == files.end() ? Content{} : Content{Status::Found, found->second};
  }

  bool write(const std::string& name, const std::string& text) override {
    files[name] = text;
    return true;
  }
};

}  // namespace vazhebaf
