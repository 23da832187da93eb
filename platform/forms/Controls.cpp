#include "platform/forms/Controls.h"

#include <algorithm>

#include "platform/canvas/FontFaces.h"
#include "platform/forms/ControlPaint.h"
#include "platform/forms/DragDrop.h"
#include "platform/forms/Forms.h"

TComponent::TComponent(TComponent* owner) : owner_(owner) {
  if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
  // Tell the observers first, while this object is still whole.
  std::vector<TFreeNotifiable*> observers;
  observers.swap(observers_);
  for (TFreeNotifiable* o : observers) o->ComponentFreed(this);
  // Destroy owned components, last created first; each removes itself.
  while (!components_.empty()) delete components_.back();
  if (owner_) EraseOnce(owner_->components_, this);
}

TComponent* TComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount()) return nullptr;
  return components_[static_cast<size_t>(index)];
}

TComponent* TComponent::FindComponent(const std::string& name) const {
  for (TComponent* c : components_)
    if (c->Name == name) return c;
  return nullptr;
}

void TComponent::FreeNotification(TFreeNotifiable* observer) {
  if (observer && std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
    observers_.push_back(observer);
}

void TComponent::RemoveFreeNotification(TFreeNotifiable* observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

TControl::~TControl() {
  DragEngine::ControlDestroyed(this);
  SetParent(nullptr);
  while (!controls_.empty()) delete controls_.back();
}

bool TControl::UserClick() {
  if (!UserReachable()) return false;
  if (DragMode == TDragMode::Automatic) {
    if (!DragEngine::BeginDrag(this)) return false;
    DragEngine::EndDrag();
    return true;
  }
  if (OnClick) OnClick(this);
  return true;
}

void TControl::BeginDrag(bool) { DragEngine::BeginDrag(this); }

TControl* TControl::Controls(int index) const {
  if (index < 0 || index >= ControlCount()) return nullptr;
  return controls_[static_cast<size_t>(index)];
}

void TControl::SetParent(TControl* parent) {
  if (parent == parent_) return;
  for (TControl* p = parent; p; p = p->parent_)
    if (p == this) return;  // a control cannot stand inside itself
  if (parent_) EraseOnce(parent_->controls_, this);
  parent_ = parent;
  if (parent_) {
    parent_->controls_.push_back(this);
    if (Align != TAlign::None) parent_->Realign();
  }
}

void TControl::SetBounds(int left, int top, int width, int height) {
  const bool resized = width != Width || height != Height;
  Left = left;
  Top = top;
  Width = width;
  Height = height;
  if (resized) {
    Realign();
    if (OnResize) OnResize(this);
  }
}

void TControl::Realign() {
  const TRect client = ClientRect();
  int left = client.Left, top = client.Top, right = client.Right, bottom = client.Bottom;
  for (TAlign pass : {TAlign::Top, TAlign::Bottom, TAlign::Left, TAlign::Right, TAlign::Client}) {
    // The children are walked in a copy, as a resize may change them; a
    // pass that moves none needs no copy.
    const auto moved = [pass](const TControl* c) { return c->Align == pass && c->Visible; };
    if (std::none_of(controls_.begin(), controls_.end(), moved)) continue;
    for (TControl* c : std::vector<TControl*>(controls_)) {
      if (c->Align != pass || !c->Visible) continue;
      switch (pass) {
        case TAlign::Top:
          c->SetBounds(left, top, right - left, c->Height);
          top += c->Height;
          break;
        case TAlign::Bottom:
          bottom -= c->Height;
          c->SetBounds(left, bottom, right - left, c->Height);
          break;
        case TAlign::Left:
          c->SetBounds(left, top, c->Width, bottom - top);
          left += c->Width;
          break;
        case TAlign::Right:
          right -= c->Width;
          c->SetBounds(right, top, c->Width, bottom - top);
          break;
        case TAlign::Client:
          c->SetBounds(left, top, right - left, bottom - top);
          break;
        case TAlign::None:
          break;
      }
    }
  }
}

TPoint TControl::ScreenOrigin() const {
  TPoint p{Left, Top};
  const TControl* c = parent_;
  if (!c) return p;
  for (; c->parent_; c = c->parent_) {
    p.x += c->Left;
    p.y += c->Top;
  }
  const TPoint frame = c->FrameOffset();  // c is the top-most parent
  return {p.x + frame.x, p.y + frame.y};
}

bool TControl::Showing() const {
  for (const TControl* c = this; c; c = c->parent_)
    if (!c->ShownInParent()) return false;
  return true;
}

bool TControl::UserReachable() const {
  const TControl* top = this;
  for (const TControl* c = this; c; c = c->parent_) {
    if (!c->ShownInParent() || !c->Enabled) return false;
    top = c;
  }
  // While a form is shown modally only that form answers a person.
  const TForm* modal = Screen::ModalForm();
  return !modal || top == modal;
}

int TComboBox::ItemIndex() const { return itemIndex_ < static_cast<int>(Items.size()) ? itemIndex_ : -1; }

void TComboBox::SetItemIndex(int index) {
  itemIndex_ = (index >= 0 && index < static_cast<int>(Items.size())) ? index : -1;
  text_.clear();
}

std::string TComboBox::Text() const {
  const int index = ItemIndex();
  return index >= 0 ? Items[static_cast<size_t>(index)] : text_;
}

void TComboBox::SetText(const std::string& text) {
  itemIndex_ = IndexOf(text);
  text_ = itemIndex_ >= 0 ? std::string() : text;
}

void TComboBox::ClearItems() {
  Items.clear();
  itemIndex_ = -1;
  text_.clear();
}

int TComboBox::IndexOf(const std::string& text) const {
  auto it = std::find(Items.begin(), Items.end(), text);
  return it == Items.end() ? -1 : static_cast<int>(it - Items.begin());
}

bool TComboBox::UserSelect(int index) {
  if (!UserReachable() || index < 0 || index >= static_cast<int>(Items.size())) return false;
  itemIndex_ = index;
  text_.clear();
  if (OnChange) OnChange(this);
  if (OnClick) OnClick(this);
  return true;
}

bool TComboBox::UserKeyPress(char key) {
  if (!UserReachable()) return false;
  if (OnKeyPress) OnKeyPress(this, key);
  if (key == 0) return true;
  for (size_t i = 0; i < Items.size(); ++i) {
    if (!Items[i].empty() && Items[i][0] == key) {
      itemIndex_ = static_cast<int>(i);
      text_.clear();
      if (OnChange) OnChange(this);
      break;
    }
  }
  return true;
}

bool TCheckBox::UserClick() {
  if (!UserReachable()) return false;
  Checked = !Checked;
  if (OnClick) OnClick(this);
  return true;
}

void TRadioButton::SetChecked(bool checked) {
  if (checked) {
    auto uncheck = [this](TComponent* c) {
      auto* other = dynamic_cast<TRadioButton*>(c);
      if (other && other != this && other->Parent() == Parent()) other->Checked = false;
    };
    if (TControl* parent = Parent()) {
      for (int i = 0; i < parent->ControlCount(); ++i) uncheck(parent->Controls(i));
    } else if (TComponent* owner = Owner()) {
      for (int i = 0; i < owner->ComponentCount(); ++i) uncheck(owner->Components(i));
    }
  }
  Checked = checked;
}

bool TRadioButton::UserClick() {
  if (!UserReachable()) return false;
  SetChecked(true);
  if (OnClick) OnClick(this);
  return true;
}

bool TEdit::UserType(const std::string& text) {
  if (!UserReachable() || ReadOnly) return false;
  for (char c : text) {
    char key = c;
    if (OnKeyPress) OnKeyPress(this, key);
    if (key == 0) continue;
    if (MaxLength != 0 && Text.size() >= MaxLength) break;
    Text.push_back(key);
    if (OnChange) OnChange(this);
  }
  return true;
}

bool TEdit::UserSetText(const std::string& text) {
  if (!UserReachable() || ReadOnly) return false;
  if (!Text.empty()) {
    Text.clear();
    if (OnChange) OnChange(this);
  }
  return UserType(text);
}

bool TCheckListBox::Checked(int index) const {
  return index >= 0 && index < Count() && Rows[static_cast<size_t>(index)].checked;
}

void TCheckListBox::SetChecked(int index, bool checked) {
  if (index >= 0 && index < Count()) Rows[static_cast<size_t>(index)].checked = checked;
}

int TCheckListBox::IndexOfKey(const std::string& key) const {
  for (int i = 0; i < Count(); ++i)
    if (Rows[static_cast<size_t>(i)].key == key) return i;
  return -1;
}

namespace {
// The rows of a check list in its box: a row holds the check box's glyph.
ControlPaint::RowBox CheckListRows(const TRect& r, int count) {
  return {r, std::max(ControlPaint::kGlyphSize + 2, FontFaces::LineHeight(TFont{}) + 2), count};
}
}  // namespace

void TCheckListBox::ScrollIntoView(int index) {
  if (index >= 0 && index < Count()) TopIndex = CheckListRows({0, 0, Width, Height}, Count()).FirstShowing(index, TopIndex);
}

bool TCheckListBox::ScrollBarShown() const { return CheckListRows({0, 0, Width, Height}, Count()).vertical; }

TRect TCheckListBox::ItemRect(int index) const {
  return CheckListRows({0, 0, Width, Height}, Count()).Row(index, TopIndex);
}

bool TCheckListBox::UserToggle(int index) {
  if (!UserReachable() || index < 0 || index >= Count() || !Rows[static_cast<size_t>(index)].enabled) return false;
  ScrollIntoView(index);
  Rows[static_cast<size_t>(index)].checked = !Rows[static_cast<size_t>(index)].checked;
  ItemIndex = index;
  if (OnClickCheck) OnClickCheck(this);
  return true;
}

// ---- Drawing ----

void TControl::Paint(TCanvas& canvas, const TRect& r) const {
  canvas.Brush.Color = Color;
  canvas.FillRect(r);
}

void TComboBox::Paint(TCanvas& canvas, const TRect& r) const {
  const bool enabled = ControlPaint::DrawnEnabled(*this);
  canvas.Brush.Color = enabled ? clWhite : clBtnFace;
  canvas.FillRect(r);
  canvas.FrameRect(r, clGray);
  const int button = std::max(0, std::min(17, r.Width() - 4));
  ControlPaint::ArrowButton(canvas, {r.Right - 2 - button, r.Top + 2, r.Right - 2, r.Bottom - 2}, ControlPaint::Arrow::Down,
                            enabled);
  ControlPaint::Text(canvas, r.Left + 3, r.Top + 3, ControlPaint::Fit(Text(), r.Width() - button - 6),
                     ControlPaint::TextColour(*this));
}

namespace {
// A check box or radio button: the glyph at the left, the caption beside it.
void PaintChoice(TCanvas& canvas, const TControl& c, const TRect& r, const std::string& caption, bool checked,
                 void (*glyph)(TCanvas&, int, int, bool, bool)) {
  canvas.Brush.Color = c.Color;
  canvas.FillRect(r);
  const bool enabled = ControlPaint::DrawnEnabled(c);
  glyph(canvas, r.Left, r.Top + (r.Height() - ControlPaint::kGlyphSize) / 2, checked, enabled);
  ControlPaint::TextMiddle(canvas, r, r.Left + ControlPaint::kGlyphSize + 4,
                           ControlPaint::Fit(ControlPaint::Shown(caption), r.Width() - ControlPaint::kGlyphSize - 4),
                           ControlPaint::TextColour(c));
}
}  // namespace

void TCheckBox::Paint(TCanvas& canvas, const TRect& r) const {
  PaintChoice(canvas, *this, r, Caption, Checked, ControlPaint::CheckGlyph);
}

void TRadioButton::Paint(TCanvas& canvas, const TRect& r) const {
  PaintChoice(canvas, *this, r, Caption, Checked, ControlPaint::RadioGlyph);
}

void TEdit::Paint(TCanvas& canvas, const TRect& r) const {
  // Read-only and disabled edits have the face colour; disabled text is grey.
  const bool enabled = ControlPaint::DrawnEnabled(*this);
  canvas.Brush.Color = enabled && !ReadOnly ? clWhite : clBtnFace;
  canvas.FillRect(r);
  canvas.FrameRect(r, clGray);
  ControlPaint::Text(canvas, r.Left + 3, r.Top + 3, ControlPaint::Fit(Text, r.Width() - 5), ControlPaint::TextColour(*this));
}

void TCheckListBox::Paint(TCanvas& canvas, const TRect& r) const {
  const bool enabled = ControlPaint::DrawnEnabled(*this);
  ControlPaint::ListBox(canvas, *this, r);
  const ControlPaint::RowBox box = CheckListRows(r, Count());
  const int first = box.First(TopIndex), rowHeight = box.rowHeight;
  for (int i = first; i < Count() && i < first + box.fit; ++i) {
    const Row& row = Rows[static_cast<size_t>(i)];
    const TRect item = ItemRect(i);
    const TRect line{r.Left + item.Left, r.Top + item.Top, r.Left + item.Right, r.Top + item.Bottom};
    const bool selected = i == ItemIndex;
    if (selected) {
      canvas.Brush.Color = enabled ? ControlPaint::clHighlight : clGray;
      canvas.FillRect({line.Left + ControlPaint::kGlyphSize + 3, line.Top, line.Right, line.Bottom});
    }
    ControlPaint::CheckGlyph(canvas, line.Left + 1, line.Top + (rowHeight - ControlPaint::kGlyphSize) / 2, row.checked,
                             enabled && row.enabled);
    const TColor ink = !enabled || !row.enabled ? ControlPaint::clGrayText : selected ? clWhite : clBlack;
    const int textLeft = line.Left + ControlPaint::kGlyphSize + 5;
    ControlPaint::TextMiddle(canvas, line, textLeft, ControlPaint::Fit(row.text, line.Right - textLeft), ink);
  }
  box.PaintBars(canvas, first, enabled);
}
