#pragma once
// Pictures and lists: images with a picture, paint boxes, image lists and
// list views with large icons.
#include <string>
#include <vector>

#include "platform/canvas/Canvas.h"
#include "platform/forms/Controls.h"

// Shows a picture: at its natural size in the top-left corner, centred
// (Center), or scaled into the control (Stretch, keeping the aspect ratio
// with Proportional). Drawing on Canvas() draws on the picture.
class TImage : public TControl {
 public:
  explicit TImage(TComponent* owner) : TControl(owner) {}
  TBitmap Picture;
  bool Stretch = false;
  bool Center = false;
  bool Proportional = false;
  bool Transparent = false;
  bool IncrementalDisplay = false;
  TCanvas& Canvas() { return Picture.Canvas(); }
  // Where the picture is drawn, in the control's coordinates.
  TRect PictureRect() const;
  void Paint(TCanvas& canvas, const TRect& bounds) const override;
  TControlDescription Describe() const override;
};

// A control that draws nothing of its own (headless, its OnPaint is never
// asked); used for hot spots with hints and drag events.
class TPaintBox : public TControl {
 public:
  explicit TPaintBox(TComponent* owner) : TControl(owner) {}
  TNotifyEvent OnPaint;
  void Paint(TCanvas&, const TRect&) const override {}
  TControlDescription Describe() const override;
};

// Pictures of one size, by index.
class TImageList : public TComponent {
 public:
  explicit TImageList(TComponent* owner) : TComponent(owner) {}
  int Width = 16, Height = 16;
  int Count() const { return static_cast<int>(images_.size()); }
  // Appends the picture, scaled to the list's size; returns its index.
  int Add(const TBitmap& picture);
  // The picture at the index; false (and the output unchanged) when absent.
  bool GetBitmap(int index, TBitmap& out) const;
  const TBitmap* Picture(int index) const;
  void Clear() { images_.clear(); }

 private:
  std::vector<TBitmap> images_;
};

struct TListItem {
  std::string Caption;
  int ImageIndex = -1;
};

// Items shown as large icons with captions, in rows from the top; one item
// may be selected. When the rows do not all fit, a vertical scroll bar
// stands at the right and the rows scroll under it by whole rows.
class TListView : public TControl {
 public:
  explicit TListView(TComponent* owner);
  std::vector<TListItem> Items;
  TImageList* LargeImages = nullptr;
  TFont Font;
  bool BorderStyle = true;
  bool FlatScrollBars = false;  // the bar is drawn as every list draws it
  bool HotTrack = false;
  int ItemIndex = -1;  // the selected item, -1 for none
  int TopRow = 0;      // the row of icons wanted first in view; kept within the rows when shown
  TNotifyEvent OnSelectItem;
  // A user scrolls an item into view and clicks it (-1: clicks on empty
  // space); OnSelectItem fires.
  bool UserSelect(int index);
  int IndexOf(const std::string& caption) const;
  // Scrolls as little as shows the item's row whole.
  void ScrollIntoView(int index);
  // Whether the rows do not all fit, so that a scroll bar stands beside them.
  bool ScrollBarShown() const;
  // The width the icons stand in: the control's, less the scroll bar.
  int ClientWidth() const;
  // The first row in view, TopRow kept within the rows.
  int FirstRow() const;
  // Where the icon of an item lies, in the control's coordinates: above or
  // below the view for an item scrolled out of it.
  TRect ItemRect(int index) const;
  // Where a selected item's highlight lies: its cell, widened to hold its
  // caption whole within the icons' width.
  TRect HighlightRect(int index) const;
  // The width of an item's caption in the list view's font.
  int CaptionWidth(int index) const;
  void Paint(TCanvas& canvas, const TRect& bounds) const override;

 private:
  struct Arrangement {
    int perRow, rows, fit, width;
    bool bar;
  };
  Arrangement Arranged() const;
};

// Shows a PDF document given by its path. Headless, it keeps the path it was
// given and the page it shows (the first, once a document is set).
class TPdf : public TControl {
 public:
  explicit TPdf(TComponent* owner) : TControl(owner) { Color = clWhite; }
  const std::string& Src() const { return src_; }
  void SetSrc(const std::string& path) {
    src_ = path;
    page_ = path.empty() ? 0 : 1;
  }
  int Page() const { return page_; }

 private:
  std::string src_;
  int page_ = 0;
};
