/*
 * Starts the built game as a child process and works it from outside through shell commands.
 * `resize` and `drag` first ask `window` for the window's id, which waits until the process shows
 * one, so they can be called right after construction. Everything that waits goes through
 * `waitUntil`, which turns a hang into an exception.
 */
#include "tests/desktop_game.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <thread>

namespace vazhebaf {

Outcome runShell(const std::string& command) {
  // The parentheses make the redirection cover the whole command: in "a; b" the errors of both are
  // caught.
  FILE* pipe = popen(("(" + command + ") 2>&1").c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot run " + command);
  std::string output;
  // Reads to the end before closing, as a command that fills the pipe would otherwise never
  // finish.
  for (int byte; (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
  const int status = pclose(pipe);
  // A shell that a signal ended has no exit code and counts as -1.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

std::string program(const std::string& name) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

void waitUntil(const std::string& what, const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited in vain for " + what);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

DesktopGame::DesktopGame(const std::string& dataFolder) : process_(fork()) {
  if (process_ < 0) throw std::runtime_error("cannot start the game");
  if (process_ > 0) return;
  // Returns only if it fails. The child then leaves by `_exit`, which skips the exit handlers and
  // buffered output copied from the parent.
  execl(program("vazhebaf").c_str(), "vazhebaf", "--data", dataFolder.c_str(), nullptr);
  _exit(127);
}

DesktopGame::~DesktopGame() {
  kill(process_, SIGKILL);
  // Collects the killed child, which would otherwise stay behind as a zombie.
  waitpid(process_, nullptr, 0);
}

void DesktopGame::resize(int width, int height) {
  runShell("xdotool windowmove " + window() + " 0 0 windowsize --sync " + window() + " " + std::to_string(width) + " " +
           std::to_string(height));
}

void DesktopGame::drag(const std::vector<Point>& places) {
  const std::string id = window();
  const std::string geometry = runShell("xdotool getwindowgeometry --shell " + id).output;
  const Point size{std::stod(geometry.substr(geometry.find("WIDTH=") + 6)),
                   std::stod(geometry.substr(geometry.find("HEIGHT=") + 7))};
  // The smaller ratio fits the whole interface into the window, centred. At scale 2, a place 10
  // units right of the centre lies 20 pixels right of the window's middle.
  const double scale = std::min(size.x / screen.width, size.y / screen.height);
  std::string command = "xdotool";
  for (const Point& place : places) {
    const Point pixel = size * 0.5 + (place - screen.centre()) * scale;
    // Comparing addresses picks out the first place, even if a later one has the same coordinates.
    // The button goes down there and stays down for the rest.
    command += " mousemove --window " + id + " " + std::to_string(std::lround(pixel.x)) + " " +
               std::to_string(std::lround(pixel.y)) + (&place == &places.front() ? " mousedown 1" : "") + " sleep 0.1";
  }
  runShell(command + " mouseup 1 sleep 0.5");
}

std::string DesktopGame::window() {
  Outcome search{};
  waitUntil("the window", [&] {
    search = runShell("xdotool search --onlyvisible --pid " + std::to_string(process_));
    // The search exits with an error while no window matches, so it is repeated.
    return search.exitCode == 0;
  });
  return search.output.substr(0, search.output.find('\n'));
}

}  // namespace vazhebaf
