#pragma once
// Text layout of the printed pages, through Pango: the lines a text breaks
// into within a width, the height of a line, and drawing placed lines on a
// cairo surface (a PDF page or a picture). Measures are in points; the
// layout ignores hinting, so a page breaks the same way in every output.
// Font names of the forms are mapped to installed faces of the same
// metrics ("Arial" and "System" to Liberation Sans).
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/Canvas.h"
#include "platform/report/QuickRep.h"

typedef struct _cairo cairo_t;

namespace Typesetter {

// One line of a broken text, with the layout that broke it when that
// layout draws the line as it stands (a text that stays one line).
struct BrokenLine {
  std::string Text;
  std::shared_ptr<const TQRShapedText> Shaped;
};

// The lines of the UTF-8 text, broken at word boundaries (inside a word
// only when the word alone is wider) to fit the width; width <= 0: broken
// only at line breaks of the text. At least one line.
std::vector<BrokenLine> BreakLines(const std::string& text, const TFont& font, double width);
double LineHeight(const TFont& font);
// Draws the line in the font's colour, in the cairo context's units
// (points), from its kept layout when it has one.
void Draw(cairo_t* cr, const TQRTextLine& line);

}  // namespace Typesetter
