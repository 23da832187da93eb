#pragma once
// Standard controls beyond the base set: panels, labels, buttons, group
// boxes, multi-line text views and page controls.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas/Canvas.h"
#include "platform/forms/Controls.h"

// Modal results of forms and buttons.
constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;
constexpr int mrYes = 6;
constexpr int mrNo = 7;

class TForm;
// The form a control stands in (through its parents, else its owners).
TForm* GetParentForm(TComponent* component);

class TPanel : public TControl {
 public:
  explicit TPanel(TComponent* owner) : TControl(owner) {}
  std::string Caption;
  bool BevelOuter = true;
  TControlDescription Describe() const override;
};

// A line of text. With AutoSize the label takes the size of its caption in
// its font whenever SetCaption or AdjustSize runs.
class TLabel : public TControl {
 public:
  explicit TLabel(TComponent* owner);
  std::string Caption;
  TFont Font;
  bool Transparent = false;
  bool AutoSize = true;
  void SetCaption(const std::string& caption);
  void AdjustSize();
  void Paint(TCanvas& canvas, const TRect& bounds) const override;
  TControlDescription Describe() const override;
};

// A push button. A click fires OnClick; a button with a modal result then
// hands that result to its form, which ends the form's modal showing.
class TButton : public TControl {
 public:
  explicit TButton(TComponent* owner);
  std::string Caption;
  int ModalResult = mrNone;
  bool Default = false;
  bool Cancel = false;
  bool UserClick() override;
  void Paint(TCanvas& canvas, const TRect& bounds) const override;
  TControlDescription Describe() const override;

 protected:
  // The face with the caption, and the glyph beside it when there is one.
  void PaintFace(TCanvas& canvas, const TRect& bounds, const TBitmap* glyph) const;
};

// A button with a picture.
class TBitBtn : public TButton {
 public:
  explicit TBitBtn(TComponent* owner) : TButton(owner) {}
  TBitmap Glyph;
  void Paint(TCanvas& canvas, const TRect& bounds) const override;
  TControlDescription Describe() const override;
};

class TGroupBox : public TControl {
 public:
  explicit TGroupBox(TComponent* owner) : TControl(owner) {}
  std::string Caption;
  // An etched frame with the caption in its top edge.
  void Paint(TCanvas& canvas, const TRect& bounds) const override;
  TControlDescription Describe() const override;
};

// A list of texts of which one may be selected (-1: none); a user's pick
// fires OnClick. The rows that fit are shown from TopIndex, with a scroll
// bar beside them when not all do, and one below them when ScrollWidth (the
// width the rows take) is more than the list shows.
class TListBox : public TControl {
 public:
  explicit TListBox(TComponent* owner) : TControl(owner) { Color = clWhite; }

  std::vector<std::string> Items;
  int TopIndex = 0;  // the row wanted first in view; kept within the rows when shown
  // The horizontal extent: rows up to this wide scroll into view (0: rows
  // are as wide as the list).
  int ScrollWidth = 0;

  // The selected index; -1 when none is, or the items no longer hold it.
  int ItemIndex() const;
  // From code, no event: out of range selects none; a selected row is
  // scrolled into view.
  void SetItemIndex(int index);
  // Scrolls as little as shows the row whole.
  void ScrollIntoView(int index);
  // Where the item stands, in the control's coordinates: above or below the
  // rows in view for an item scrolled out of them.
  TRect ItemRect(int index) const;
  // Whether the rows do not all fit, so that a scroll bar stands beside them.
  bool ScrollBarShown() const;
  std::string Text() const;      // the selected item's text, or empty
  int IndexOf(const std::string& text) const;
  // Removes one item: a selected item leaves no selection, a selection
  // after it moves up with its item.
  void Delete(int index);
  void ClearItems();

  // A user scrolls an item into view and clicks it: selects it and fires
  // OnClick.
  bool UserSelect(int index);
  // A user double-clicks an item: the first click selects it (OnClick),
  // then OnDblClick fires.
  bool UserDoubleClick(int index);
  TNotifyEvent OnDblClick;

  void Paint(TCanvas& canvas, const TRect& bounds) const override;
  TControlDescription Describe() const override;

 private:
  int itemIndex_ = -1;
};

// Lines of text. Text() joins the lines, each followed by a line break.
class TStrings {
 public:
  static constexpr const char* LineBreak = "\n";

  int Count() const { return static_cast<int>(lines_.size()); }
  const std::string& operator[](int index) const { return lines_[static_cast<size_t>(index)]; }
  void Add(const std::string& line) { lines_.push_back(line); }
  void Add(std::string&& line) { lines_.push_back(std::move(line)); }
  // Makes room for that many lines in all, so that adding them moves none.
  void Reserve(int count) { lines_.reserve(static_cast<std::size_t>(std::max(count, 0))); }
  void Clear() { lines_.clear(); }
  std::string Text() const;
  // Replaces the lines by those of the text (split at "\n", a "\r" before it
  // dropped); a final line break gives no empty last line.
  void SetText(const std::string& text);
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

enum class TScrollStyle { None, Horizontal, Vertical, Both };

// A multi-line text view; the user may type into it unless it is read-only.
// It shows its lines from the first, a tab as blanks up to the next stop of
// eight columns, with a vertical scroll bar when not all lines fit and,
// where ScrollBars gives one, a horizontal bar when the widest line does
// not fit.
class TMemo : public TControl {
 public:
  explicit TMemo(TComponent* owner) : TControl(owner) { Color = clWhite; }
  TStrings Lines;
  TFont Font;
  bool ReadOnly = false;
  bool WordWrap = true;
  TScrollStyle ScrollBars = TScrollStyle::None;
  TNotifyEvent OnChange;
  // A user replaces the text; OnChange follows.
  bool UserSetText(const std::string& text);
  void Paint(TCanvas& canvas, const TRect& bounds) const override;
  TControlDescription Describe() const override;
};

// A text view with formatting in the original; headless, the same as a memo.
class TRichEdit : public TMemo {
 public:
  explicit TRichEdit(TComponent* owner) : TMemo(owner) {}
  bool PlainText = false;
};

class TPageControl;

// One page of a page control; its controls stand on it as children.
class TTabSheet : public TControl {
 public:
  explicit TTabSheet(TComponent* owner) : TControl(owner) {}
  ~TTabSheet() override;
  std::string Caption;
  // Shown only while it is its page control's active page.
  bool ShownInParent() const override;
  TControlDescription Describe() const override;
  TPageControl* PageControl() const { return pageControl_; }
  // Moves the sheet into a page control as its last page (nullptr: none).
  void SetPageControl(TPageControl* control);

 private:
  friend class TPageControl;
  TPageControl* pageControl_ = nullptr;
};

// Pages of which one is shown; the user changes the page by its tab. The
// tabs stand in one row from the first tab in view; when they are wider
// than the control, two scroll buttons stand at the row's right end and the
// active page's tab is always in view.
class TPageControl : public TControl {
 public:
  explicit TPageControl(TComponent* owner) : TControl(owner) {}
  ~TPageControl() override;
  int PageCount() const { return static_cast<int>(pages_.size()); }
  TTabSheet* Pages(int index) const;
  TTabSheet* ActivePage() const { return Pages(activeIndex_); }
  int ActivePageIndex() const { return activeIndex_; }
  // From code, no event: the page becomes active and its tab is scrolled
  // into view.
  void SetActivePageIndex(int index);
  TNotifyEvent OnChange;
  // A user picks a tab: the page becomes active and OnChange fires.
  bool UserSelectPage(int index);

  // The tabs stand in a row above the pages, which fill the rest.
  static constexpr int kTabHeight = 18;
  // The first tab in view.
  int FirstTab() const;
  // Where the tab of a page lies, in the control's coordinates: left of the
  // row for a tab scrolled out before the first, past its end for one after.
  TRect TabRect(int index) const;
  // Whether the tab stands whole in the row.
  bool TabShown(int index) const;
  // The two scroll buttons side by side; empty when all tabs fit.
  TRect ScrollButtons() const;
  TRect ClientRect() const override;
  // Every page fills the client area, shown or not.
  void Realign() override;
  void Paint(TCanvas& canvas, const TRect& bounds) const override;
  TControlDescription Describe() const override;

 private:
  friend class TTabSheet;
  void Remove(TTabSheet* sheet);
  int TabWidth(int index) const;
  // Where the row of tabs ends: before the scroll buttons when they show.
  int TabRowEnd() const;
  std::vector<TTabSheet*> pages_;
  int activeIndex_ = -1;
  int firstTab_ = 0;
};
