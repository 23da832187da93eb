#pragma once
// Menu items and pop-up menus.
#include <string>
#include <vector>

#include "platform/forms/Controls.h"

// One item; items nest. An item leaves its parent item when destroyed.
class TMenuItem : public TComponent {
 public:
  explicit TMenuItem(TComponent* owner) : TComponent(owner) {}
  ~TMenuItem() override;
  std::string Caption;
  bool Enabled = true;
  bool Visible = true;
  bool Default = false;
  TNotifyEvent OnClick;

  void Add(TMenuItem* item);
  void Remove(TMenuItem* item);
  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int index) const;
  TMenuItem* Parent() const { return parent_; }
  // The first sub-item with this caption, accelerator marks ("&") ignored.
  TMenuItem* Find(const std::string& caption) const;
  // Performs the item: fires OnClick. (Code may click a disabled item, as the
  // class library allows; the user cannot.)
  void Click();
  // A user chooses the item: only an enabled, visible item responds.
  bool UserChoose();

 private:
  TMenuItem* parent_ = nullptr;
  std::vector<TMenuItem*> items_;
};

// A menu that a control shows on a right click.
class TPopupMenu : public TComponent {
 public:
  explicit TPopupMenu(TComponent* owner) : TComponent(owner), Items(nullptr) {}
  TMenuItem Items;  // the root; its sub-items are the menu
  TNotifyEvent OnPopup;
  void Popup() {
    if (OnPopup) OnPopup(this);
  }
};

// A caption without its accelerator marks: "&Code" gives "Code".
std::string StripHotkey(const std::string& caption);
