#include "platform/canvas/Canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/canvas/FontFaces.h"
#include "testsupport/TempPath.h"

namespace {

// A 24-bit bottom-up BMP file of the given pixels (rows top first).
void WriteBmp(const std::string& path, int w, int h, const std::vector<TColor>& pixels) {
  const int rowBytes = (w * 3 + 3) & ~3;
  const int size = 54 + rowBytes * h;
  std::vector<unsigned char> b(static_cast<size_t>(size), 0);
  auto put32 = [&](int at, int v) {
    for (int i = 0; i < 4; ++i) b[static_cast<size_t>(at + i)] = static_cast<unsigned char>((v >> (8 * i)) & 0xFF);
  };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, size);
  put32(10, 54);
  put32(14, 40);
  put32(18, w);
  put32(22, h);
  b[26] = 1;
  b[28] = 24;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      TColor c = pixels[static_cast<size_t>(y * w + x)];
      size_t at = static_cast<size_t>(54 + (h - 1 - y) * rowBytes + x * 3);
      b[at] = static_cast<unsigned char>(BlueOf(c));
      b[at + 1] = static_cast<unsigned char>(GreenOf(c));
      b[at + 2] = static_cast<unsigned char>(RedOf(c));
    }
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), size);
}

}  // namespace

TEST(Canvas, FloodFillStopsAtTheBorderColourOnly) {
  TBitmap bmp(10, 10, clWhite);
  TCanvas& c = bmp.Canvas();
  c.Pen.Color = clBlack;
  c.Polygon({{2, 2}, {7, 2}, {7, 7}, {2, 7}});
  c.SetPixel(4, 4, clBlue);  // a pixel of another colour inside is filled too
  c.Brush.Color = clRed;
  c.FloodFill(4, 5, clBlack);
  EXPECT_EQ(bmp.Pixel(4, 4), clRed);
  EXPECT_EQ(bmp.Pixel(3, 3), clRed);
  EXPECT_EQ(bmp.Pixel(2, 2), clBlack);
  EXPECT_EQ(bmp.Pixel(0, 0), clWhite);
  EXPECT_EQ(bmp.Pixel(8, 8), clWhite);
  // Starting on the border colour fills nothing.
  c.Brush.Color = clLime;
  c.FloodFill(2, 4, clBlack);
  EXPECT_EQ(bmp.Pixel(3, 4), clRed);
  // Starting outside the picture does nothing and does not crash.
  c.FloodFill(-1, 40, clBlack);
}

TEST(Canvas, LinesExcludeTheirEndPointAndHonourThePenWidth) {
  TBitmap bmp(20, 20, clWhite);
  TCanvas& c = bmp.Canvas();
  c.Pen.Color = clBlue;
  c.MoveTo(1, 1);
  c.LineTo(5, 1);
  EXPECT_EQ(bmp.Pixel(1, 1), clBlue);
  EXPECT_EQ(bmp.Pixel(4, 1), clBlue);
  EXPECT_EQ(bmp.Pixel(5, 1), clWhite);
  c.Pen.Width = 4;
  c.MoveTo(10, 10);
  c.LineTo(10, 15);
  EXPECT_EQ(bmp.Pixel(8, 12), clBlue);
  EXPECT_EQ(bmp.Pixel(11, 12), clBlue);
  EXPECT_EQ(bmp.Pixel(12, 12), clWhite);
  c.LineTo(100, 100);  // clipped, no crash
}

TEST(Canvas, TextHasRealWidthsAndDrawsOnItsBrush) {
  ASSERT_TRUE(FontFaces::Available());
  TBitmap bmp(200, 40, clWhite);
  TCanvas& c = bmp.Canvas();
  c.Font.Size = 10;
  int narrow = c.TextWidth("iii");
  int wide = c.TextWidth("WWW");
  EXPECT_GT(narrow, 0);
  EXPECT_GT(wide, narrow);
  EXPECT_EQ(c.TextWidth(""), 0);
  int regular = c.TextWidth("Pelorin");
  c.Font.Bold = true;
  EXPECT_GT(c.TextWidth("Pelorin"), regular);
  EXPECT_GT(c.TextHeight("x"), 10);
  c.Brush.Color = clBlack;
  c.Font.Color = clWhite;
  c.TextOut(5, 5, "M");
  EXPECT_EQ(bmp.Pixel(5, 5), clBlack);  // the brush box
  bool light = false;
  for (int y = 5; y < 5 + c.TextHeight("M"); ++y)
    for (int x = 5; x < 5 + c.TextWidth("M"); ++x) light = light || GreenOf(bmp.Pixel(x, y)) > 200;
  EXPECT_TRUE(light);
}

// The forms' font has the metrics its layouts were made for: widths of the
// original's 8 and 10 point sizes, bold a pixel wider a character; the code
// view's "System" is fixed-pitch; other names fall back to a sans face.
struct FontCase {
  const char* name;
  int size;
  bool bold;
  const char* text;
  int width;       // -1: only compared below
  int lineHeight;  // -1: not checked
};

TEST(Canvas, FontsHaveTheMetricsOfTheirNames) {
  ASSERT_TRUE(FontFaces::Available());
  const FontCase cases[] = {
      {"MS Sans Serif", 8, false, "Timebase for input capture:", 129, 13},
      {"MS Sans Serif", 8, true, "Timebase for input capture:", 129 + 27, 13},
      {"MS Sans Serif", 10, false, "Timebase for input capture:", 162, 16},
      {"MS Sans Serif", 12, false, "Timebase for input capture:", 193, 20},
  };
  for (const FontCase& c : cases) {
    const TFont font{c.name, c.size, c.bold};
    EXPECT_EQ(FontFaces::TextWidth(font, c.text), c.width) << c.name << " " << c.size << (c.bold ? " bold" : "");
    EXPECT_EQ(FontFaces::LineHeight(font), c.lineHeight) << c.name << " " << c.size;
  }
  const TFont system{"System", 8};
  EXPECT_EQ(FontFaces::TextWidth(system, "iiii"), FontFaces::TextWidth(system, "WWWW"));
  const TFont other{"Tahoma", 8};
  EXPECT_GT(FontFaces::TextWidth(other, "WWWW"), FontFaces::TextWidth(other, "iiii"));
  EXPECT_NE(FontFaces::TextWidth(other, "Timebase for input capture:"), 129);
}

// A bitmap strike draws whole pixels in the font's colour; bold draws each
// one again a pixel to its right.
TEST(Canvas, BitmapFaceDrawsSolidPixelsAndBoldWidensThem) {
  auto inked = [](bool bold) {
    TBitmap bmp(40, 20, clWhite);
    TCanvas& c = bmp.Canvas();
    c.Font.Bold = bold;
    c.Brush.Style = TBrushStyle::Clear;
    c.TextOut(2, 2, "l");
    std::vector<TPoint> dots;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 40; ++x) {
        const TColor p = bmp.Pixel(x, y);
        EXPECT_TRUE(p == clWhite || p == clBlack) << x << "," << y;
        if (p == clBlack) dots.push_back({x, y});
      }
    return dots;
  };
  const std::vector<TPoint> regular = inked(false), bold = inked(true);
  ASSERT_FALSE(regular.empty());
  EXPECT_EQ(bold.size(), 2 * regular.size());  // "l" is one pixel wide
}

TEST(Canvas, ReadsBmpAndRoundTripsPng) {
  const std::string bmpPath = TempPath("canvas.bmp");
  const std::string pngPath = TempPath("canvas.png");
  WriteBmp(bmpPath, 3, 2, {clRed, clLime, clBlue, clBlack, clWhite, RGBColor(254, 255, 255)});
  TBitmap bmp;
  ASSERT_TRUE(bmp.LoadFromFile(bmpPath));
  ASSERT_EQ(bmp.Width(), 3);
  ASSERT_EQ(bmp.Height(), 2);
  EXPECT_EQ(bmp.Pixel(0, 0), clRed);
  EXPECT_EQ(bmp.Pixel(2, 0), clBlue);
  EXPECT_EQ(bmp.Pixel(2, 1), RGBColor(254, 255, 255));
  ASSERT_TRUE(bmp.SaveToPngFile(pngPath));
  TBitmap back;
  ASSERT_TRUE(back.LoadFromFile(pngPath));
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(back.Pixel(x, y), bmp.Pixel(x, y));
  // The same picture read from memory.
  std::ifstream in(pngPath, std::ios::binary);
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  TBitmap fromMemory;
  ASSERT_TRUE(fromMemory.LoadFromMemory(bytes.data(), bytes.size()));
  EXPECT_EQ(fromMemory.Pixel(1, 0), clLime);
  std::remove(bmpPath.c_str());
  std::remove(pngPath.c_str());
}

TEST(Canvas, MissingOrBrokenFilesLeaveAnEmptyBitmap) {
  const std::string junk = TempPath("canvas_junk.bmp");
  std::ofstream(junk) << "BM not really";
  // A bitmap file cut short: its last row is missing.
  const std::string cut = TempPath("canvas_cut.bmp");
  WriteBmp(cut, 3, 2, {clRed, clLime, clBlue, clBlack, clWhite, clRed});
  std::filesystem::resize_file(cut, std::filesystem::file_size(cut) - 12);
  for (const std::string& path : {std::string("/nonexistent/x.bmp"), junk, cut}) {
    TBitmap bmp(4, 4);
    EXPECT_FALSE(bmp.LoadFromFile(path)) << path;
    EXPECT_TRUE(bmp.Empty());
    EXPECT_EQ(bmp.Pixel(0, 0), clNone);
  }
  EXPECT_FALSE(TBitmap().SaveToPngFile(TempPath("empty.png")));
  const unsigned char junkBytes[] = {'B', 'M', 1, 2, 3};
  TBitmap fromJunk(2, 2);
  EXPECT_FALSE(fromJunk.LoadFromMemory(junkBytes, sizeof junkBytes));
  EXPECT_TRUE(fromJunk.Empty());
  EXPECT_FALSE(fromJunk.LoadFromMemory(nullptr, 0));
  std::remove(junk.c_str());
  std::remove(cut.c_str());
}

namespace {

// Per-pixel forms of the operations: the canvas draws a row at a time and
// must give the same pixels, clipping included.
void ReferenceFill(TBitmap& bmp, const TRect& r, TColor colour) {
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) bmp.SetPixel(x, y, colour);
}

void ReferenceFrame(TBitmap& bmp, const TRect& r, TColor colour) {
  for (int x = r.Left; x < r.Right; ++x) {
    bmp.SetPixel(x, r.Top, colour);
    bmp.SetPixel(x, r.Bottom - 1, colour);
  }
  for (int y = r.Top; y < r.Bottom; ++y) {
    bmp.SetPixel(r.Left, y, colour);
    bmp.SetPixel(r.Right - 1, y, colour);
  }
}

void ReferenceStretch(TBitmap& bmp, const TRect& r, const TBitmap& source) {
  for (int y = 0; y < r.Height(); ++y)
    for (int x = 0; x < r.Width(); ++x)
      bmp.SetPixel(r.Left + x, r.Top + y,
                   source.Pixel(x * source.Width() / r.Width(), y * source.Height() / r.Height()));
}

// Bresenham's steps from the start, each a square dot of the pen's width,
// the end point left out.
void ReferenceLine(TBitmap& bmp, int x0, int y0, int x1, int y1, int width, TColor colour) {
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1, dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  const int w = std::max(1, width), from = width <= 1 ? 0 : -(width / 2);
  for (int err = dx + dy; x0 != x1 || y0 != y1;) {
    ReferenceFill(bmp, {x0 + from, y0 + from, x0 + from + w, y0 + from + w}, colour);
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, x0 += sx;
    if (e2 <= dx) err += dx, y0 += sy;
  }
}

// The 4-connected pixels reached from (x, y) that were not of the border
// colour before the fill.
void ReferenceFlood(TBitmap& bmp, int x, int y, TColor border, TColor colour) {
  const TBitmap before = bmp;
  std::vector<bool> seen(static_cast<size_t>(bmp.Width() * bmp.Height()), false);
  std::vector<TPoint> todo{{x, y}};
  while (!todo.empty()) {
    const TPoint p = todo.back();
    todo.pop_back();
    if (before.Pixel(p.x, p.y) == clNone || before.Pixel(p.x, p.y) == border) continue;
    if (seen[static_cast<size_t>(p.y * bmp.Width() + p.x)]) continue;
    seen[static_cast<size_t>(p.y * bmp.Width() + p.x)] = true;
    bmp.SetPixel(p.x, p.y, colour);
    for (TPoint n : {TPoint{p.x + 1, p.y}, TPoint{p.x - 1, p.y}, TPoint{p.x, p.y + 1}, TPoint{p.x, p.y - 1}})
      todo.push_back(n);
  }
}

// A picture whose every pixel differs from its neighbours.
TBitmap Pattern(int w, int h) {
  TBitmap bmp(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) bmp.SetPixel(x, y, RGBColor(x * 37, y * 53, (x * 11 + y * 7) & 0xFF));
  return bmp;
}

::testing::AssertionResult SamePixels(const TBitmap& got, const TBitmap& want) {
  for (int y = 0; y < want.Height(); ++y)
    for (int x = 0; x < want.Width(); ++x)
      if (got.Pixel(x, y) != want.Pixel(x, y))
        return ::testing::AssertionFailure() << "first difference at (" << x << ", " << y << ")";
  return ::testing::AssertionSuccess();
}

}  // namespace

TEST(Canvas, RectanglesAndPicturesMatchThePixelByPixelDrawingWhereverTheyLie) {
  const TBitmap wide = Pattern(7, 5), tall = Pattern(3, 11);
  // Inside, over each edge, over all of it, outside, empty and inverted.
  const TRect rects[] = {{2, 3, 9, 8},   {-3, -2, 4, 5}, {15, 10, 30, 30}, {-5, -5, 40, 40}, {25, 2, 30, 6},
                         {5, 5, 5, 9},   {8, 6, 3, 2},   {0, 0, 20, 16},   {13, 4, 20, 9},   {-4, 12, 3, 20}};
  for (const TRect& r : rects) {
    SCOPED_TRACE(::testing::Message() << "rect " << r.Left << "," << r.Top << "," << r.Right << "," << r.Bottom);
    TBitmap got = Pattern(20, 16), want = Pattern(20, 16);
    got.Canvas().Brush.Color = clRed;
    got.Canvas().FillRect(r);
    ReferenceFill(want, r, clRed);
    EXPECT_TRUE(SamePixels(got, want)) << "FillRect";
    got.Canvas().FrameRect(r, clBlue);
    ReferenceFrame(want, r, clBlue);
    EXPECT_TRUE(SamePixels(got, want)) << "FrameRect";
    for (const TBitmap* source : {&wide, &tall}) {
      got.Canvas().StretchDraw(r, *source);
      ReferenceStretch(want, r, *source);
      EXPECT_TRUE(SamePixels(got, want)) << "StretchDraw of " << source->Width() << " x " << source->Height();
    }
  }
  // Unscaled, partly off the left edge.
  TBitmap got = Pattern(20, 16), want = Pattern(20, 16);
  got.Canvas().Draw(-2, 3, wide);
  ReferenceStretch(want, {-2, 3, 5, 8}, wide);
  EXPECT_TRUE(SamePixels(got, want));
}

TEST(Canvas, LinesMatchThePixelByPixelDrawingInEveryDirectionAndWidth) {
  const TPoint ends[] = {{17, 8}, {3, 8}, {10, 14}, {10, 1}, {16, 12}, {2, 3}, {4, 15}, {-5, 8}, {10, 40}, {25, -3}};
  for (int width : {0, 1, 3, 4})
    for (const TPoint& end : ends) {
      SCOPED_TRACE(::testing::Message() << "to " << end.x << "," << end.y << " width " << width);
      TBitmap got = Pattern(20, 16), want = Pattern(20, 16);
      got.Canvas().Pen = {clYellow, width};
      got.Canvas().MoveTo(10, 8);
      got.Canvas().LineTo(end.x, end.y);
      ReferenceLine(want, 10, 8, end.x, end.y, width, clYellow);
      EXPECT_TRUE(SamePixels(got, want));
    }
}

TEST(Canvas, FloodFillsMatchThePixelByPixelFill) {
  // Black rings with gaps and islands, on a pattern of other colours.
  auto picture = [] {
    TBitmap bmp = Pattern(24, 18);
    TCanvas& c = bmp.Canvas();
    c.Pen.Color = clBlack;
    c.Polygon({{2, 2}, {20, 2}, {20, 15}, {2, 15}});
    c.Polygon({{6, 5}, {12, 5}, {12, 11}, {6, 11}});
    c.Polygon({{14, 4}, {18, 13}, {9, 13}});
    c.SetPixel(20, 8, clWhite);  // a gap out of the big ring
    return bmp;
  };
  struct Case {
    int x, y;
    TColor brush;
  } cases[] = {{4, 4, clRed}, {8, 7, clLime}, {0, 0, clBlue}, {15, 10, clBlack}, {4, 4, RGBColor(4 * 37, 4 * 53, 72)},
               {2, 2, clRed}};
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << "from " << k.x << "," << k.y);
    TBitmap got = picture(), want = picture();
    got.Canvas().Brush.Color = k.brush;
    got.Canvas().FloodFill(k.x, k.y, clBlack);
    ReferenceFlood(want, k.x, k.y, clBlack, k.brush);
    EXPECT_TRUE(SamePixels(got, want));
  }
  // One fill after another on the same canvas, and after a change of size.
  TBitmap got = picture(), want = picture();
  for (const Case& k : cases) {
    got.Canvas().Brush.Color = k.brush;
    got.Canvas().FloodFill(k.x, k.y, clBlack);
    ReferenceFlood(want, k.x, k.y, clBlack, k.brush);
  }
  EXPECT_TRUE(SamePixels(got, want));
  got.SetSize(5, 7, clWhite);
  got.Canvas().Brush.Color = clRed;
  got.Canvas().FloodFill(4, 6, clBlack);
  EXPECT_EQ(got.Pixel(0, 0), clRed);
}

TEST(Canvas, TextCutByTheEdgesDrawsWhatALargerPictureShowsThere) {
  ASSERT_TRUE(FontFaces::Available());
  // The forms' bitmap face emboldened, and a grey face with its own bold.
  for (const char* name : {"MS Sans Serif", "DejaVu Sans"})
    for (bool bold : {false, true}) {
      SCOPED_TRACE(::testing::Message() << name << (bold ? " bold" : ""));
      TFont font;
      font.Name = name;
      font.Bold = bold;
      font.Color = RGBColor(10, 120, 250);
      // The small picture is the part of the large one from (20, 20).
      TBitmap large = Pattern(90, 50), small(24, 9);
      for (int y = 0; y < small.Height(); ++y)
        for (int x = 0; x < small.Width(); ++x) small.SetPixel(x, y, large.Pixel(x + 20, y + 20));
      const TBitmap before = small;
      for (TBitmap* bmp : {&large, &small}) {
        const int shift = bmp == &large ? 20 : 0;
        FontFaces::Draw(*bmp, font, shift - 5, shift - 4, "Wg|jy");
        FontFaces::Draw(*bmp, font, shift + 15, shift + 2, "MW");
      }
      TBitmap part(24, 9);
      for (int y = 0; y < part.Height(); ++y)
        for (int x = 0; x < part.Width(); ++x) part.SetPixel(x, y, large.Pixel(x + 20, y + 20));
      EXPECT_TRUE(SamePixels(small, part));
      EXPECT_FALSE(SamePixels(small, before));
    }
}
