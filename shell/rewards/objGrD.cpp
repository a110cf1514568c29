/*
 * Keeps the wheel's motion, its prize and its picture. Holding the key builds up `speeds`, letting
 * go sets `klid`, and from then on each step turns the wheel and slows it until it rests and adds
 * a prize to `score`.
 */
#include "shell/rewards/objGrD.h"

#include <algorithm>
#include <cmath>

#include "core/style.h"
#include "shell/rewards/objChanceBtn.h"

namespace vazhebaf {
namespace {

constexpr int num[] = {10, 15, 20, 25, 30, 35, 40, 45, 50, 60};
constexpr int sectors = 10;
constexpr double sectorAngle = 360 / sectors;
constexpr double deceleration = 0.2;
constexpr double topSpeed = 50;
/// Subtracting 0.2 again and again leaves a crumb where it should leave 0.
constexpr double tolerance = 1e-5;

}  // namespace

int objGrD::prizeAt(double angle) {
  // Above 359 degrees this is -1: the pointer has gone round into the last sector.
  const int k = static_cast<int>(std::floor((360 - angle - 1) / sectorAngle));
  // At angle 18, 341 / 36 floors to 9, which pays 60. At 359.5 k is -1, and adding the sectors
  // first gives 9 again instead of a negative index.
  return num[(k + sectors) % sectors];
}

void objGrD::keyHold(int key) {
  if (key != objChanceBtn::key || !game().find<objChanceBtn>()) return;
  // The first hold gives 10 whatever the random number is, as 0 plus at most 8 lies below the
  // minimum.
  speeds = std::clamp(speeds + game().random().real(1, 8), 10.0, topSpeed);
}

void objGrD::keyRelease(int key) {
  if (key != objChanceBtn::key) return;
  globals().score = 0;
  klid = true;
  game().destroyAll<objChanceBtn>();
}

void objGrD::step() {
  if (!klid) return;
  // The 360 keeps the sum positive when a last small backward turn crosses 0.
  angle_ = std::fmod(angle_ + speeds + 360, 360);
  // A speed of 0.1 becomes -0.1, turns the wheel back once, and is then set to 0.
  speeds = speeds > tolerance ? speeds - deceleration : 0;
  if (std::abs(speeds) > tolerance) return;
  speeds = 0;
  globals().score += prizeAt(angle_);
  klid = false;
}

void objGrD::draw(Canvas& canvas) const {
  canvas.draw(Layer::Main, Picture{.sprite = &sprWheel, .at = position(), .angle = angle_});
  for (int i = 0; i < sectors; ++i) {
    const double bearing = radians(angle_ + sectorAngle * i - 18);
    const Point at = position() + Point{std::sin(bearing), std::cos(bearing)} * 140;
    canvas.draw(Layer::Main, centredNumber(num[i], at, font2.size, black, angle_ + sectorAngle * i + 90));
  }
  canvas.draw(Layer::Main, Picture{.sprite = &sprWheelFrame, .at = position()});
  canvas.draw(Layer::Main,
              font2.text(std::to_string(prizeAt(angle_)), position() - Point{0, 25}, black, Align::Centre));
  canvas.draw(Layer::Main, font2.text(std::to_string(globals().score), {260, 722}, black, Align::Left));
}

void objGrD::fields(Archive& archive) {
  archive.real("angle", angle_, 0, 360);
  // Between two steps the speed can lie below 0, by less than one deceleration.
  archive.real("speeds", speeds, -deceleration, topSpeed);
  archive.flag("klid", klid);
}

}  // namespace vazhebaf
