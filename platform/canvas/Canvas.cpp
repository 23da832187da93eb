#include "platform/canvas/Canvas.h"

#include <algorithm>
#include <cstdlib>

#include "platform/canvas/FontFaces.h"

TBitmap::TBitmap(int width, int height, TColor fill) : canvas_(*this) { SetSize(width, height, fill); }

TBitmap::TBitmap(const TBitmap& other)
    : width_(other.width_), height_(other.height_), rgb_(other.rgb_), canvas_(*this) {
  canvas_.Pen = other.canvas_.Pen;
  canvas_.Brush = other.canvas_.Brush;
  canvas_.Font = other.canvas_.Font;
}

TBitmap& TBitmap::operator=(const TBitmap& other) {
  if (this != &other) {
    width_ = other.width_;
    height_ = other.height_;
    rgb_ = other.rgb_;
  }
  return *this;
}

void TBitmap::SetSize(int width, int height, TColor fill) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  rgb_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 3, 0);
  for (size_t i = 0; i < rgb_.size(); i += 3) {
    rgb_[i] = static_cast<std::uint8_t>(RedOf(fill));
    rgb_[i + 1] = static_cast<std::uint8_t>(GreenOf(fill));
    rgb_[i + 2] = static_cast<std::uint8_t>(BlueOf(fill));
  }
}

TColor TBitmap::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return clNone;
  size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 3;
  return RGBColor(rgb_[i], rgb_[i + 1], rgb_[i + 2]);
}

void TBitmap::SetPixel(int x, int y, TColor color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 3;
  rgb_[i] = static_cast<std::uint8_t>(RedOf(color));
  rgb_[i + 1] = static_cast<std::uint8_t>(GreenOf(color));
  rgb_[i + 2] = static_cast<std::uint8_t>(BlueOf(color));
}

int TCanvas::Width() const { return bitmap_.Width(); }
int TCanvas::Height() const { return bitmap_.Height(); }

TColor TCanvas::Pixel(int x, int y) const { return bitmap_.Pixel(x, y); }
void TCanvas::SetPixel(int x, int y, TColor color) { bitmap_.SetPixel(x, y, color); }

void TCanvas::Dot(int x, int y, int width, TColor color) {
  if (width <= 1) {
    bitmap_.SetPixel(x, y, color);
    return;
  }
  int from = -(width / 2);
  for (int dy = from; dy < from + width; ++dy)
    for (int dx = from; dx < from + width; ++dx) bitmap_.SetPixel(x + dx, y + dy, color);
}

void TCanvas::LineTo(int x, int y) {
  int x0 = pen_.x, y0 = pen_.y;
  int dx = std::abs(x - x0), sx = x0 < x ? 1 : -1;
  int dy = -std::abs(y - y0), sy = y0 < y ? 1 : -1;
  int err = dx + dy;
  while (x0 != x || y0 != y) {
    Dot(x0, y0, Pen.Width, Pen.Color);
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
  pen_ = {x, y};
}

void TCanvas::Polygon(const std::vector<TPoint>& points) {
  if (points.empty()) return;
  MoveTo(points[0].x, points[0].y);
  for (size_t i = 1; i < points.size(); ++i) LineTo(points[i].x, points[i].y);
  LineTo(points[0].x, points[0].y);
  Dot(points[0].x, points[0].y, Pen.Width, Pen.Color);
}

void TCanvas::FillRect(const TRect& rect) {
  for (int y = rect.Top; y < rect.Bottom; ++y)
    for (int x = rect.Left; x < rect.Right; ++x) bitmap_.SetPixel(x, y, Brush.Color);
}

void TCanvas::FrameRect(const TRect& rect, TColor color) {
  for (int x = rect.Left; x < rect.Right; ++x) {
    bitmap_.SetPixel(x, rect.Top, color);
    bitmap_.SetPixel(x, rect.Bottom - 1, color);
  }
  for (int y = rect.Top; y < rect.Bottom; ++y) {
    bitmap_.SetPixel(rect.Left, y, color);
    bitmap_.SetPixel(rect.Right - 1, y, color);
  }
}

void TCanvas::FloodFill(int x, int y, TColor border) {
  const int w = Width(), h = Height();
  if (x < 0 || y < 0 || x >= w || y >= h) return;
  const TColor stop = border < 0 ? clBlack : border;
  if (bitmap_.Pixel(x, y) == stop) return;
  std::vector<bool> seen(static_cast<size_t>(w) * static_cast<size_t>(h), false);
  std::vector<TPoint> todo{{x, y}};
  while (!todo.empty()) {
    TPoint p = todo.back();
    todo.pop_back();
    if (p.x < 0 || p.y < 0 || p.x >= w || p.y >= h) continue;
    size_t i = static_cast<size_t>(p.y) * static_cast<size_t>(w) + static_cast<size_t>(p.x);
    if (seen[i] || bitmap_.Pixel(p.x, p.y) == stop) continue;
    seen[i] = true;
    bitmap_.SetPixel(p.x, p.y, Brush.Color);
    todo.push_back({p.x + 1, p.y});
    todo.push_back({p.x - 1, p.y});
    todo.push_back({p.x, p.y + 1});
    todo.push_back({p.x, p.y - 1});
  }
}

int TCanvas::TextWidth(const std::string& text) const { return FontFaces::TextWidth(Font, text); }

int TCanvas::TextHeight(const std::string& text) const { return FontFaces::LineHeight(Font); }

void TCanvas::TextOut(int x, int y, const std::string& text) {
  if (Brush.Style == TBrushStyle::Solid)
    FillRect({x, y, x + TextWidth(text), y + TextHeight(text)});
  FontFaces::Draw(bitmap_, Font, x, y, text);
  pen_ = {x + TextWidth(text), y};
}

void TCanvas::StretchDraw(const TRect& rect, const TBitmap& source) {
  if (source.Empty() || rect.Width() <= 0 || rect.Height() <= 0) return;
  for (int y = 0; y < rect.Height(); ++y) {
    int sy = static_cast<int>(static_cast<long long>(y) * source.Height() / rect.Height());
    for (int x = 0; x < rect.Width(); ++x) {
      int sx = static_cast<int>(static_cast<long long>(x) * source.Width() / rect.Width());
      bitmap_.SetPixel(rect.Left + x, rect.Top + y, source.Pixel(sx, sy));
    }
  }
}
