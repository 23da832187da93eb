#pragma once
// Pictures and drawing: an RGB bitmap with the pen, brush and font
// operations that the forms draw with. Bitmaps are read from BMP (and PNG)
// files and written as PNG; text is drawn with real faces (FontFaces.h), so
// text widths, and layouts built on them, are those of the forms' fonts.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/files/ReplaceFile.h"

// A colour as (red, green, blue) packed into 0x00BBGGRR. Negative values
// (no colour) are drawn as black.
using TColor = std::int32_t;

constexpr TColor RGBColor(int r, int g, int b) {
  return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(TColor c) { return c < 0 ? 0 : c & 0xFF; }
constexpr int GreenOf(TColor c) { return c < 0 ? 0 : (c >> 8) & 0xFF; }
constexpr int BlueOf(TColor c) { return c < 0 ? 0 : (c >> 16) & 0xFF; }

constexpr TColor clNone = -1;
constexpr TColor clBlack = RGBColor(0, 0, 0);
constexpr TColor clWhite = RGBColor(255, 255, 255);
constexpr TColor clSilver = RGBColor(192, 192, 192);
constexpr TColor clGray = RGBColor(128, 128, 128);
constexpr TColor clNavy = RGBColor(0, 0, 128);
constexpr TColor clBlue = RGBColor(0, 0, 255);
constexpr TColor clYellow = RGBColor(255, 255, 0);
constexpr TColor clRed = RGBColor(255, 0, 0);
constexpr TColor clLime = RGBColor(0, 255, 0);
constexpr TColor clBtnFace = RGBColor(212, 208, 200);

struct TPoint {
  int x = 0, y = 0;
};

struct TRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
};

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
};

enum class TBrushStyle { Solid, Clear };

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = TBrushStyle::Solid;
};

struct TFont {
  std::string Name = "MS Sans Serif";  // the forms' font
  int Size = 8;  // points, at 96 pixels per inch
  bool Bold = false;
  TColor Color = clBlack;

  int PixelHeight() const { return (Size * 96 + 36) / 72; }
};

class TBitmap;

// Draws on one bitmap. Coordinates outside the bitmap are clipped.
class TCanvas {
 public:
  explicit TCanvas(TBitmap& bitmap) : bitmap_(bitmap) {}

  TPen Pen;
  TBrush Brush;
  TFont Font;

  TColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor color);

  void MoveTo(int x, int y) { pen_ = {x, y}; }
  // A line from the pen position to (x, y) in the pen's colour and width;
  // the end point itself is not drawn, as with the class library's canvas.
  void LineTo(int x, int y);
  // The outline through the points, closed back to the first.
  void Polygon(const std::vector<TPoint>& points);
  void FillRect(const TRect& rect);  // the brush colour, right and bottom edges excluded
  void FrameRect(const TRect& rect, TColor color);
  // Fills from (x, y) with the brush colour up to pixels of the border colour.
  void FloodFill(int x, int y, TColor border);
  // Text with its top-left corner at (x, y); a solid brush fills the text's
  // box first.
  void TextOut(int x, int y, const std::string& text);
  int TextWidth(const std::string& text) const;
  int TextHeight(const std::string& text) const;
  // Copies the source into the rectangle, scaled to its size.
  void StretchDraw(const TRect& rect, const TBitmap& source);
  // Copies the source unscaled with its top-left corner at (x, y).
  void Draw(int x, int y, const TBitmap& source);

 private:
  int Width() const;
  int Height() const;
  void Dot(int x, int y, int width, TColor color);
  // The rectangle clipped to the bitmap, filled a row at a time.
  void Block(int left, int top, int right, int bottom, TColor color);

  TBitmap& bitmap_;
  TPoint pen_;
  // The pixels a flood fill has reached, all false between fills (a fill
  // clears the runs it set), so that a small fill costs its area only.
  std::vector<bool> seen_;
};

// An RGB picture, 8 bits per channel, top row first. Owns its canvas.
class TBitmap {
 public:
  TBitmap() : canvas_(*this) {}
  TBitmap(int width, int height, TColor fill = clWhite);
  TBitmap(const TBitmap& other);
  TBitmap& operator=(const TBitmap& other);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  void SetSize(int width, int height, TColor fill = clWhite);
  void Clear() { SetSize(0, 0); }

  TColor Pixel(int x, int y) const;  // clNone outside the picture
  void SetPixel(int x, int y, TColor color);
  // The pixels of row y (0 <= y < Height()), three bytes each, red first.
  std::uint8_t* ScanLine(int y) { return rgb_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_) * 3; }
  const std::uint8_t* ScanLine(int y) const {
    return rgb_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_) * 3;
  }

  // Reads a BMP or PNG file; on failure (a file cut short included) the
  // bitmap is left empty and false is returned.
  bool LoadFromFile(const std::string& path);
  // Reads a BMP or PNG picture held in memory; as LoadFromFile otherwise.
  bool LoadFromMemory(const unsigned char* data, std::size_t size);
  // Writes a PNG file whole (platform/files/ReplaceFile.h); an empty
  // picture is not written.
  SaveResult SaveToPngFile(const std::string& path) const;

  TCanvas& Canvas() { return canvas_; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> rgb_;
  TCanvas canvas_;
};
