#include "engine/input.h"

#include <algorithm>

namespace vazhebaf {
namespace {

// How soon after a landing, and how near it, the next one makes a double tap.
constexpr int doubleTapFrames = 20;
constexpr double doubleTapReach = 48;

template <class T>
bool contains(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

void addOnce(std::vector<int>& keys, int key) {
  if (!contains(keys, key)) keys.push_back(key);
}

/// A drag may leave the screen, but positions end up in snapshots, which hold only sensible numbers.
Point bounded(Point at) { return {std::clamp(at.x, -1e4, 1e4), std::clamp(at.y, -1e4, 1e4)}; }

}  // namespace

void Input::down(int id, Point at) {
  up(id);
  const bool fallsThrough = lastLanding_ && lastLanding_->inEarlierRoom &&
                            frame_ - lastLanding_->frame <= doubleTapFrames &&
                            distance(at, lastLanding_->at) <= doubleTapReach;
  lastLanding_ = Landing{.at = at, .frame = frame_};
  if (!fallsThrough) touches_.push_back({.id = id, .start = bounded(at), .latest = bounded(at)});
}

void Input::move(int id, Point at) {
  if (Touch* touch = find(id)) touch->latest = bounded(at);
}

void Input::up(int id) {
  if (Touch* touch = find(id)) touch->lifted = true;
}

bool Input::holds(const Box& box) const {
  for (const Touch& touch : touches_) {
    for (const Region& region : touch.holds) {
      if (region.box == box) return true;
    }
  }
  return false;
}

void Input::sample(const std::vector<Region>& regions) {
  ++frame_;
  // However quick a touch is, one frame sees it where it landed and one where it lifted.
  const auto over = [](const Touch& touch) { return touch.lifted && !touch.fresh && touch.at == touch.latest; };
  finger_.released =
      std::any_of(touches_.begin(), touches_.end(), [&](const Touch& touch) { return touch.isFinger && over(touch); });
  std::erase_if(touches_, over);
  for (Touch& touch : touches_) touch.at = touch.fresh ? touch.start : touch.latest;

  sampleFinger();
  sampleKeys(regions);
  for (Touch& touch : touches_) touch.fresh = false;
}

bool Input::takeTap(const Box& box) {
  return std::erase_if(touches_, [&](const Touch& touch) { return touch.fresh && box.contains(touch.start); }) > 0;
}

void Input::roomChanged() {
  std::erase_if(touches_, [](const Touch& touch) { return !touch.fresh; });
  keys_.held.clear();
  if (lastLanding_) lastLanding_->inEarlierRoom = true;
}

Input::Touch* Input::find(int id) {
  for (Touch& touch : touches_) {
    if (touch.id == id && !touch.lifted) return &touch;
  }
  return nullptr;
}

void Input::sampleFinger() {
  const auto first = std::find_if(touches_.begin(), touches_.end(), [](const Touch& touch) { return !touch.isSecond; });
  finger_.held = first != touches_.end();
  finger_.pressed = finger_.held && !first->isFinger;
  if (!finger_.held) return;
  first->isFinger = true;
  finger_.at = finger_.pressed ? first->start : first->at;
  // A second touch never starts spelling midway. One that follows a finger which has lifted only waits for its turn.
  if (first->lifted) return;
  for (Touch& touch : touches_) touch.isSecond = !touch.isFinger;
}

void Input::sampleKeys(const std::vector<Region>& regions) {
  keys_.released.swap(keys_.held);
  keys_.held.clear();
  keys_.pressed.clear();
  // Older touches come first, so a key code that is still held is never pressed again.
  for (Touch& touch : touches_) {
    if (touch.fresh) {
      std::copy_if(regions.begin(), regions.end(), std::back_inserter(touch.holds),
                   [&](const Region& region) { return region.box.contains(touch.start); });
    }
    std::erase_if(touch.holds,
                  [&](const Region& region) { return !region.box.contains(touch.at) || !contains(regions, region); });
    for (const Region& region : touch.holds) {
      if (!touch.fresh) {
        std::erase(keys_.released, region.key);
      } else if (!contains(keys_.held, region.key)) {
        keys_.pressed.push_back(region.key);
      }
      addOnce(keys_.held, region.key);
    }
  }
}

}  // namespace vazhebaf
