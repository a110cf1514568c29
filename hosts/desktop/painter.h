#pragma once

#include <optional>
#include <vector>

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
  /// Returns the pixels that changed.
  std::vector<Box> paint(const DrawList& list);
  cairo_surface_t* image() const { return image_.get(); }

 private:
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
