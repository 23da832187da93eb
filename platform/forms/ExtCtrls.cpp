#include "platform/forms/ExtCtrls.h"

#include <algorithm>

#include "platform/canvas/FontFaces.h"
#include "platform/forms/ControlPaint.h"

TRect TImage::PictureRect() const {
  const int w = Picture.Width(), h = Picture.Height();
  if (Stretch && w > 0 && h > 0) {
    if (!Proportional) return {0, 0, Width, Height};
    // The largest size of the picture's aspect that fits; centred or not.
    int sw = Width, sh = static_cast<int>(static_cast<long long>(h) * Width / w);
    if (sh > Height) {
      sh = Height;
      sw = static_cast<int>(static_cast<long long>(w) * Height / h);
    }
    int x = Center ? (Width - sw) / 2 : 0, y = Center ? (Height - sh) / 2 : 0;
    return {x, y, x + sw, y + sh};
  }
  // Centred: the picture's origin is ox = Width/2 - w/2, oy = Height/2 - h/2.
  int x = Center ? Width / 2 - w / 2 : 0, y = Center ? Height / 2 - h / 2 : 0;
  return {x, y, x + w, y + h};
}

int TImageList::Add(const TBitmap& picture) {
  TBitmap scaled(Width, Height);
  scaled.Canvas().StretchDraw({0, 0, Width, Height}, picture);
  images_.push_back(scaled);
  return Count() - 1;
}

bool TImageList::GetBitmap(int index, TBitmap& out) const {
  const TBitmap* p = Picture(index);
  if (!p) return false;
  out = *p;
  return true;
}

const TBitmap* TImageList::Picture(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return &images_[static_cast<size_t>(index)];
}

TListView::TListView(TComponent* owner) : TControl(owner) { Color = clWhite; }

namespace {
// Large-icon cells: the icon above its caption.
constexpr int kCellWidth = 75, kCellHeight = 70, kCellsTop = 2;
// The caption's highlight leaves a pixel's room on either side.
constexpr int kCaptionRoom = 2;
}  // namespace

TListView::Arrangement TListView::Arranged() const {
  const int count = static_cast<int>(Items.size());
  auto arranged = [&](int width, bool bar) {
    const int perRow = std::max(1, width / kCellWidth);
    return Arrangement{perRow, (count + perRow - 1) / perRow, std::max(0, (Height - kCellsTop) / kCellHeight), width,
                       bar};
  };
  const Arrangement plain = arranged(Width, false);
  if (plain.rows <= plain.fit) return plain;
  return arranged(std::max(0, Width - ControlPaint::kScrollBarSize), true);
}

bool TListView::ScrollBarShown() const { return Arranged().bar; }

int TListView::ClientWidth() const { return Arranged().width; }

int TListView::FirstRow() const {
  const Arrangement a = Arranged();
  return std::clamp(TopRow, 0, std::max(0, a.rows - std::max(1, a.fit)));
}

void TListView::ScrollIntoView(int index) {
  if (index < 0 || index >= static_cast<int>(Items.size())) return;
  const Arrangement a = Arranged();
  const int row = index / a.perRow, first = FirstRow(), fit = std::max(1, a.fit);
  TopRow = row < first ? row : row >= first + fit ? row - fit + 1 : first;
}

bool TListView::UserSelect(int index) {
  if (!UserReachable() || index < -1 || index >= static_cast<int>(Items.size())) return false;
  ScrollIntoView(index);
  ItemIndex = index;
  if (OnSelectItem) OnSelectItem(this);
  return true;
}

int TListView::IndexOf(const std::string& caption) const {
  for (size_t i = 0; i < Items.size(); ++i)
    if (Items[i].Caption == caption) return static_cast<int>(i);
  return -1;
}

TRect TListView::ItemRect(int index) const {
  // As many cells per row as fit, the row centred in the icons' width.
  const Arrangement a = Arranged();
  const int x = (index % a.perRow) * kCellWidth + (std::max(a.width, kCellWidth) - a.perRow * kCellWidth) / (2 * a.perRow);
  const int y = (index / a.perRow - FirstRow()) * kCellHeight + kCellsTop;
  return {x, y, x + kCellWidth, y + kCellHeight};
}

TRect TListView::HighlightRect(int index) const {
  const TRect cell = ItemRect(index);
  const int width = std::min(std::max(cell.Width(), CaptionWidth(index) + kCaptionRoom), ClientWidth());
  const int left = std::clamp(cell.Left + (cell.Width() - width) / 2, 0, std::max(0, ClientWidth() - width));
  return {left, cell.Top, left + width, cell.Bottom};
}

int TListView::CaptionWidth(int index) const {
  if (index < 0 || index >= static_cast<int>(Items.size())) return 0;
  return FontFaces::TextWidth(Font, Items[static_cast<size_t>(index)].Caption);
}

void TImage::Paint(TCanvas& canvas, const TRect& r) const {
  if (!Transparent) {
    canvas.Brush.Color = Color;
    canvas.FillRect(r);
  }
  const TRect p = PictureRect();
  canvas.StretchDraw({r.Left + p.Left, r.Top + p.Top, r.Left + p.Right, r.Top + p.Bottom}, Picture);
}

void TListView::Paint(TCanvas& canvas, const TRect& r) const {
  canvas.Brush.Color = Color;
  canvas.FillRect(r);
  const Arrangement a = Arranged();
  const int first = FirstRow() * a.perRow;
  for (int i = first; i < static_cast<int>(Items.size()); ++i) {
    TRect cell = ItemRect(i);
    if (cell.Bottom > Height) break;  // rows below the view are scrolled out of sight
    cell = {cell.Left + r.Left, cell.Top + r.Top, cell.Right + r.Left, cell.Bottom + r.Top};
    // A selected item's caption stands whole in its highlight.
    TRect band = cell;
    if (i == ItemIndex) {
      const TRect h = HighlightRect(i);
      band = {h.Left + r.Left, h.Top + r.Top, h.Right + r.Left, h.Bottom + r.Top};
      canvas.Brush.Color = clNavy;
      canvas.FillRect(band);
    }
    const TListItem& item = Items[static_cast<size_t>(i)];
    const TBitmap* icon = LargeImages ? LargeImages->Picture(item.ImageIndex) : nullptr;
    const int ix = cell.Left + (cell.Width() - 32) / 2;
    if (icon) canvas.StretchDraw({ix, cell.Top + 4, ix + 32, cell.Top + 36}, *icon);
    canvas.Font = Font;
    const TRect text{band.Left, cell.Top + 38, band.Right, cell.Top + 56};
    canvas.Brush.Style = TBrushStyle::Clear;
    canvas.TextOut(text.Left + (text.Width() - canvas.TextWidth(item.Caption)) / 2,
                   text.Top + (text.Height() - canvas.TextHeight(item.Caption)) / 2, item.Caption);
    canvas.Brush.Style = TBrushStyle::Solid;
  }
  if (a.bar)
    ControlPaint::ScrollBar(canvas, {r.Left + a.width, r.Top, r.Right, r.Bottom}, FirstRow(), std::max(1, a.fit), a.rows,
                            ControlPaint::DrawnEnabled(*this));
}
