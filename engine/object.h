#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/archive.h"
#include "engine/canvas.h"
#include "engine/input.h"

namespace vazhebaf {

class Engine;
class Sounds;

/// How an instance shows itself in the current frame.
struct Look {
  const Sprite* sprite = nullptr;
  int frame = 0;
  Layer layer = Layer::Main;
  double scale = 1;  ///< around the picture's middle
  double alpha = 1;
};

/// An instance in a room. The engine calls its events; see `Engine::runFrame` for their order.
///
/// A constructor takes only what the instance's name tells, because loading a snapshot makes the instance anew from
/// that name and `fields`, without calling `create`.
class Object : public Archived {
 public:
  static constexpr int alarmCount = 12;

  virtual void create() {}
  virtual void roomStart() {}
  virtual void alarm(int /*number*/) {}
  virtual void keyPress(int /*key*/) {}
  virtual void keyHold(int /*key*/) {}
  virtual void keyRelease(int /*key*/) {}
  virtual void step() {}
  /// The instance is moving and lies wholly outside the room.
  virtual void outsideRoom() {}
  /// Everything has moved: the time to look for what the instance touches.
  virtual void collide() {}
  /// The modal message that this instance showed was dismissed.
  virtual void messageDismissed() {}
  /// A snapshot has replaced the running state.
  virtual void loaded() {}
  /// The game may be about to stop or to lose its state to a snapshot: the last chance to save.
  virtual void interrupted() {}
  /// The player has come back to the game. Another copy of it may have changed the files meanwhile.
  virtual void resumed() {}

  virtual Look look() const { return {}; }
  /// Draws `look`.
  virtual void draw(Canvas& canvas) const;

  const std::string& name() const { return name_; }
  Point position() const { return position_; }
  /// The bounds of its picture; empty if it has none.
  Box box() const;
  /// It gets no further events and is gone from the next snapshot.
  void destroy() { destroyed_ = true; }
  bool destroyed() const { return destroyed_; }

  /// What the engine keeps for the instance, then its own `fields`.
  void archive(Archive& archive, std::int64_t frame);

 protected:
  explicit Object(std::string name) : name_(std::move(name)) {}

  Engine& engine() const { return *engine_; }
  Sounds& sounds() const;

  /// The alarm fires that many frames after the current one. Arming a running alarm starts it again.
  void arm(int number, int frames);
  void disarm(int number) { due_[number] = 0; }
  bool armed(int number) const { return due_[number] != 0; }

  /// Sets a straight course that does not stop at `target`.
  void moveToward(Point target, double unitsPerFrame);

  /// The frames that it has lived, the current one included once it is drawn.
  std::int64_t age() const { return age_; }
  /// The frame to show of a sprite that has been animating since the instance was created.
  int animated(const Sprite& sprite, double imagesPerFrame) const;

  /// A region placed relative to the instance.
  Region region(int key, Box box) const {
    return {key, {position_.x + box.x, position_.y + box.y, box.width, box.height}};
  }

 private:
  friend class Engine;

  std::string name_;
  Engine* engine_ = nullptr;
  Point position_;
  Point velocity_;
  std::int64_t age_ = 0;
  std::array<std::int64_t, alarmCount> due_{};  ///< the frame in which each alarm fires, 0 if it is not armed
  bool destroyed_ = false;
};

/// Draws a look at a position. A picture that lies exactly on a region sinks a little while that is held down.
void drawLook(Canvas& canvas, const Input& input, const Look& look, Point at);

}  // namespace vazhebaf
