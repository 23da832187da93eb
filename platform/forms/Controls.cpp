#include "platform/forms/Controls.h"

#include <algorithm>

#include "platform/forms/DragDrop.h"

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
  if (owner_) {
    auto& siblings = owner_->components_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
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
  if (parent_) {
    auto& siblings = parent_->controls_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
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
  int left = 0, top = 0, right = Width, bottom = Height;
  for (TAlign pass : {TAlign::Top, TAlign::Bottom, TAlign::Left, TAlign::Right, TAlign::Client}) {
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
  for (const TControl* c = parent_; c && c->parent_; c = c->parent_) {
    p.x += c->Left;
    p.y += c->Top;
  }
  return p;
}

bool TControl::Showing() const {
  for (const TControl* c = this; c; c = c->parent_)
    if (!c->ShownInParent()) return false;
  return true;
}

bool TControl::UserReachable() const {
  for (const TControl* c = this; c; c = c->parent_)
    if (!c->ShownInParent() || !c->Enabled) return false;
  return true;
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

bool TCheckListBox::UserToggle(int index) {
  if (!UserReachable() || index < 0 || index >= Count() || !Rows[static_cast<size_t>(index)].enabled) return false;
  Rows[static_cast<size_t>(index)].checked = !Rows[static_cast<size_t>(index)].checked;
  ItemIndex = index;
  if (OnClickCheck) OnClickCheck(this);
  return true;
}
