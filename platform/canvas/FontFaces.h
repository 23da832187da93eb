#pragma once
// Text through FreeType with the DejaVu Sans faces (regular and bold). The
// faces are opened on first use; when a face cannot be opened, text has no
// width and draws nothing.
#include <string>

#include "platform/canvas/Canvas.h"

namespace FontFaces {

// Sum of the glyph advances of the text, in pixels.
int TextWidth(const TFont& font, const std::string& text);
// Height of one line of text (ascent + descent), in pixels.
int LineHeight(const TFont& font);
// Draws the text in the font's colour with its line's top-left at (x, y).
void Draw(TBitmap& bitmap, const TFont& font, int x, int y, const std::string& text);
// True when the faces could be opened.
bool Available();

}  // namespace FontFaces
