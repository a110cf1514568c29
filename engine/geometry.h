#pragma once

#include <cmath>

namespace vazhebaf {

/// A place on the screen, in interface units; y grows downward.
struct Point {
  double x = 0;
  double y = 0;

  bool operator==(const Point&) const = default;
};

constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }

// Not std::hypot: only sqrt is rounded alike by every C library, and all hosts must play the same game.
inline double distance(Point a, Point b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)); }

constexpr double radians(double degrees) { return degrees * 3.14159265358979323846 / 180; }

/// A rectangle that holds its left and top edges but not the other two.
struct Box {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  constexpr Point corner() const { return {x, y}; }
  constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
  constexpr bool contains(Point p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  constexpr bool overlaps(const Box& other) const {
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
  }

  bool operator==(const Box&) const = default;
};

/// The interface size: the space of every room, touch and drawing, which a host scales to its display.
inline constexpr Box screen{0, 0, 412, 824};

}  // namespace vazhebaf
