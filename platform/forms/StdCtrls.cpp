#include "platform/forms/StdCtrls.h"

#include <algorithm>
#include <string_view>

#include "platform/canvas/FontFaces.h"
#include "platform/forms/ControlPaint.h"
#include "platform/forms/Forms.h"

TForm* GetParentForm(TComponent* component) {
  if (auto* control = dynamic_cast<TControl*>(component)) {
    for (TControl* c = control; c; c = c->Parent())
      if (auto* form = dynamic_cast<TForm*>(c)) return form;
  }
  for (TComponent* c = component; c; c = c->Owner())
    if (auto* form = dynamic_cast<TForm*>(c)) return form;
  return nullptr;
}

TLabel::TLabel(TComponent* owner) : TControl(owner) {
  Color = clBtnFace;
  AdjustSize();
}

void TLabel::SetCaption(const std::string& caption) {
  Caption = caption;
  AdjustSize();
}

void TLabel::AdjustSize() {
  if (!AutoSize) return;
  Width = FontFaces::TextWidth(Font, ControlPaint::Shown(Caption));
  Height = FontFaces::LineHeight(Font);
}

TButton::TButton(TComponent* owner) : TControl(owner) {
  Width = 75;
  Height = 25;
}

bool TButton::UserClick() {
  if (!UserReachable()) return false;
  if (OnClick) {
    TNotifyEvent handler = OnClick;
    handler(this);
  }
  if (ModalResult != mrNone)
    if (TForm* form = GetParentForm(this)) form->ModalResult = ModalResult;
  return true;
}

std::string TStrings::Text() const {
  const std::string_view lineBreak = LineBreak;
  std::size_t size = 0;
  for (const std::string& line : lines_) size += line.size() + lineBreak.size();
  std::string text;
  text.reserve(size);
  for (const std::string& line : lines_) {
    text += line;
    text += lineBreak;
  }
  return text;
}

void TStrings::SetText(const std::string& text) {
  lines_.clear();
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines_.push_back(line);
    start = end + 1;
  }
}

bool TMemo::UserSetText(const std::string& text) {
  if (!UserReachable() || ReadOnly) return false;
  Lines.SetText(text);
  if (OnChange) OnChange(this);
  return true;
}

int TListBox::ItemIndex() const { return itemIndex_ < static_cast<int>(Items.size()) ? itemIndex_ : -1; }

void TListBox::SetItemIndex(int index) {
  itemIndex_ = (index >= 0 && index < static_cast<int>(Items.size())) ? index : -1;
  if (itemIndex_ >= 0) ScrollIntoView(itemIndex_);
}

namespace {
ControlPaint::RowBox ListRows(const TListBox& list, const TRect& r) {
  return {r, ControlPaint::ListRowHeight(), static_cast<int>(list.Items.size()), list.ScrollWidth};
}
}  // namespace

void TListBox::ScrollIntoView(int index) {
  if (index >= 0 && index < static_cast<int>(Items.size()))
    TopIndex = ListRows(*this, {0, 0, Width, Height}).FirstShowing(index, TopIndex);
}

bool TListBox::ScrollBarShown() const { return ListRows(*this, {0, 0, Width, Height}).vertical; }

TRect TListBox::ItemRect(int index) const { return ListRows(*this, {0, 0, Width, Height}).Row(index, TopIndex); }

std::string TListBox::Text() const {
  const int index = ItemIndex();
  return index >= 0 ? Items[static_cast<size_t>(index)] : std::string();
}

int TListBox::IndexOf(const std::string& text) const {
  auto it = std::find(Items.begin(), Items.end(), text);
  return it == Items.end() ? -1 : static_cast<int>(it - Items.begin());
}

void TListBox::Delete(int index) {
  if (index < 0 || index >= static_cast<int>(Items.size())) return;
  const int selected = ItemIndex();
  Items.erase(Items.begin() + index);
  itemIndex_ = selected == index ? -1 : selected > index ? selected - 1 : selected;
}

void TListBox::ClearItems() {
  Items.clear();
  itemIndex_ = -1;
}

bool TListBox::UserSelect(int index) {
  if (!UserReachable() || index < 0 || index >= static_cast<int>(Items.size())) return false;
  ScrollIntoView(index);
  itemIndex_ = index;
  if (OnClick) OnClick(this);
  return true;
}

bool TListBox::UserDoubleClick(int index) {
  if (!UserSelect(index)) return false;
  if (OnDblClick) OnDblClick(this);
  return true;
}

TTabSheet::~TTabSheet() { SetPageControl(nullptr); }

bool TTabSheet::ShownInParent() const {
  return Visible && (!pageControl_ || pageControl_->ActivePage() == this);
}

void TTabSheet::SetPageControl(TPageControl* control) {
  if (control == pageControl_) return;
  if (pageControl_) pageControl_->Remove(this);
  pageControl_ = control;
  SetParent(control);
  if (control) {
    control->pages_.push_back(this);
    Align = TAlign::Client;
    control->Realign();
    if (control->activeIndex_ < 0) control->SetActivePageIndex(0);
    else Visible = false;
  }
}

TPageControl::~TPageControl() {
  for (TTabSheet* sheet : pages_) sheet->pageControl_ = nullptr;
  pages_.clear();
}

TTabSheet* TPageControl::Pages(int index) const {
  if (index < 0 || index >= PageCount()) return nullptr;
  return pages_[static_cast<size_t>(index)];
}

void TPageControl::SetActivePageIndex(int index) {
  if (index < 0 || index >= PageCount()) return;
  activeIndex_ = index;
  firstTab_ = FirstTab();
  for (int i = 0; i < PageCount(); ++i) pages_[static_cast<size_t>(i)]->Visible = i == index;
}

bool TPageControl::UserSelectPage(int index) {
  if (!UserReachable() || index < 0 || index >= PageCount()) return false;
  SetActivePageIndex(index);
  if (OnChange) OnChange(this);
  return true;
}

void TPageControl::Realign() {
  TControl::Realign();
  const TRect client = ClientRect();
  for (TTabSheet* page : pages_) page->SetBounds(client.Left, client.Top, client.Width(), client.Height());
}

void TPageControl::Remove(TTabSheet* sheet) {
  auto it = std::find(pages_.begin(), pages_.end(), sheet);
  if (it == pages_.end()) return;
  const int removed = static_cast<int>(it - pages_.begin());
  pages_.erase(it);
  if (removed < activeIndex_ || activeIndex_ >= PageCount()) --activeIndex_;
  if (activeIndex_ < 0 && PageCount() > 0) activeIndex_ = 0;
  if (activeIndex_ >= 0) SetActivePageIndex(activeIndex_);
}

// ---- Drawing ----

void TLabel::Paint(TCanvas& canvas, const TRect& r) const {
  if (!Transparent) {
    canvas.Brush.Color = Color;
    canvas.FillRect(r);
  }
  canvas.Font = Font;
  if (!ControlPaint::DrawnEnabled(*this)) canvas.Font.Color = ControlPaint::clGrayText;
  canvas.Brush.Style = TBrushStyle::Clear;
  canvas.TextOut(r.Left, r.Top, ControlPaint::Shown(Caption));
  canvas.Brush.Style = TBrushStyle::Solid;
}

void TButton::PaintFace(TCanvas& canvas, const TRect& r, const TBitmap* glyph) const {
  canvas.Brush.Color = clBtnFace;
  canvas.FillRect(r);
  canvas.FrameRect(r, clGray);
  const TColor ink = ControlPaint::TextColour(*this);
  const std::string caption = ControlPaint::Fit(ControlPaint::Shown(Caption), r.Width() - 4);
  if (!glyph || glyph->Empty()) {
    ControlPaint::TextCentred(canvas, r, caption, ink);
    return;
  }
  // The glyph and the caption side by side, the pair centred.
  canvas.Font = TFont{};
  const int gap = caption.empty() ? 0 : 4;
  const int w = glyph->Width() + gap + canvas.TextWidth(caption);
  const int gx = r.Left + (r.Width() - w) / 2, gy = r.Top + (r.Height() - glyph->Height()) / 2;
  canvas.StretchDraw({gx, gy, gx + glyph->Width(), gy + glyph->Height()}, *glyph);
  ControlPaint::TextMiddle(canvas, r, gx + glyph->Width() + gap, caption, ink);
}

void TButton::Paint(TCanvas& canvas, const TRect& r) const { PaintFace(canvas, r, nullptr); }

void TBitBtn::Paint(TCanvas& canvas, const TRect& r) const { PaintFace(canvas, r, &Glyph); }

void TGroupBox::Paint(TCanvas& canvas, const TRect& r) const {
  canvas.Brush.Color = Color;
  canvas.FillRect(r);
  // An etched frame from the middle of the caption's line down; the caption
  // breaks its top edge.
  canvas.Font = TFont{};
  const int middle = r.Top + canvas.TextHeight("Xg") / 2;
  const TRect frame{r.Left, middle, r.Right, r.Bottom};
  ControlPaint::Edge(canvas, frame, clGray, clWhite);
  ControlPaint::Edge(canvas, {frame.Left + 1, frame.Top + 1, frame.Right - 1, frame.Bottom - 1}, clWhite, clGray);
  const std::string caption = ControlPaint::Fit(ControlPaint::Shown(Caption), r.Width() - 16);
  if (caption.empty()) return;
  canvas.Brush.Color = Color;
  canvas.FillRect({r.Left + 6, r.Top, r.Left + 10 + canvas.TextWidth(caption), r.Top + canvas.TextHeight("Xg")});
  ControlPaint::Text(canvas, r.Left + 8, r.Top, caption, ControlPaint::TextColour(*this));
}

void TListBox::Paint(TCanvas& canvas, const TRect& r) const {
  const bool enabled = ControlPaint::DrawnEnabled(*this);
  ControlPaint::ListBox(canvas, *this, r);
  const ControlPaint::RowBox box = ListRows(*this, r);
  const int count = static_cast<int>(Items.size()), first = box.First(TopIndex);
  for (int i = first; i < count && i < first + box.fit; ++i) {
    const TRect item = ItemRect(i);
    const TRect line{r.Left + item.Left, r.Top + item.Top, r.Left + item.Right, r.Top + item.Bottom};
    const bool selected = i == ItemIndex();
    if (selected) {
      canvas.Brush.Color = enabled ? ControlPaint::clHighlight : clGray;
      canvas.FillRect(line);
    }
    const TColor ink = !enabled ? ControlPaint::clGrayText : selected ? clWhite : clBlack;
    ControlPaint::Text(canvas, line.Left + 2, line.Top, ControlPaint::Fit(Items[static_cast<size_t>(i)], line.Width() - 4),
                       ink);
  }
  box.PaintBars(canvas, first, enabled);
}

namespace {

constexpr size_t kTabColumns = 8;

// The line with each tab replaced by blanks up to the next tab stop.
std::string ExpandTabs(const std::string& line) {
  std::string out;
  for (char c : line) {
    if (c == '\t') out.append(kTabColumns - out.size() % kTabColumns, ' ');
    else out.push_back(c);
  }
  return out;
}

}  // namespace

void TMemo::Paint(TCanvas& canvas, const TRect& r) const {
  ControlPaint::ListBox(canvas, *this, r);
  canvas.Font = Font;
  std::vector<std::string> lines;
  int widest = 0;
  for (const std::string& line : Lines.Lines()) {
    lines.push_back(ExpandTabs(line));
    if (ScrollBars == TScrollStyle::Horizontal || ScrollBars == TScrollStyle::Both)
      widest = std::max(widest, canvas.TextWidth(lines.back()));
  }
  const ControlPaint::RowBox box(r, canvas.TextHeight("Xg"), Lines.Count(), widest);
  canvas.Brush.Style = TBrushStyle::Clear;
  for (int i = 0; i < Lines.Count() && i < box.fit; ++i)
    canvas.TextOut(box.inner.Left, box.inner.Top + i * box.rowHeight,
                   ControlPaint::Fit(lines[static_cast<size_t>(i)], box.inner.Width(), Font));
  canvas.Brush.Style = TBrushStyle::Solid;
  box.PaintBars(canvas, 0, ControlPaint::DrawnEnabled(*this));
}

int TPageControl::TabWidth(int index) const {
  return FontFaces::TextWidth(TFont{}, ControlPaint::Shown(Pages(index)->Caption)) + 12;
}

TRect TPageControl::ScrollButtons() const {
  int right = 2;
  for (int i = 0; i < PageCount(); ++i) right += TabWidth(i);
  if (right <= Width - 2) return {};
  return {Width - 2 - 2 * ControlPaint::kScrollBarSize, 2, Width - 2, kTabHeight};
}

int TPageControl::TabRowEnd() const {
  const TRect buttons = ScrollButtons();
  return buttons.Width() > 0 ? buttons.Left : Width - 2;
}

int TPageControl::FirstTab() const {
  if (ScrollButtons().Width() == 0 || activeIndex_ < 0) return 0;
  // The active page's tab is always in view: the row scrolls back to it,
  // or on until it ends within the row.
  int first = std::clamp(firstTab_, 0, activeIndex_);
  auto activeRight = [&] {
    int right = 2;
    for (int i = first; i <= activeIndex_; ++i) right += TabWidth(i);
    return right;
  };
  while (first < activeIndex_ && activeRight() > TabRowEnd()) ++first;
  return first;
}

TRect TPageControl::TabRect(int index) const {
  // Tabs side by side from the first in view, each as wide as its caption
  // and a margin.
  if (index < 0 || index >= PageCount()) return {};
  const int first = FirstTab();
  int left = 2;
  for (int i = first; i < index; ++i) left += TabWidth(i);
  for (int i = index; i < first; ++i) left -= TabWidth(i);
  return {left, 2, left + TabWidth(index), kTabHeight};
}

bool TPageControl::TabShown(int index) const {
  const int first = FirstTab();
  return index >= first && index < PageCount() && (index == first || TabRect(index).Right <= TabRowEnd());
}

TRect TPageControl::ClientRect() const { return {2, kTabHeight + 2, Width - 2, Height - 2}; }

void TPageControl::Paint(TCanvas& canvas, const TRect& r) const {
  canvas.Brush.Color = Color;
  canvas.FillRect(r);
  const bool enabled = ControlPaint::DrawnEnabled(*this);
  ControlPaint::Raised(canvas, {r.Left, r.Top + kTabHeight, r.Right, r.Bottom});
  auto moved = [&r](const TRect& t) { return TRect{r.Left + t.Left, r.Top + t.Top, r.Left + t.Right, r.Top + t.Bottom}; };
  for (int i = FirstTab(); TabShown(i); ++i) {
    TRect tab = moved(TabRect(i));
    // The active tab stands out: two pixels higher and wider, joined to its page.
    const bool active = i == activeIndex_;
    if (active) tab = {tab.Left - 2, tab.Top - 2, tab.Right + 2, tab.Bottom + 1};
    canvas.Brush.Color = Color;
    canvas.FillRect(tab);
    ControlPaint::Line(canvas, tab.Left, tab.Top, tab.Right - 1, tab.Top, clWhite);
    ControlPaint::Line(canvas, tab.Left, tab.Top, tab.Left, tab.Bottom - 1, clWhite);
    ControlPaint::Line(canvas, tab.Right - 1, tab.Top + 1, tab.Right - 1, tab.Bottom - 1, ControlPaint::clShadow);
    ControlPaint::TextCentred(canvas, tab, ControlPaint::Shown(pages_[static_cast<size_t>(i)]->Caption),
                              enabled ? clBlack : ControlPaint::clGrayText);
  }
  const TRect buttons = ScrollButtons();
  if (buttons.Width() == 0) return;
  const TRect b = moved(buttons);
  const int middle = b.Left + b.Width() / 2;
  ControlPaint::ArrowButton(canvas, {b.Left, b.Top, middle, b.Bottom}, ControlPaint::Arrow::Left,
                            enabled && FirstTab() > 0);
  ControlPaint::ArrowButton(canvas, {middle, b.Top, b.Right, b.Bottom}, ControlPaint::Arrow::Right,
                            enabled && !TabShown(PageCount() - 1));
}
