/*
 * Carries an instance through its frames and in and out of snapshots. Drawing and bounds both
 * start from `look()`, so a subclass that overrides it changes both together. Ages and alarms are
 * counted in engine frames, and the engine pointer must be set before anything here asks for a
 * frame, the input or the sounds.
 */
#include "engine/object.h"

#include "engine/engine.h"

namespace vazhebaf {

void Object::draw(Canvas& canvas) const { drawLook(canvas, engine().input(), look(), position_); }

Box Object::box() const {
  const Sprite* sprite = look().sprite;
  return sprite ? sprite->boxAt(position_) : Box{position_.x, position_.y, 0, 0};
}

// The same calls write and read, so the order of names here is the order in the text.
void Object::archive(Archive& archive, std::int64_t frame) {
  constexpr double far = 1e6;
  constexpr std::int64_t ages = std::int64_t{1} << 40;
  static constexpr std::string_view alarmNames[alarmCount] = {"alarm0", "alarm1", "alarm2",  "alarm3",
                                                              "alarm4", "alarm5", "alarm6",  "alarm7",
                                                              "alarm8", "alarm9", "alarm10", "alarm11"};
  archive.real("x", position_.x, -far, far);
  archive.real("y", position_.y, -far, far);
  archive.real("vx", velocity_.x, -100, 100);
  archive.real("vy", velocity_.y, -100, 100);
  archive.whole("age", age_, 0, ages);
  // Snapshots hold frames left, not due frames, as the frame counter may differ at loading. An
  // alarm due at 530 in frame 500 is kept as 30; read back in frame 40, it is due at 70. Writing
  // leaves `left` as it was, so `due_` stays untouched.
  for (int number = 0; number < alarmCount; ++number) {
    // An alarm that is due in this very frame but has not had its turn yet fires in the first frame after a load.
    const std::int64_t wasLeft = armed(number) ? std::max<std::int64_t>(due_[number] - frame, 1) : 0;
    std::int64_t left = wasLeft;
    archive.whole(alarmNames[number], left, 0, 100000);
    if (left != wasLeft) due_[number] = frame + left;
  }
  fields(archive);
}

Sounds& Object::sounds() const { return engine().sounds(); }

void Object::arm(int number, int frames) { due_[number] = engine().frame() + frames; }

void Object::moveToward(Point target, double unitsPerFrame) {
  const double length = distance(position_, target);
  // From (0, 0) to (30, 40) at 5 a frame, the length is 50 and the velocity (3, 4). An instance
  // already at the target stops, which also avoids dividing by zero.
  velocity_ = length > 0 ? (target - position_) * (unitsPerFrame / length) : Point{};
}

int Object::animated(const Sprite& sprite, double imagesPerFrame) const {
  // At age 50 and 0.25 images a frame, 12.5 is cut to 12, which is image 4 of 8.
  return static_cast<int>(static_cast<std::int64_t>(static_cast<double>(age_) * imagesPerFrame) % sprite.frames);
}

void drawLook(Canvas& canvas, const Input& input, const Look& look, Point at) {
  if (!look.sprite) return;
  const Box box = look.sprite->boxAt(at);
  const double scale = input.holds(box) ? look.scale * 0.93 : look.scale;
  canvas.draw(look.layer, Picture{.sprite = look.sprite,
                                  .frame = look.frame,
                                  .at = at + (box.centre() - at) * (1 - scale),
                                  .scaleX = scale,
                                  .scaleY = scale,
                                  .alpha = look.alpha});
}

}  // namespace vazhebaf
