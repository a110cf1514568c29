#pragma once

#include <pango/pangocairo.h>

#include <map>
#include <string>
#include <tuple>

#include "engine/canvas.h"
#include "hosts/desktop/handle.h"

namespace vazhebaf {

/// Shapes Persian text in the game's own font, whatever fonts the machine has.
class Typesetter {
 public:
  /// Throws if the font cannot be loaded.
  explicit Typesetter(const std::string& fontFile);

  /// Draws with the context's origin as the text's `at`, and leaves the context scaled.
  void draw(cairo_t* context, const Text& text);

 private:
  using Layout = Handle<PangoLayout, g_object_unref>;

  PangoLayout* layOut(const Text& text);

  Handle<PangoFontMap, g_object_unref> fonts_;
  Handle<PangoContext, g_object_unref> context_;
  std::map<std::tuple<std::string, double>, Layout> layouts_;
};

}  // namespace vazhebaf
