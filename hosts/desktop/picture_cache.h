#pragma once

#include <cairo.h>

#include <map>
#include <vector>

#include "engine/canvas.h"
#include "hosts/desktop/asset_folder.h"
#include "hosts/desktop/handle.h"

namespace vazhebaf {

using Surface = Handle<cairo_surface_t, cairo_surface_destroy>;
using Context = Handle<cairo_t, cairo_destroy>;

/// Throws if the file is no PNG picture.
Surface loadPng(const std::string& path);

/// Loads pictures when they are first drawn and scales them to the display once, so that most drawing is copying.
class PictureCache {
 public:
  PictureCache(AssetFolder assets, double scale) : assets_(std::move(assets)), scale_(scale) {}

  /// Throws if the sprite's file cannot be read or does not hold its frames.
  cairo_surface_t* frame(const Sprite& sprite, int number);
  /// Lets go of the large pictures that this screen does not show.
  void trim(const DrawList& shown);

 private:
  std::vector<Surface> load(const Sprite& sprite) const;

  AssetFolder assets_;
  double scale_;
  std::map<const Sprite*, std::vector<Surface>> frames_;
};

}  // namespace vazhebaf
