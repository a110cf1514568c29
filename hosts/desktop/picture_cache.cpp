/*
 * Cuts sprite sheets into frames, scales each to display size and keeps them under the sprite's
 * address. A frame that is asked for and not held makes the whole sheet load; trimming frees large
 * sheets that a draw list does not use, and they load again when next needed. The surfaces handed
 * out still belong to the cache and last until their sprite is trimmed or the cache is replaced.
 */
#include "hosts/desktop/picture_cache.h"

#include <algorithm>
#include <cmath>

namespace vazhebaf {

Surface loadPng(const std::string& path) {
  Surface picture(cairo_image_surface_create_from_png(path.c_str()));
  // Cairo reports failure through the surface's status, not by a null pointer.
  if (const cairo_status_t status = cairo_surface_status(picture.get()); status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot load " + path + ": " + cairo_status_to_string(status));
  }
  return picture;
}

cairo_surface_t* PictureCache::frame(const Sprite& sprite, int number) {
  // This adds an empty entry for a new sprite. If loading throws, the entry stays empty and the
  // next call tries again; a frame number out of range throws too.
  std::vector<Surface>& frames = frames_[&sprite];
  if (frames.empty()) frames = load(sprite);
  return frames.at(number).get();
}

void PictureCache::trim(const DrawList& shown) {
  constexpr double largeArea = 80000;
  std::erase_if(frames_, [&](const auto& entry) {
    const Sprite* sprite = entry.first;
    // The area is in interface units and covers all frames: four frames of 200 by 100 make exactly
    // 80000 and are kept.
    return sprite->width * sprite->height * sprite->frames > largeArea &&
           std::none_of(shown.begin(), shown.end(), [&](const DrawCommand& command) {
             const Picture* picture = std::get_if<Picture>(&command);
             return picture && picture->sprite == sprite;
           });
  });
}

std::vector<Surface> PictureCache::load(const Sprite& sprite) const {
  const Surface sheet = loadPng(assets_.picture(sprite));
  const int sheetWidth = cairo_image_surface_get_width(sheet.get());
  const int sheetHeight = cairo_image_surface_get_height(sheet.get());
  const int sourceWidth = static_cast<int>(sprite.width) * AssetFolder::density;
  const int sourceHeight = static_cast<int>(sprite.height) * AssetFolder::density;
  const int columns = sheetWidth / sourceWidth;
  // Rows are rounded up: 10 frames in 4 columns need (10 + 3) / 4 = 3 rows. The remainder is
  // tested first because a sheet narrower than one frame has 0 columns, and the division would
  // fail.
  if (sheetWidth % sourceWidth != 0 || sheetHeight != (sprite.frames + columns - 1) / columns * sourceHeight) {
    throw std::runtime_error(assets_.picture(sprite) + " does not have the size of its frames");
  }

  // A tiny scale could round to 0, and a frame needs at least one pixel each way.
  const int width = std::max(1, static_cast<int>(std::lround(sprite.width * scale_)));
  const int height = std::max(1, static_cast<int>(std::lround(sprite.height * scale_)));
  std::vector<Surface> frames;
  for (int number = 0; number < sprite.frames; ++number) {
    // A picture of its own, not a window on the sheet, so that scaling never takes in a neighbour's edge.
    const int row = number / columns;
    const int stride = cairo_image_surface_get_stride(sheet.get());
    const cairo_format_t format = cairo_image_surface_get_format(sheet.get());
    // With 4 columns, frame 6 starts one row down and two frames across, at four bytes to a pixel.
    unsigned char* corner =
        cairo_image_surface_get_data(sheet.get()) + row * sourceHeight * stride + number % columns * sourceWidth * 4;
    // This borrows the sheet's memory, so it keeps the sheet's stride and must not outlive the
    // sheet.
    const Surface source(cairo_image_surface_create_for_data(corner, format, sourceWidth, sourceHeight, stride));

    frames.emplace_back(cairo_image_surface_create(format, width, height));
    const Context context(cairo_create(frames.back().get()));
    // The ratios come from the rounded sizes, so the frame fills its surface exactly.
    cairo_scale(context.get(), static_cast<double>(width) / sourceWidth, static_cast<double>(height) / sourceHeight);
    cairo_set_source_surface(context.get(), source.get(), 0, 0);
    // Samples past the edge repeat the edge pixel; otherwise they would be transparent and fade
    // the border.
    cairo_pattern_set_extend(cairo_get_source(context.get()), CAIRO_EXTEND_PAD);
    // Bilinear is many times faster, and as good down to about half the size.
    cairo_pattern_set_filter(cairo_get_source(context.get()),
                             scale_ > 0.75 ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_GOOD);
    cairo_set_operator(context.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(context.get());
  }
  return frames;
}

}  // namespace vazhebaf
