#include "hosts/desktop/painter.h"

#include <algorithm>
#include <cmath>

namespace vazhebaf {
namespace {

void setColour(cairo_t* context, Colour colour, double alpha) {
  cairo_set_source_rgba(context, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0, alpha);
}

Box around(const std::vector<Point>& points, double margin) {
  Point least = points.front();
  Point most = least;
  for (const Point point : points) {
    least = {std::min(least.x, point.x), std::min(least.y, point.y)};
    most = {std::max(most.x, point.x), std::max(most.y, point.y)};
  }
  return {least.x - margin, least.y - margin, most.x - least.x + 2 * margin, most.y - least.y + 2 * margin};
}

/// The bounds of a box that is given relative to `at` and turned around it.
Box placed(const Box& box, Point at, double angle) {
  const Point right{std::cos(radians(angle)), -std::sin(radians(angle))};
  const Point down{-right.y, right.x};
  std::vector<Point> corners;
  for (const double x : {box.x, box.x + box.width}) {
    for (const double y : {box.y, box.y + box.height}) corners.push_back(at + right * x + down * y);
  }
  return around(corners, 0);
}

}  // namespace

Painter::Painter(const AssetFolder& assets, double scale) : assets_(assets), pictures_(assets, scale) {
  setScale(scale);
}

void Painter::setScale(double scale) {
  scale_ = scale;
  pictures_ = PictureCache(assets_, scale);
  image_.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(std::lround(screen.width * scale)),
                                          static_cast<int>(std::lround(screen.height * scale))));
  shown_.clear();
}

std::optional<cairo_rectangle_int_t> Painter::paint(const DrawList& list) {
  if (list == shown_) return std::nullopt;
  const PixelRegion damaged = damage(list);
  shown_ = list;
  if (cairo_region_is_empty(damaged.get())) return std::nullopt;
  pictures_.trim(list);

  const Context context(cairo_create(image()));
  cairo_rectangle_int_t pixels;
  for (int i = 0; i < cairo_region_num_rectangles(damaged.get()); ++i) {
    cairo_region_get_rectangle(damaged.get(), i, &pixels);
    cairo_rectangle(context.get(), pixels.x, pixels.y, pixels.width, pixels.height);
  }
  cairo_clip(context.get());
  for (const DrawCommand& command : list) {
    pixels = pixelsOf(command);
    if (cairo_region_contains_rectangle(damaged.get(), &pixels) == CAIRO_REGION_OVERLAP_OUT) continue;
    cairo_save(context.get());
    std::visit([&](const auto& each) { draw(context.get(), each); }, command);
    cairo_restore(context.get());
  }
  cairo_surface_flush(image());
  cairo_region_get_extents(damaged.get(), &pixels);
  return pixels;
}

/// The pixels of every command but those that both lists hold, and in the same order.
Painter::PixelRegion Painter::damage(const DrawList& list) {
  PixelRegion region(cairo_region_create());
  const auto add = [&](const DrawCommand& command) {
    const cairo_rectangle_int_t pixels = pixelsOf(command);
    cairo_region_union_rectangle(region.get(), &pixels);
  };
  auto unmatched = shown_.begin();
  for (const DrawCommand& command : list) {
    const auto same = std::find(unmatched, shown_.end(), command);
    if (same == shown_.end()) {
      add(command);
    } else {
      std::for_each(unmatched, same, add);
      unmatched = same + 1;
    }
  }
  std::for_each(unmatched, shown_.end(), add);
  const cairo_rectangle_int_t all{0, 0, cairo_image_surface_get_width(image()),
                                  cairo_image_surface_get_height(image())};
  cairo_region_intersect_rectangle(region.get(), &all);

  // Clipping to hundreds of scraps of confetti costs more than painting what lies between them.
  constexpr int mostRectangles = 24;
  if (cairo_region_num_rectangles(region.get()) > mostRectangles) {
    cairo_rectangle_int_t extents;
    cairo_region_get_extents(region.get(), &extents);
    cairo_region_union_rectangle(region.get(), &extents);
  }
  return region;
}

cairo_rectangle_int_t Painter::pixelsOf(const DrawCommand& command) {
  constexpr int fringe = 3;  // for rounding and smoothed edges
  const Box box = std::visit([this](const auto& each) { return this->bounds(each); }, command);
  return {static_cast<int>(box.x * scale_) - fringe, static_cast<int>(box.y * scale_) - fringe,
          static_cast<int>(box.width * scale_) + 2 * fringe + 1,
          static_cast<int>(box.height * scale_) + 2 * fringe + 1};
}

Box Painter::bounds(const Picture& picture) {
  const Box box = picture.sprite->boxAt({});
  return placed(
      {box.x * picture.scaleX, box.y * picture.scaleY, box.width * picture.scaleX, box.height * picture.scaleY},
      picture.at, picture.angle);
}

Box Painter::bounds(const Text& text) {
  if (!typesetter_) typesetter_.emplace(assets_.font());
  return placed(typesetter_->bounds(text), text.at, text.angle);
}

Box Painter::bounds(const Stroke& stroke) { return around(stroke.points, stroke.width / 2); }

void Painter::draw(cairo_t* context, const Picture& picture) {
  Point corner = picture.sprite->boxAt({}).corner() * scale_;
  if (picture.angle == 0 && picture.scaleX == 1 && picture.scaleY == 1) {
    corner = corner + picture.at * scale_;
    corner = {std::round(corner.x), std::round(corner.y)};  // on whole pixels it stays sharp
  } else {
    cairo_translate(context, picture.at.x * scale_, picture.at.y * scale_);
    cairo_rotate(context, -radians(picture.angle));
    cairo_scale(context, picture.scaleX, picture.scaleY);
  }
  cairo_set_source_surface(context, pictures_.frame(*picture.sprite, picture.frame), corner.x, corner.y);
  cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_BILINEAR);
  cairo_paint_with_alpha(context, picture.alpha);
}

void Painter::draw(cairo_t* context, const Text& text) {
  cairo_scale(context, scale_, scale_);
  cairo_translate(context, text.at.x, text.at.y);
  cairo_rotate(context, -radians(text.angle));
  setColour(context, text.colour, 1);
  typesetter_->draw(context, text);
}

void Painter::draw(cairo_t* context, const Stroke& stroke) const {
  cairo_scale(context, scale_, scale_);
  cairo_move_to(context, stroke.points.front().x, stroke.points.front().y);
  for (const Point point : stroke.points) cairo_line_to(context, point.x, point.y);
  cairo_set_line_width(context, stroke.width);
  cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
  setColour(context, stroke.colour, stroke.alpha);
  cairo_stroke(context);
}

void Painter::draw(cairo_t* context, const Veil& veil) {
  setColour(context, veil.colour, veil.alpha);
  cairo_paint(context);
}

}  // namespace vazhebaf
