#pragma once
// Headless controls: objects with the properties and events that the forms
// use, so that every form runs and can be driven without a window system.
// Events are assignable handlers. Changing a property from code fires no
// event; the User* operations act as a person would and fire the events a
// real control fires.
#include <functional>
#include <string>
#include <vector>

class TObject {
 public:
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* sender)>;
using TKeyPressEvent = std::function<void(TObject* sender, char& key)>;

class TComponent;

// Told when a component it watches is destroyed, so that it drops its
// pointer before the component is gone.
class TFreeNotifiable {
 public:
  virtual ~TFreeNotifiable() = default;
  virtual void ComponentFreed(TComponent* component) = 0;
};

// A named object owned by another component: the owner destroys the
// components it owns, and finds them by name.
class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  std::string Name;
  int Tag = 0;

  TComponent* Owner() const { return owner_; }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const;
  // The owned component with this exact name, or nullptr.
  TComponent* FindComponent(const std::string& name) const;

  // Registers an observer told when this component is destroyed.
  void FreeNotification(TFreeNotifiable* observer);
  void RemoveFreeNotification(TFreeNotifiable* observer);

 private:
  TComponent* owner_;
  std::vector<TComponent*> components_;
  std::vector<TFreeNotifiable*> observers_;
};

// A visible control: position and size, flags, caption text and a click.
class TControl : public TComponent {
 public:
  explicit TControl(TComponent* owner) : TComponent(owner) {}

  bool Enabled = true;
  bool Visible = true;
  std::string Hint;
  bool ShowHint = false;
  int Left = 0, Top = 0, Width = 0, Height = 0;
  TNotifyEvent OnClick;

  // A user's click: fires OnClick when the control is enabled and visible.
  // Returns whether the click reached the control.
  virtual bool UserClick();

 protected:
  bool Usable() const { return Enabled && Visible; }
};

// A drop-down list of texts with a selected index (-1: none).
class TComboBox : public TControl {
 public:
  explicit TComboBox(TComponent* owner) : TControl(owner) {}

  std::vector<std::string> Items;
  TNotifyEvent OnChange;
  TKeyPressEvent OnKeyPress;

  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);  // from code: no event; out-of-range selects none
  std::string Text() const;      // the selected item's text, or empty
  int IndexOf(const std::string& text) const;

  // A user picks an item: selects it and fires OnChange then OnClick.
  bool UserSelect(int index);
  // A user types a character: OnKeyPress may change or swallow it (set to 0).
  // A character that survives selects the first item that starts with it.
  bool UserKeyPress(char key);

 private:
  int itemIndex_ = -1;
};

// A box with a checked state and a caption.
class TCheckBox : public TControl {
 public:
  explicit TCheckBox(TComponent* owner) : TControl(owner) {}

  std::string Caption;
  bool Checked = false;

  // A user's click toggles Checked and fires OnClick.
  bool UserClick() override;
};

// One of a group of exclusive choices.
class TRadioButton : public TControl {
 public:
  explicit TRadioButton(TComponent* owner) : TControl(owner) {}

  std::string Caption;
  bool Checked = false;

  // A user's click checks this button, unchecks the others of the same
  // owner and fires OnClick.
  bool UserClick() override;
};

// A one-line text box.
class TEdit : public TControl {
 public:
  explicit TEdit(TComponent* owner) : TControl(owner) {}

  std::string Text;
  bool ReadOnly = false;
  TNotifyEvent OnChange;
  TKeyPressEvent OnKeyPress;

  // A user types text: each character passes OnKeyPress (which may set it
  // to 0 to swallow it) and is appended; OnChange follows each change.
  bool UserType(const std::string& text);
  // A user replaces the whole text (select all, type): clears, then types.
  bool UserSetText(const std::string& text);
};

// A list of rows, each with a text and a check box.
class TCheckListBox : public TControl {
 public:
  explicit TCheckListBox(TComponent* owner) : TControl(owner) {}

  struct Row {
    std::string text;
    bool checked = false;
    bool enabled = true;
  };
  std::vector<Row> Rows;
  int ItemIndex = -1;
  TNotifyEvent OnClickCheck;

  int Count() const { return static_cast<int>(Rows.size()); }
  void AddItem(const std::string& text) { Rows.push_back(Row{text}); }
  bool Checked(int index) const;
  void SetChecked(int index, bool checked);  // from code: no event

  // A user toggles a row's check box: fires OnClickCheck.
  bool UserToggle(int index);
};
