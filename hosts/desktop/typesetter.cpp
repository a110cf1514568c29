#include "hosts/desktop/typesetter.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangofc-fontmap.h>

#include <stdexcept>

namespace vazhebaf {
namespace {

/// All text is shaped at this size and then scaled, so that a letter that springs up needs no new layout.
constexpr double shapedSize = 64;
constexpr std::size_t mostLayouts = 256;

}  // namespace

Typesetter::Typesetter(const std::string& fontFile) : fonts_(pango_cairo_font_map_new()) {
  // An empty configuration also spares the start-up a scan of the machine's fonts.
  const Handle<FcConfig, FcConfigDestroy> config(FcConfigCreate());
  if (!FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(fontFile.c_str()))) {
    throw std::runtime_error("cannot load " + fontFile);
  }
  FcConfigSetCurrent(config.get());
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fonts_.get()), config.get());

  context_.reset(pango_font_map_create_context(fonts_.get()));
  pango_context_set_base_dir(context_.get(), PANGO_DIRECTION_RTL);
  pango_context_set_language(context_.get(), pango_language_from_string("fa"));
  pango_context_set_round_glyph_positions(context_.get(), false);
  const Handle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context_.get(), options.get());
  const Handle<PangoFontDescription, pango_font_description_free> font(
      pango_font_description_from_string("Vazirmatn FD Bold"));
  pango_font_description_set_absolute_size(font.get(), shapedSize * PANGO_SCALE);
  pango_context_set_font_description(context_.get(), font.get());
}

void Typesetter::draw(cairo_t* context, const Text& text) {
  PangoLayout* layout = layOut(text);
  const int count = pango_layout_get_line_count(layout);
  cairo_scale(context, text.size / shapedSize, text.size / shapedSize);
  for (int number = 0; number < count; ++number) {
    PangoLayoutLine* line = pango_layout_get_line_readonly(layout, number);
    PangoRectangle extent;
    pango_layout_line_get_extents(line, nullptr, &extent);
    cairo_move_to(context, text.align == Align::Centre ? -pango_units_to_double(extent.width) / 2 : 0,
                  (number - (count - 1) / 2.0) * Text::lineSpacing * shapedSize);
    // As outlines: cairo would round glyphs to whole pixels and keep a bitmap of each for every size and angle.
    pango_cairo_layout_line_path(context, line);
  }
  cairo_fill(context);
}

PangoLayout* Typesetter::layOut(const Text& text) {
  if (layouts_.size() > mostLayouts) layouts_.clear();
  const double wrapWidth = text.wrapWidth * shapedSize / text.size;
  Layout& layout = layouts_[{text.text, wrapWidth}];
  if (!layout) {
    layout.reset(pango_layout_new(context_.get()));
    pango_layout_set_auto_dir(layout.get(), false);
    if (wrapWidth > 0) pango_layout_set_width(layout.get(), pango_units_from_double(wrapWidth));
    pango_layout_set_text(layout.get(), text.text.c_str(), -1);
  }
  return layout.get();
}

}  // namespace vazhebaf
