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

// Items shown as large icons with captions; one item may be selected.
class TListView : public TControl {
 public:
  explicit TListView(TComponent* owner);
  std::vector<TListItem> Items;
  TImageList* LargeImages = nullptr;
  TFont Font;
  bool BorderStyle = true;
  bool FlatScrollBars = false;
  bool HotTrack = false;
  int ItemIndex = -1;  // the selected item, -1 for none
  TNotifyEvent OnSelectItem;
  // A user selects an item (-1: clicks on empty space); OnSelectItem fires.
  bool UserSelect(int index);
  int IndexOf(const std::string& caption) const;
  // Where the icon of an item lies, in the control's coordinates (icons are
  // arranged in rows from the top).
  TRect ItemRect(int index) const;
  void Paint(TCanvas& canvas, const TRect& bounds) const override;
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
