/*
 * Turns a draw list into pixels in a cairo image by comparing it with the list painted last and
 * redrawing just the patches that differ. For each patch it clips to the patch's pixels and runs
 * the patch's commands in their order, each going to the draw overload for its type. Contexts
 * start in pixels while positions are in interface units, so the overloads that need positions
 * bring in the scale themselves. A new scale replaces the image, the cached pictures and the
 * remembered list together.
 */
#include "hosts/desktop/painter.h"

#include <cmath>

#include "engine/patches.h"

namespace vazhebaf {
namespace {

void setColour(cairo_t* context, Colour colour, double alpha) {
  cairo_set_source_rgba(context, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0, alpha);
}

}  // namespace

Painter::Painter(const AssetFolder& assets, double scale) : assets_(assets), pictures_(assets, scale) {
  setScale(scale);
}

void Painter::setScale(double scale) {
  scale_ = scale;
  // Cached frames are already scaled to the old size, so none can be kept.
  pictures_ = PictureCache(assets_, scale);
  image_.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(std::lround(screen.width * scale)),
                                          static_cast<int>(std::lround(screen.height * scale))));
  // The new image is blank. If the old list were still remembered, painting an equal one would
  // return early and leave it so.
  shown_.clear();
}

std::vector<Box> Painter::paint(const DrawList& list) {
  if (list == shown_) return {};
  pictures_.trim(list);
  std::vector<Box> painted;
  for (const Patch& patch : patchesBetween(shown_, list, scale_)) {
    // Clips only ever shrink within a context, so each patch gets a new one.
    const Context context(cairo_create(image()));
    cairo_rectangle(context.get(), patch.pixels.x, patch.pixels.y, patch.pixels.width, patch.pixels.height);
    cairo_clip(context.get());
    for (const std::size_t command : patch.commands) {
      cairo_save(context.get());
      std::visit([&](const auto& each) { draw(context.get(), each); }, list[command]);
      cairo_restore(context.get());
    }
    painted.push_back(patch.pixels);
  }
  // Callers read the image's bytes directly, so cairo must finish any pending drawing first.
  cairo_surface_flush(image());
  shown_ = list;
  return painted;
}

void Painter::draw(cairo_t* context, const Picture& picture) {
  Point corner = picture.sprite->boxAt({}).corner() * scale_;
  // With scale 1.5, a sprite corner at -10 and at.x 25 give -15 + 37.5 = 22.5, which is drawn at
  // 23.
  if (picture.angle == 0 && picture.scaleX == 1 && picture.scaleY == 1) {
    corner = corner + picture.at * scale_;
    corner = {std::round(corner.x), std::round(corner.y)};  // on whole pixels it stays sharp
  } else {
    cairo_translate(context, picture.at.x * scale_, picture.at.y * scale_);
    // Cairo's positive angles turn clockwise when y points down; the minus makes ours turn
    // anticlockwise.
    cairo_rotate(context, -radians(picture.angle));
    cairo_scale(context, picture.scaleX, picture.scaleY);
  }
  cairo_set_source_surface(context, pictures_.frame(*picture.sprite, picture.frame), corner.x, corner.y);
  cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_BILINEAR);
  cairo_paint_with_alpha(context, picture.alpha);
}

void Painter::draw(cairo_t* context, const Text& text) {
  if (!typesetter_) typesetter_.emplace(assets_.font());
  cairo_scale(context, scale_, scale_);
  cairo_translate(context, text.at.x, text.at.y);
  cairo_rotate(context, -radians(text.angle));
  setColour(context, text.colour, 1);
  typesetter_->draw(context, text);
}

void Painter::draw(cairo_t* context, const Stroke& stroke) const {
  cairo_scale(context, scale_, scale_);
  // Needs at least one point. The loop visits the first point again, so a stroke of one point
  // becomes a line of no length, which the round cap draws as a dot.
  cairo_move_to(context, stroke.points.front().x, stroke.points.front().y);
  for (const Point point : stroke.points) cairo_line_to(context, point.x, point.y);
  cairo_set_line_width(context, stroke.width);
  cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
  setColour(context, stroke.colour, stroke.alpha);
  cairo_stroke(context);
}

void Painter::draw(cairo_t* context, const Veil& veil) {
  // Painting fills the whole clip, so a veil needs no position or scale.
  setColour(context, veil.colour, veil.alpha);
  cairo_paint(context);
}

}  // namespace vazhebaf
