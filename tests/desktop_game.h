#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace vazhebaf {

struct Outcome {
  int exitCode;
  std::string output;  ///< errors too
};

Outcome runShell(const std::string& command);
/// The path of a program that was built together with this one.
std::string program(const std::string& name);
/// Tries `done` again and again, and throws if a minute passes first.
void waitUntil(const std::string& what, const std::function<bool()>& done);

/// The real desktop program on the X display, worked with the real pointer. It is killed when this goes.
class DesktopGame {
 public:
  explicit DesktopGame(const std::string& dataFolder);
  DesktopGame(const DesktopGame&) = delete;
  DesktopGame& operator=(const DesktopGame&) = delete;
  ~DesktopGame();

  pid_t process() const { return process_; }
  void resize(int width, int height);
  /// Presses at the first place, in interface units, visits the others and lets go.
  void drag(const std::vector<Point>& places);

 private:
  std::string window();

  pid_t process_;
};

}  // namespace vazhebaf
