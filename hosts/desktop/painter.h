#pragma once

#include <optional>

#include "engine/canvas.h"
#include "hosts/desktop/picture_cache.h"
#include "hosts/desktop/typesetter.h"

namespace vazhebaf {

/// Keeps an image of the screen up to date with the game's draw list, repainting only what has changed.
class Painter {
 public:
  /// `scale` is pixels to an interface unit.
  Painter(const AssetFolder& assets, double scale);

  void setScale(double scale);
  /// Returns the pixels that changed, if any did.
  std::optional<cairo_rectangle_int_t> paint(const DrawList& list);
  cairo_surface_t* image() const { return image_.get(); }

 private:
  using PixelRegion = Handle<cairo_region_t, cairo_region_destroy>;

  PixelRegion damage(const DrawList& list);
  cairo_rectangle_int_t pixelsOf(const DrawCommand& command);

  static Box bounds(const Picture& picture);
  Box bounds(const Text& text);
  static Box bounds(const Stroke& stroke);
  static Box bounds(const Veil&) { return screen; }

  void draw(cairo_t* context, const Picture& picture);
  void draw(cairo_t* context, const Text& text);
  void draw(cairo_t* context, const Stroke& stroke) const;
  static void draw(cairo_t* context, const Veil& veil);

  AssetFolder assets_;
  double scale_ = 0;
  PictureCache pictures_;
  std::optional<Typesetter> typesetter_;  ///< made when there is text to draw; the logo has none
  Surface image_;
  DrawList shown_;
};

}  // namespace vazhebaf
