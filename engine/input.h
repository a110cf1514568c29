#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/geometry.h"

namespace vazhebaf {

/// A touch region: a touch that begins inside it holds its key code down for as long as it stays there.
struct Region {
  int key = 0;
  Box box;

  bool operator==(const Region&) const = default;
};

/// The first touch on the screen, as one frame sees it.
struct Finger {
  Point at;
  bool pressed = false;   ///< began in this frame
  bool held = false;      ///< true in the frame of the press too
  bool released = false;  ///< this is the frame after the last held one
};

/// The key codes that one frame sees.
struct Keys {
  std::vector<int> pressed;
  std::vector<int> held;
  std::vector<int> released;
};

/// Turns touch events, which come at any time, into one sample a frame.
class Input {
 public:
  // For the host. Events of a touch that is not known, or no longer, are ignored.
  void down(int id, Point at);
  void move(int id, Point at);
  void up(int id);

  // For objects.
  const Finger& finger() const { return finger_; }
  const Keys& keys() const { return keys_; }
  /// Whether a region with just this rectangle is held down.
  bool holds(const Box& box) const;

  // For the engine.
  void sample(const std::vector<Region>& regions);
  /// Swallows the touches that began in `box` since the last sample, and tells whether there were any.
  bool takeTap(const Box& box);
  /// The touches that frames have seen do nothing more, not even release what they held. Nor will the second half of a
  /// double tap that began before this.
  void roomChanged();

 private:
  struct Touch {
    int id = 0;
    Point start;
    Point latest;       ///< where the host last told it to be
    Point at = {};      ///< where the last frame saw it
    bool fresh = true;  ///< no frame has seen it yet
    bool lifted = false;
    bool isFinger = false;
    bool isSecond = false;  ///< a frame has seen it beside a finger that was staying down
    std::vector<Region> holds = {};
  };

  struct Landing {
    Point at;
    std::int64_t frame = 0;
    bool inEarlierRoom = false;
  };

  Touch* find(int id);
  void sampleFinger();
  void sampleKeys(const std::vector<Region>& regions);

  std::int64_t frame_ = 0;
  std::optional<Landing> lastLanding_;
  std::vector<Touch> touches_;
  Finger finger_;
  Keys keys_;
};

}  // namespace vazhebaf
