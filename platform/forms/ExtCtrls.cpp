#include "platform/forms/ExtCtrls.h"

#include <algorithm>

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

bool TListView::UserSelect(int index) {
  if (!UserReachable() || index < -1 || index >= static_cast<int>(Items.size())) return false;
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
  // Large-icon cells of 75 x 70 pixels, as many per row as fit.
  constexpr int cellW = 75, cellH = 70;
  const int perRow = std::max(1, Width / cellW);
  const int x = (index % perRow) * cellW + (std::max(Width, cellW) - perRow * cellW) / (2 * perRow);
  const int y = (index / perRow) * cellH + 2;
  return {x, y, x + cellW, y + cellH};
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
  for (size_t i = 0; i < Items.size(); ++i) {
    TRect cell = ItemRect(static_cast<int>(i));
    if (cell.Bottom > Height) break;  // rows below the view are scrolled out of sight
    cell = {cell.Left + r.Left, cell.Top + r.Top, cell.Right + r.Left, cell.Bottom + r.Top};
    if (static_cast<int>(i) == ItemIndex) {
      canvas.Brush.Color = clNavy;
      canvas.FillRect(cell);
    }
    const TBitmap* icon = LargeImages ? LargeImages->Picture(Items[i].ImageIndex) : nullptr;
    const int ix = cell.Left + (cell.Width() - 32) / 2;
    if (icon) canvas.StretchDraw({ix, cell.Top + 4, ix + 32, cell.Top + 36}, *icon);
    canvas.Font = Font;
    const TRect text{cell.Left, cell.Top + 38, cell.Right, cell.Top + 56};
    canvas.Brush.Style = TBrushStyle::Clear;
    canvas.TextOut(text.Left + (text.Width() - canvas.TextWidth(Items[i].Caption)) / 2,
                   text.Top + (text.Height() - canvas.TextHeight(Items[i].Caption)) / 2, Items[i].Caption);
    canvas.Brush.Style = TBrushStyle::Solid;
  }
}
