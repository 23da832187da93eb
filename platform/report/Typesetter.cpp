#include "platform/report/Typesetter.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <map>
#include <memory>
#include <tuple>

namespace {

// The face that prints a form's font name.
std::string FaceOf(const std::string& name) {
  static const std::map<std::string, std::string> faces = {
      {"Arial", "Liberation Sans"}, {"System", "Liberation Sans"}, {"Courier New", "Liberation Mono"},
      {"Times New Roman", "Liberation Serif"}};
  auto it = faces.find(name);
  return it == faces.end() ? name : it->second;
}

struct FontDeleter {
  void operator()(PangoFontDescription* d) const { pango_font_description_free(d); }
};
using FontDescription = std::unique_ptr<PangoFontDescription, FontDeleter>;

FontDescription DescriptionOf(const TFont& font) {
  FontDescription d(pango_font_description_new());
  pango_font_description_set_family(d.get(), FaceOf(font.Name).c_str());
  pango_font_description_set_weight(d.get(), font.Bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_absolute_size(d.get(), font.Size * PANGO_SCALE);
  return d;
}

// One context for the process: 72 units per inch (so one unit is a point),
// no hinting of metrics or outlines, unrounded glyph positions.
PangoContext* Context() {
  static PangoContext* context = [] {
    PangoContext* c = pango_font_map_create_context(pango_cairo_font_map_get_default());
    pango_cairo_context_set_resolution(c, 72);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(c, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(c, FALSE);
    return c;
  }();
  return context;
}

struct LayoutDeleter {
  void operator()(PangoLayout* l) const { g_object_unref(l); }
};
using Layout = std::unique_ptr<PangoLayout, LayoutDeleter>;

// Plain text, never markup: "<" and "&" print as they stand.
Layout MakeLayout(const std::string& text, const TFont& font) {
  Layout layout(pango_layout_new(Context()));
  FontDescription d = DescriptionOf(font);
  pango_layout_set_font_description(layout.get(), d.get());
  pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
  return layout;
}

}  // namespace

struct TQRShapedText {
  Layout layout;
};

namespace Typesetter {

std::vector<BrokenLine> BreakLines(const std::string& text, const TFont& font, double width) {
  Layout layout = MakeLayout(text, font);
  if (width > 0) {
    pango_layout_set_width(layout.get(), static_cast<int>(width * PANGO_SCALE));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
  }
  std::vector<BrokenLine> lines;
  const char* base = pango_layout_get_text(layout.get());
  for (GSList* l = pango_layout_get_lines_readonly(layout.get()); l; l = l->next) {
    const auto* line = static_cast<PangoLayoutLine*>(l->data);
    std::string piece(base + line->start_index, static_cast<std::size_t>(line->length));
    // A line ends at its break; the break itself is not printed.
    while (!piece.empty() && (piece.back() == '\n' || piece.back() == '\r')) piece.pop_back();
    lines.push_back({std::move(piece), nullptr});
  }
  if (lines.empty()) lines.emplace_back();
  // A text that is its one line draws from this layout, unshaped again.
  if (lines.size() == 1 && lines[0].Text == text)
    lines[0].Shaped = std::make_shared<const TQRShapedText>(TQRShapedText{std::move(layout)});
  return lines;
}

double LineHeight(const TFont& font) {
  // Measured once per face, size and weight.
  static std::map<std::tuple<std::string, int, bool>, double> heights;
  const auto key = std::make_tuple(font.Name, font.Size, font.Bold);
  if (auto it = heights.find(key); it != heights.end()) return it->second;
  Layout layout = MakeLayout("Xg", font);
  PangoRectangle logical;
  pango_layout_get_extents(layout.get(), nullptr, &logical);
  return heights[key] = static_cast<double>(logical.height) / PANGO_SCALE;
}

void Draw(cairo_t* cr, const TQRTextLine& line) {
  if (line.Text.empty()) return;
  Layout made;
  PangoLayout* layout = line.Shaped ? line.Shaped->layout.get() : (made = MakeLayout(line.Text, line.Font)).get();
  cairo_set_source_rgb(cr, RedOf(line.Font.Color) / 255.0, GreenOf(line.Font.Color) / 255.0,
                       BlueOf(line.Font.Color) / 255.0);
  cairo_move_to(cr, line.X, line.Y);
  pango_cairo_show_layout(cr, layout);
}

}  // namespace Typesetter
