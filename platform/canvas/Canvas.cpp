#include "platform/canvas/Canvas.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/canvas/FontFaces.h"

namespace {

// Sets `count` pixels from `pixels` on to the colour: the first one, then
// copies of what is done, doubling.
void FillPixels(std::uint8_t* pixels, size_t count, TColor color) {
  if (count == 0) return;
  pixels[0] = static_cast<std::uint8_t>(RedOf(color));
  pixels[1] = static_cast<std::uint8_t>(GreenOf(color));
  pixels[2] = static_cast<std::uint8_t>(BlueOf(color));
  const size_t total = count * 3;
  for (size_t done = 3; done < total;) {
    const size_t n = std::min(done, total - done);
    std::memcpy(pixels + done, pixels, n);
    done += n;
  }
}

bool SameColour(const std::uint8_t* pixel, const std::uint8_t* colour) {
  return pixel[0] == colour[0] && pixel[1] == colour[1] && pixel[2] == colour[2];
}

}  // namespace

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
  const size_t pixels = static_cast<size_t>(width_) * static_cast<size_t>(height_);
  rgb_.resize(pixels * 3);
  FillPixels(rgb_.data(), pixels, fill);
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

void TCanvas::Block(int left, int top, int right, int bottom, TColor color) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, Width());
  bottom = std::min(bottom, Height());
  if (left >= right || top >= bottom) return;
  const size_t bytes = static_cast<size_t>(right - left) * 3;
  std::uint8_t* first = bitmap_.ScanLine(top) + static_cast<size_t>(left) * 3;
  FillPixels(first, static_cast<size_t>(right - left), color);
  for (int y = top + 1; y < bottom; ++y) std::memcpy(bitmap_.ScanLine(y) + static_cast<size_t>(left) * 3, first, bytes);
}

void TCanvas::Dot(int x, int y, int width, TColor color) {
  if (width <= 1) {
    bitmap_.SetPixel(x, y, color);
    return;
  }
  const int from = -(width / 2);
  Block(x + from, y + from, x + from + width, y + from + width, color);
}

void TCanvas::LineTo(int x, int y) {
  int x0 = pen_.x, y0 = pen_.y;
  if ((x0 == x) != (y0 == y)) {
    // Level or upright: the pen's dots from the start up to the end point
    // (excluded) make one rectangle.
    const int w = std::max(1, Pen.Width), from = -(w / 2);
    const int x1 = x0 == x ? x0 : (x0 < x ? x - 1 : x + 1), y1 = y0 == y ? y0 : (y0 < y ? y - 1 : y + 1);
    Block(std::min(x0, x1) + from, std::min(y0, y1) + from, std::max(x0, x1) + from + w, std::max(y0, y1) + from + w,
          Pen.Color);
    pen_ = {x, y};
    return;
  }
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

void TCanvas::FillRect(const TRect& rect) { Block(rect.Left, rect.Top, rect.Right, rect.Bottom, Brush.Color); }

void TCanvas::FrameRect(const TRect& rect, TColor color) {
  Block(rect.Left, rect.Top, rect.Right, rect.Top + 1, color);
  Block(rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom, color);
  for (int y = rect.Top; y < rect.Bottom; ++y) {
    bitmap_.SetPixel(rect.Left, y, color);
    bitmap_.SetPixel(rect.Right - 1, y, color);
  }
}

void TCanvas::FloodFill(int x, int y, TColor border) {
  const int w = Width(), h = Height();
  if (x < 0 || y < 0 || x >= w || y >= h) return;
  const TColor stopColour = border < 0 ? clBlack : border;
  const std::uint8_t stop[3] = {static_cast<std::uint8_t>(RedOf(stopColour)),
                                static_cast<std::uint8_t>(GreenOf(stopColour)),
                                static_cast<std::uint8_t>(BlueOf(stopColour))};
  // A border beyond the colours of a pixel stops nothing.
  const bool stops = stopColour <= 0xFFFFFF;
  // A pixel is filled once, when first reached; whether it stops the fill is
  // judged by its colour before the fill, so a brush of the border colour
  // fills the same pixels.
  const size_t area = static_cast<size_t>(w) * static_cast<size_t>(h);
  if (seen_.size() != area) seen_.assign(area, false);
  std::vector<std::pair<size_t, size_t>> runs;  // the filled runs, as ranges of seen_
  auto open = [&](int px, int py) {
    return !seen_[static_cast<size_t>(py) * static_cast<size_t>(w) + static_cast<size_t>(px)] &&
           !(stops && SameColour(bitmap_.ScanLine(py) + static_cast<size_t>(px) * 3, stop));
  };
  // Runs of a row: each seed is widened to the whole run it lies in, the
  // run filled, and the runs above and below it seeded.
  std::vector<TPoint> todo{{x, y}};
  while (!todo.empty()) {
    const TPoint p = todo.back();
    todo.pop_back();
    if (!open(p.x, p.y)) continue;
    int left = p.x, right = p.x + 1;
    while (left > 0 && open(left - 1, p.y)) --left;
    while (right < w && open(right, p.y)) ++right;
    const size_t rowStart = static_cast<size_t>(p.y) * static_cast<size_t>(w);
    runs.emplace_back(rowStart + static_cast<size_t>(left), rowStart + static_cast<size_t>(right));
    std::fill(seen_.begin() + static_cast<std::ptrdiff_t>(runs.back().first),
              seen_.begin() + static_cast<std::ptrdiff_t>(runs.back().second), true);
    FillPixels(bitmap_.ScanLine(p.y) + static_cast<size_t>(left) * 3, static_cast<size_t>(right - left), Brush.Color);
    for (int ny : {p.y - 1, p.y + 1}) {
      if (ny < 0 || ny >= h) continue;
      for (int nx = left; nx < right; ++nx)
        if (open(nx, ny) && (nx == left || !open(nx - 1, ny))) todo.push_back({nx, ny});
    }
  }
  for (const auto& [from, to] : runs)
    std::fill(seen_.begin() + static_cast<std::ptrdiff_t>(from), seen_.begin() + static_cast<std::ptrdiff_t>(to),
              false);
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
  // The part of the rectangle on the bitmap, and for each of its columns
  // the byte of the source row it shows.
  const int firstX = std::max(0, -rect.Left), endX = std::min(rect.Width(), Width() - rect.Left);
  const int firstY = std::max(0, -rect.Top), endY = std::min(rect.Height(), Height() - rect.Top);
  if (firstX >= endX || firstY >= endY) return;
  std::vector<size_t> from(static_cast<size_t>(endX - firstX));
  for (int x = firstX; x < endX; ++x)
    from[static_cast<size_t>(x - firstX)] =
        static_cast<size_t>(static_cast<long long>(x) * source.Width() / rect.Width()) * 3;
  const bool sameWidth = rect.Width() == source.Width();
  for (int y = firstY; y < endY; ++y) {
    const int sy = static_cast<int>(static_cast<long long>(y) * source.Height() / rect.Height());
    const std::uint8_t* in = source.ScanLine(sy);
    std::uint8_t* out = bitmap_.ScanLine(rect.Top + y) + static_cast<size_t>(rect.Left + firstX) * 3;
    if (sameWidth) {
      std::memmove(out, in + from[0], from.size() * 3);
      continue;
    }
    for (size_t i : from) {
      out[0] = in[i];
      out[1] = in[i + 1];
      out[2] = in[i + 2];
      out += 3;
    }
  }
}

void TCanvas::Draw(int x, int y, const TBitmap& source) {
  StretchDraw({x, y, x + source.Width(), y + source.Height()}, source);
}
