#include "engine/patches.h"

#include <algorithm>
#include <cmath>

namespace vazhebaf {
namespace {

/// Each patch paints the room's picture anew, so many small ones cost more than what lies between them.
constexpr std::size_t mostPatches = 8;

Box spanning(Point least, Point most) { return {least.x, least.y, most.x - least.x, most.y - least.y}; }

Box joined(const Box& a, const Box& b) {
  return spanning({std::min(a.x, b.x), std::min(a.y, b.y)},
                  {std::max(a.x + a.width, b.x + b.width), std::max(a.y + a.height, b.y + b.height)});
}

/// The bounds of a box that is given relative to `at` and turned around it.
Box placed(const Box& box, Point at, double angle) {
  const Point right = angle == 0 ? Point{1, 0} : Point{std::cos(radians(angle)), -std::sin(radians(angle))};
  const Point down{-right.y, right.x};
  const Point middle = at + right * box.centre().x + down * box.centre().y;
  const Point half{(std::abs(right.x * box.width) + std::abs(down.x * box.height)) / 2,
                   (std::abs(right.y * box.width) + std::abs(down.y * box.height)) / 2};
  return spanning(middle - half, middle + half);
}

Box bounds(const Picture& picture) {
  const Box box = picture.sprite->boxAt({});
  return placed(
      {box.x * picture.scaleX, box.y * picture.scaleY, box.width * picture.scaleX, box.height * picture.scaleY},
      picture.at, picture.angle);
}

/// Only a host can measure text, so this is the most that it could take up.
Box bounds(const Text& text) {
  // In font sizes. A Persian letter takes two bytes, and a digit, which is half as wide at most, one.
  constexpr double widthOfByte = 0.7, ascent = 1.1, descent = 0.6;
  const bool wraps = text.wrapWidth > 0;
  const double width = wraps ? text.wrapWidth : static_cast<double>(text.text.size()) * widthOfByte * text.size;
  const auto breaks = static_cast<double>(wraps ? std::count(text.text.begin(), text.text.end(), ' ') : 0);
  const double spread = breaks * Text::lineSpacing / 2;
  return placed({text.align == Align::Centre ? -width / 2 : 0, -(ascent + spread) * text.size, width,
                 (ascent + descent + 2 * spread) * text.size},
                text.at, text.angle);
}

Box bounds(const Stroke& stroke) {
  const Point half{stroke.width / 2, stroke.width / 2};
  Box box = spanning(stroke.points.front(), stroke.points.front());
  for (const Point point : stroke.points) box = joined(box, spanning(point - half, point + half));
  return box;
}

Box bounds(const Veil&) { return screen; }

/// Empty if the command lies off the screen.
Box pixelsOf(const DrawCommand& command, double scale) {
  constexpr double fringe = 3;  // for rounding and smoothed edges
  const Box box = std::visit([](const auto& each) { return bounds(each); }, command);
  const auto pixel = [scale](double x, double y, double outward) {
    return Point{std::clamp(std::floor(x * scale + outward), 0.0, std::round(screen.width * scale)),
                 std::clamp(std::floor(y * scale + outward), 0.0, std::round(screen.height * scale))};
  };
  return spanning(pixel(box.x, box.y, -fringe), pixel(box.x + box.width, box.y + box.height, fringe + 1));
}

/// Adds pixels to the patches, joining those that come to overlap.
void cover(std::vector<Patch>& patches, Box pixels) {
  if (pixels.width == 0 || pixels.height == 0) return;
  const bool tooMany = patches.size() == mostPatches;
  for (auto patch = patches.begin(); patch != patches.end();) {
    if (tooMany || patch->pixels.overlaps(pixels)) {
      pixels = joined(pixels, patch->pixels);
      patches.erase(patch);
      patch = patches.begin();  // it has grown, and may now reach one that it missed
    } else {
      ++patch;
    }
  }
  patches.push_back({pixels});
}

}  // namespace

std::vector<Patch> patchesBetween(const DrawList& shown, const DrawList& list, double scale) {
  // Every command has changed but those that both lists hold, and in the same order.
  std::vector<Patch> patches;
  const auto changed = [&](const DrawCommand& command) { cover(patches, pixelsOf(command, scale)); };
  auto unmatched = shown.begin();
  for (const DrawCommand& command : list) {
    const auto same = std::find(unmatched, shown.end(), command);
    if (same == shown.end()) {
      changed(command);
    } else {
      std::for_each(unmatched, same, changed);
      unmatched = same + 1;
    }
  }
  std::for_each(unmatched, shown.end(), changed);

  for (std::size_t i = 0; i < list.size() && !patches.empty(); ++i) {
    const Box pixels = pixelsOf(list[i], scale);
    for (Patch& patch : patches) {
      if (patch.pixels.overlaps(pixels)) patch.commands.push_back(i);
    }
  }
  return patches;
}

}  // namespace vazhebaf
