#pragma once
// Text through FreeType. A font's name picks its face: "MS Sans Serif", the
// forms' font, is the metric-compatible bitmap face of fonts-wine (strikes
// of 13, 16 and 20 pixels: the 8, 10 and 12 point sizes, 11, 13 and 16
// pixels high), bold made by the platform as it emboldens a bitmap face;
// "System", the fixed-pitch font of the code view, is DejaVu Sans Mono; any
// other name is DejaVu Sans. The faces are opened on first use; when a face
// cannot be opened, text in it has no width and draws nothing.
#include <string>

#include "platform/canvas/Canvas.h"

namespace FontFaces {

// Sum of the glyph advances of the text, in pixels.
int TextWidth(const TFont& font, const std::string& text);
// Height of one line of text (ascent + descent), in pixels.
int LineHeight(const TFont& font);
// Draws the text in the font's colour with its line's top-left at (x, y).
void Draw(TBitmap& bitmap, const TFont& font, int x, int y, const std::string& text);
// True when every face could be opened.
bool Available();

}  // namespace FontFaces
