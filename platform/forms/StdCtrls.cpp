#include "platform/forms/StdCtrls.h"

#include <algorithm>

#include "platform/canvas/FontFaces.h"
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
  Width = FontFaces::TextWidth(Font, Caption);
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
  std::string text;
  for (const std::string& line : lines_) {
    text += line;
    text += LineBreak;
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
}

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
  for (int i = 0; i < PageCount(); ++i) pages_[static_cast<size_t>(i)]->Visible = i == index;
}

bool TPageControl::UserSelectPage(int index) {
  if (!UserReachable() || index < 0 || index >= PageCount()) return false;
  SetActivePageIndex(index);
  if (OnChange) OnChange(this);
  return true;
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
