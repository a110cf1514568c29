#pragma once

// What every test includes: the framework, and readable failures for the game's small types.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "tests/play.h"

namespace vazhebaf {

inline void PrintTo(const Point& point, std::ostream* out) { *out << "(" << point.x << ", " << point.y << ")"; }

inline void PrintTo(const Box& box, std::ostream* out) {
  *out << "[" << box.x << ", " << box.y << ", " << box.width << ", " << box.height << "]";
}

inline void PrintTo(const Region& region, std::ostream* out) {
  *out << region.key << " at ";
  PrintTo(region.box, out);
}

}  // namespace vazhebaf
