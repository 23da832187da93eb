#pragma once
// The pieces that controls draw themselves with: the sunken and raised
// edges of the classic desktop, text in a colour, and the glyphs of check
// boxes, radio buttons and drop-down buttons. A control whose own flag or a
// parent's says disabled is drawn greyed.
#include <string>

#include "platform/canvas/Canvas.h"

class TControl;

namespace ControlPaint {

constexpr TColor clHighlight = clNavy;        // a selected row, the caption bar
constexpr TColor clGrayText = clGray;         // text of a disabled control
constexpr TColor clShadow = clGray;           // the dark side of an edge
constexpr TColor clDarkShadow = RGBColor(64, 64, 64);
constexpr int kGlyphSize = 13;                // check box and radio button glyphs

// Whether the control and every parent are enabled; otherwise it is greyed.
bool DrawnEnabled(const TControl& control);
// The colour of a control's text: black, or grey when it is drawn disabled.
TColor TextColour(const TControl& control);

// A one-pixel line from (x1, y1) to (x2, y2), both ends drawn.
void Line(TCanvas& canvas, int x1, int y1, int x2, int y2, TColor colour);
// Two colours round the rectangle: top and left, bottom and right.
void Edge(TCanvas& canvas, const TRect& r, TColor topLeft, TColor bottomRight);
// The two-pixel sunken edge of edits and lists, and the raised one of buttons.
void Sunken(TCanvas& canvas, const TRect& r);
void Raised(TCanvas& canvas, const TRect& r);

// The text cut at its end to fit the width in the font, as a control clips
// what does not fit.
std::string Fit(const std::string& text, int width, const TFont& font = TFont{});
// A caption as shown: "&&" is one ampersand, a lone "&" marks the access key.
std::string Shown(const std::string& caption);

// Text in the default font, with its top-left at (x, y), over what is there.
void Text(TCanvas& canvas, int x, int y, const std::string& text, TColor colour, bool bold = false);
// Text centred in the rectangle.
void TextCentred(TCanvas& canvas, const TRect& r, const std::string& text, TColor colour);
// Text at x, centred vertically in the rectangle.
void TextMiddle(TCanvas& canvas, const TRect& r, int x, const std::string& text, TColor colour);

// The square of a check box at (x, y), with a tick when checked.
void CheckGlyph(TCanvas& canvas, int x, int y, bool checked, bool enabled);
// The round glyph of a radio button at (x, y), with a dot when checked.
void RadioGlyph(TCanvas& canvas, int x, int y, bool checked, bool enabled);
// The sunken box of a list of rows, on the control's colour (the face
// colour when greyed).
void ListBox(TCanvas& canvas, const TControl& control, const TRect& r);
// The height of a row of text in a list box or tree view.
int ListRowHeight();

enum class Arrow { Up, Down, Left, Right };
// A raised button with an arrow, as a drop-down list and the ends of a
// scroll bar have; the arrow is grey when the button does nothing.
void ArrowButton(TCanvas& canvas, const TRect& r, Arrow arrow, bool enabled);

constexpr int kScrollBarSize = 16;  // width of a vertical bar, height of a horizontal one
constexpr TColor clScrollTrack = RGBColor(234, 232, 228);
// A scroll bar in r, vertical when r is taller than wide: an arrow button
// at each end and, in the track between them, a raised thumb that shows
// which part of the content is in view (`shown` of `total`, from `first`).
void ScrollBar(TCanvas& canvas, const TRect& r, int first, int shown, int total, bool enabled);

// The rows of a list box, check list, tree view or memo as they fit in its
// box: inside the sunken edge, less a vertical scroll bar when the rows do
// not all fit and a horizontal one when the widest row does not.
struct RowBox {
  // The box in bounds with `rows` rows of rowHeight, the widest `widest`
  // pixels wide (0: the box never scrolls sideways).
  RowBox(const TRect& bounds, int height, int count, int widestRow = 0);
  TRect inner;  // where the rows stand
  int rowHeight;
  int rows;
  int widest;
  int fit;  // rows wholly in view
  bool vertical = false;
  bool horizontal = false;
  // The first row shown for a wanted first row: the rows in view are as
  // many as fit, or all.
  int First(int topIndex) const;
  // The first row that shows the row, moving from topIndex as little as
  // scrolling it into view needs.
  int FirstShowing(int index, int topIndex) const;
  // Where the row stands when the wanted first row is topIndex.
  TRect Row(int index, int topIndex) const;
  // The bars, the vertical one's thumb at the first row shown.
  void PaintBars(TCanvas& canvas, int first, bool enabled) const;
};

}  // namespace ControlPaint
