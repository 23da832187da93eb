#include "platform/forms/ControlPaint.h"

#include <algorithm>

#include "platform/canvas/FontFaces.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Menus.h"

namespace ControlPaint {

bool DrawnEnabled(const TControl& control) {
  for (const TControl* c = &control; c; c = c->Parent())
    if (!c->Enabled) return false;
  return true;
}

TColor TextColour(const TControl& control) { return DrawnEnabled(control) ? clBlack : clGrayText; }

std::string Fit(const std::string& text, int width, const TFont& font) {
  std::string fitted = text;
  while (!fitted.empty() && FontFaces::TextWidth(font, fitted) > width) {
    // Drop the last character whole, with the continuation bytes of UTF-8.
    while (!fitted.empty() && (static_cast<unsigned char>(fitted.back()) & 0xC0) == 0x80) fitted.pop_back();
    if (!fitted.empty()) fitted.pop_back();
  }
  return fitted;
}

std::string Shown(const std::string& caption) { return StripHotkey(caption); }

void Line(TCanvas& canvas, int x1, int y1, int x2, int y2, TColor colour) {
  canvas.Pen.Color = colour;
  canvas.Pen.Width = 1;
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
  canvas.SetPixel(x2, y2, colour);
}

void Edge(TCanvas& canvas, const TRect& r, TColor topLeft, TColor bottomRight) {
  if (r.Width() <= 0 || r.Height() <= 0) return;
  const int right = r.Right - 1, bottom = r.Bottom - 1;
  Line(canvas, r.Left, r.Top, right, r.Top, topLeft);
  Line(canvas, r.Left, r.Top, r.Left, bottom, topLeft);
  Line(canvas, r.Left, bottom, right, bottom, bottomRight);
  Line(canvas, right, r.Top, right, bottom, bottomRight);
}

void Sunken(TCanvas& canvas, const TRect& r) {
  Edge(canvas, r, clShadow, clWhite);
  Edge(canvas, {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}, clDarkShadow, clBtnFace);
}

void Raised(TCanvas& canvas, const TRect& r) {
  Edge(canvas, r, clWhite, clDarkShadow);
  Edge(canvas, {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}, clBtnFace, clShadow);
}

void Text(TCanvas& canvas, int x, int y, const std::string& text, TColor colour, bool bold) {
  canvas.Font = TFont{};
  canvas.Font.Color = colour;
  canvas.Font.Bold = bold;
  canvas.Brush.Style = TBrushStyle::Clear;
  canvas.TextOut(x, y, text);
  canvas.Brush.Style = TBrushStyle::Solid;
}

void TextCentred(TCanvas& canvas, const TRect& r, const std::string& text, TColor colour) {
  canvas.Font = TFont{};
  Text(canvas, r.Left + (r.Width() - canvas.TextWidth(text)) / 2, r.Top + (r.Height() - canvas.TextHeight(text)) / 2,
       text, colour);
}

void TextMiddle(TCanvas& canvas, const TRect& r, int x, const std::string& text, TColor colour) {
  canvas.Font = TFont{};
  Text(canvas, x, r.Top + (r.Height() - canvas.TextHeight(text)) / 2, text, colour);
}

void CheckGlyph(TCanvas& canvas, int x, int y, bool checked, bool enabled) {
  const TRect box{x, y, x + kGlyphSize, y + kGlyphSize};
  canvas.Brush.Style = TBrushStyle::Solid;
  canvas.Brush.Color = enabled ? clWhite : clBtnFace;
  canvas.FillRect(box);
  Sunken(canvas, box);
  if (!checked) return;
  // A tick three pixels thick: down from (3, 5) to (5, 7), up to (9, 3).
  const TColor ink = enabled ? clBlack : clGrayText;
  for (int i = 0; i < 7; ++i) {
    const int cx = x + 3 + i;
    const int cy = y + (i <= 2 ? 5 + i : 9 - i);
    Line(canvas, cx, cy, cx, cy + 2, ink);
  }
}

void RadioGlyph(TCanvas& canvas, int x, int y, bool checked, bool enabled) {
  // Pixels by their distance from the centre: the dark ring, the face,
  // and the dot.
  const double c = (kGlyphSize - 1) / 2.0;
  for (int py = 0; py < kGlyphSize; ++py) {
    for (int px = 0; px < kGlyphSize; ++px) {
      const double dx = px - c, dy = py - c, d2 = dx * dx + dy * dy;
      if (d2 > 6.5 * 6.5) continue;
      TColor colour = d2 > 5.0 * 5.0 ? (dx + dy < 0 ? clShadow : clWhite) : (enabled ? clWhite : clBtnFace);
      if (checked && d2 <= 2.3 * 2.3) colour = enabled ? clBlack : clGrayText;
      canvas.SetPixel(x + px, y + py, colour);
    }
  }
}

void ListBox(TCanvas& canvas, const TControl& control, const TRect& r) {
  canvas.Brush.Style = TBrushStyle::Solid;
  canvas.Brush.Color = DrawnEnabled(control) ? control.Color : clBtnFace;
  canvas.FillRect(r);
  Sunken(canvas, r);
}

int ListRowHeight() { return FontFaces::LineHeight(TFont{}) + 1; }

void ArrowButton(TCanvas& canvas, const TRect& r, Arrow arrow, bool enabled) {
  canvas.Brush.Style = TBrushStyle::Solid;
  canvas.Brush.Color = clBtnFace;
  canvas.FillRect(r);
  Raised(canvas, r);
  // A triangle of rows 7, 5, 3 and 1 pixels wide, pointing the arrow's way.
  const TColor ink = enabled ? clBlack : clGrayText;
  const int cx = r.Left + r.Width() / 2, cy = r.Top + r.Height() / 2;
  const int top = r.Top + (r.Height() - 4) / 2, left = r.Left + (r.Width() - 4) / 2;
  for (int row = 0; row < 4; ++row) {
    switch (arrow) {
      case Arrow::Down: Line(canvas, cx - 3 + row, top + row, cx + 3 - row, top + row, ink); break;
      case Arrow::Up: Line(canvas, cx - 3 + row, top + 3 - row, cx + 3 - row, top + 3 - row, ink); break;
      case Arrow::Right: Line(canvas, left + row, cy - 3 + row, left + row, cy + 3 - row, ink); break;
      case Arrow::Left: Line(canvas, left + 3 - row, cy - 3 + row, left + 3 - row, cy + 3 - row, ink); break;
    }
  }
}

void ScrollBar(TCanvas& canvas, const TRect& r, int first, int shown, int total, bool enabled) {
  const bool vertical = r.Height() > r.Width();
  const int length = vertical ? r.Height() : r.Width();
  const int button = std::min(vertical ? r.Width() : r.Height(), length / 2);
  const int start = (vertical ? r.Top : r.Left) + button, end = (vertical ? r.Bottom : r.Right) - button;
  // The part of r from a to b along the bar.
  auto along = [&](int a, int b) { return vertical ? TRect{r.Left, a, r.Right, b} : TRect{a, r.Top, b, r.Bottom}; };
  const bool scrolls = enabled && total > shown;
  const int last = std::max(0, total - shown);
  ArrowButton(canvas, along(start - button, start), vertical ? Arrow::Up : Arrow::Left, scrolls && first > 0);
  ArrowButton(canvas, along(end, end + button), vertical ? Arrow::Down : Arrow::Right, scrolls && first < last);
  canvas.Brush.Color = clScrollTrack;
  canvas.FillRect(along(start, end));
  const int track = end - start;
  if (!scrolls || track < 8) return;
  const int thumb = std::clamp(track * shown / total, 8, track);
  const int at = start + (track - thumb) * std::clamp(first, 0, last) / std::max(1, last);
  const TRect face = along(at, at + thumb);
  canvas.Brush.Color = clBtnFace;
  canvas.FillRect(face);
  Raised(canvas, face);
}

RowBox::RowBox(const TRect& bounds, int height, int count, int widestRow)
    : inner{bounds.Left + 2, bounds.Top + 2, bounds.Right - 2, bounds.Bottom - 2},
      rowHeight(std::max(1, height)),
      rows(count),
      widest(widestRow) {
  // A bar narrows the room the other direction has, so each is decided
  // again once the other shows.
  for (int pass = 0; pass < 2; ++pass) {
    horizontal = horizontal || widest > inner.Width();
    if (horizontal) inner.Bottom = bounds.Bottom - 2 - kScrollBarSize;
    vertical = vertical || rows * rowHeight > inner.Height();
    if (vertical) inner.Right = bounds.Right - 2 - kScrollBarSize;
  }
  fit = std::max(0, inner.Height() / rowHeight);
}

int RowBox::First(int topIndex) const { return std::clamp(topIndex, 0, std::max(0, rows - std::max(1, fit))); }

int RowBox::FirstShowing(int index, int topIndex) const {
  const int first = First(topIndex);
  if (index < first) return First(index);
  if (index >= first + std::max(1, fit)) return First(index - std::max(1, fit) + 1);
  return first;
}

TRect RowBox::Row(int index, int topIndex) const {
  const int top = inner.Top + (index - First(topIndex)) * rowHeight;
  return {inner.Left, top, inner.Right, top + rowHeight};
}

void RowBox::PaintBars(TCanvas& canvas, int first, bool enabled) const {
  if (vertical)
    ScrollBar(canvas, {inner.Right, inner.Top, inner.Right + kScrollBarSize, inner.Bottom}, first, fit, rows, enabled);
  if (horizontal)
    ScrollBar(canvas, {inner.Left, inner.Bottom, inner.Right, inner.Bottom + kScrollBarSize}, 0, inner.Width(), widest,
              enabled);
  if (vertical && horizontal) {
    // The square where the bars meet.
    canvas.Brush.Color = clBtnFace;
    canvas.FillRect({inner.Right, inner.Bottom, inner.Right + kScrollBarSize, inner.Bottom + kScrollBarSize});
  }
}

}  // namespace ControlPaint
