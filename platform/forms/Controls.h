#pragma once
// Headless controls: objects with the properties and events that the forms
// use, so that every form runs and can be driven without a window system.
// Events are assignable handlers. Changing a property from code fires no
// event; the User* operations act as a person would and fire the events a
// real control fires.
#include <functional>
#include <string>
#include <vector>

#include "platform/canvas/Canvas.h"

class TObject {
 public:
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* sender)>;
using TKeyPressEvent = std::function<void(TObject* sender, char& key)>;

// Drag and drop (the engine is platform/forms/DragDrop.h). Coordinates are
// relative to the control that receives the event.
enum class TDragState { Enter, Leave, Move };
using TStartDragEvent = std::function<void(TObject* sender, TObject*& dragObject)>;
using TDragOverEvent =
    std::function<void(TObject* sender, TObject* source, int x, int y, TDragState state, bool& accept)>;
using TDragDropEvent = std::function<void(TObject* sender, TObject* source, int x, int y)>;
using TEndDragEvent = std::function<void(TObject* sender, TObject* target, int x, int y)>;

enum class TAlign { None, Top, Bottom, Left, Right, Client };
enum class TDragMode { Manual, Automatic };
class TPopupMenu;

class TComponent;

// Takes out an item that the list holds once, looking from the back: what
// goes is most often what came last, as with a form made and freed at once.
template <class T>
void EraseOnce(std::vector<T*>& list, const T* item) {
  for (auto it = list.end(); it != list.begin();)
    if (*--it == item) {
      list.erase(it);
      return;
    }
}

// The kinds of control a person tells apart.
enum class TControlKind {
  Control, Panel, Image, Label, Button, BitmapButton, GroupBox, CheckBox, RadioButton, Edit, ReadOnlyEdit,
  ComboBox, ListBox, CheckListBox, Memo, TreeView, StatusBar, Page, PageControl,
};
// The kind as a person names it ("check box", "read-only edit", ...).
const char* KindName(TControlKind kind);

// What a control shows, as a person reads it off the screen.
struct TControlDescription {
  TControlKind kind = TControlKind::Control;
  std::string caption;             // its caption or label
  std::string value;               // the text it shows or its state ("on", "off")
  std::vector<std::string> items;  // items, rows with their state, pages, panels, or lines of text
  // The width it needs to show its text whole in its font, with the room its
  // kind takes (a check box's box and gap, a combo box's button, a button's
  // margins); a combo box's is its widest item's, which its drop-down list,
  // as wide as the box, shows too; 0 when it shows no text of its own.
  int needs = 0;
  // Its text may be wider than its view, which scrolls to show the rest.
  bool scrolls = false;
  // It draws nothing of its own (a hot spot), so it covers nothing it lies on.
  bool invisible = false;
};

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
// A control may stand inside a parent control: the parent lays out its
// aligned children, draws them over itself and destroys them with itself.
class TControl : public TComponent {
 public:
  explicit TControl(TComponent* owner) : TComponent(owner) {}
  ~TControl() override;

  bool Enabled = true;
  bool Visible = true;
  std::string Hint;
  bool ShowHint = false;
  int Left = 0, Top = 0, Width = 0, Height = 0;
  TColor Color = clBtnFace;
  bool DoubleBuffered = false;
  TNotifyEvent OnClick;
  TNotifyEvent OnResize;
  TPopupMenu* PopupMenu = nullptr;

  // Drag and drop: an automatic control starts a drag when the user presses
  // it; the events are fired by the drag engine.
  TDragMode DragMode = TDragMode::Manual;
  TStartDragEvent OnStartDrag;
  TEndDragEvent OnEndDrag;
  TDragOverEvent OnDragOver;
  TDragDropEvent OnDragDrop;
  // Starts dragging this control (the engine's BeginDrag).
  void BeginDrag(bool immediate = true);

  // A user's click: fires OnClick when the control can be reached (below).
  // Returns whether the click reached the control. A control that drags
  // automatically starts a drag instead, which ends at once with no target
  // at (0, 0), as a press and release in place does.
  virtual bool UserClick();

  TControl* Parent() const { return parent_; }
  // Moves the control into another parent (nullptr: none) as its topmost
  // child, and lays the new parent out again.
  void SetParent(TControl* parent);
  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int index) const;

  TAlign Align = TAlign::None;
  // Moves and sizes the control; a change of size lays out its aligned
  // children and fires OnResize.
  void SetBounds(int left, int top, int width, int height);
  // Lays out the aligned children in the client area, in the order top,
  // bottom, left, right, client.
  virtual void Realign();
  // Origin of the control in the picture of its top-most parent, as
  // Automation::Render draws it (below a form's caption bar).
  TPoint ScreenOrigin() const;
  // Where the control's client area starts in the picture of the whole
  // control: a form with a border has its frame and caption bar around it.
  virtual TPoint FrameOffset() const { return {}; }
  // The area the aligned children share, in the control's coordinates.
  virtual TRect ClientRect() const { return {0, 0, Width, Height}; }
  // Draws the control itself, not its children, into bounds on the canvas,
  // as a person sees it. The default fills the control's colour.
  virtual void Paint(TCanvas& canvas, const TRect& bounds) const;
  // Describes the control as it is drawn. The default: a plain control.
  virtual TControlDescription Describe() const { return {}; }
  bool Showing() const;  // shown, and so are all its parents
  // Whether a person can act on the control: it and every parent up to its
  // form are shown and enabled, and no other form is shown modally. Every
  // User* operation asks this first.
  bool UserReachable() const;
  // Whether the control is shown inside its parent: Visible, and for a page
  // of a page control also the active page.
  virtual bool ShownInParent() const { return Visible; }

 private:
  TControl* parent_ = nullptr;
  std::vector<TControl*> controls_;
};

// A drop-down list of texts with a selected index (-1: none) and the text
// shown in its box: the selected item's, or a text set from code.
class TComboBox : public TControl {
 public:
  explicit TComboBox(TComponent* owner) : TControl(owner) {}

  std::vector<std::string> Items;
  TNotifyEvent OnChange;
  TKeyPressEvent OnKeyPress;

  // The selected index; -1 when none is, or the items no longer hold it.
  int ItemIndex() const;
  // From code, no event: out of range selects none and empties the text.
  void SetItemIndex(int index);
  // The selected item's text, else the text set by SetText.
  std::string Text() const;
  // From code, no event: selects the first item equal to the text, else
  // selects none and shows the text.
  void SetText(const std::string& text);
  int IndexOf(const std::string& text) const;
  // Removes the items and the selection; the text becomes empty.
  void ClearItems();

  // A user picks an item: selects it and fires OnChange then OnClick.
  bool UserSelect(int index);
  // A user types a character: OnKeyPress may change or swallow it (set to 0).
  // A character that survives selects the first item that starts with it.
  bool UserKeyPress(char key);

  void Paint(TCanvas& canvas, const TRect& bounds) const override;
  TControlDescription Describe() const override;

 private:
  int itemIndex_ = -1;
  std::string text_;
};

// A box with a checked state and a caption.
class TCheckBox : public TControl {
 public:
  explicit TCheckBox(TComponent* owner) : TControl(owner) {}

  std::string Caption;
  bool Checked = false;

  // A user's click toggles Checked and fires OnClick.
  bool UserClick() override;
  void Paint(TCanvas& canvas, const TRect& bounds) const override;
  TControlDescription Describe() const override;
};

// One of a group of exclusive choices. Its siblings are the radio buttons
// of the same parent (of the same owner when it has no parent).
class TRadioButton : public TControl {
 public:
  explicit TRadioButton(TComponent* owner) : TControl(owner) {}

  std::string Caption;
  bool Checked = false;  // read freely; set through SetChecked

  // From code, no event: checking unchecks the siblings.
  void SetChecked(bool checked);
  // A user's click checks this button, unchecks its siblings and fires
  // OnClick.
  bool UserClick() override;
  void Paint(TCanvas& canvas, const TRect& bounds) const override;
  TControlDescription Describe() const override;
};

// A one-line text box.
class TEdit : public TControl {
 public:
  explicit TEdit(TComponent* owner) : TControl(owner) {}

  std::string Text;
  bool ReadOnly = false;
  // The most characters a user can type into the edit; 0 sets no limit.
  // Text set from code is not cut.
  std::size_t MaxLength = 0;
  TNotifyEvent OnChange;
  TKeyPressEvent OnKeyPress;

  // A user types text: each character passes OnKeyPress (which may set it
  // to 0 to swallow it) and is appended; OnChange follows each change.
  // Characters past MaxLength are not taken. A read-only edit refuses,
  // changing nothing.
  bool UserType(const std::string& text);
  // A user replaces the whole text (select all, type): clears, then types.
  bool UserSetText(const std::string& text);

  // Read-only and disabled edits have the face colour; disabled text is grey.
  void Paint(TCanvas& canvas, const TRect& bounds) const override;
  TControlDescription Describe() const override;
};

// A list of rows, each with a text and a check box. A row may carry a key:
// what it stands for, chosen by the code that fills the list (the object a
// row of the form library's list holds). The rows that fit are shown from
// TopIndex, with a scroll bar beside them when not all do.
class TCheckListBox : public TControl {
 public:
  // On the window colour, as list boxes are.
  explicit TCheckListBox(TComponent* owner) : TControl(owner) { Color = clWhite; }

  struct Row {
    std::string text;
    bool checked = false;
    bool enabled = true;
    std::string key;
  };
  std::vector<Row> Rows;
  int ItemIndex = -1;
  int TopIndex = 0;  // the row wanted first in view; kept within the rows when shown
  TNotifyEvent OnClickCheck;

  int Count() const { return static_cast<int>(Rows.size()); }
  void AddItem(const std::string& text, const std::string& key = std::string()) {
    Rows.push_back(Row{text, false, true, key});
  }
  // Removes every row and the selection.
  void Clear() {
    Rows.clear();
    ItemIndex = -1;
  }
  // The first row with this key, -1 when none.
  int IndexOfKey(const std::string& key) const;
  bool Checked(int index) const;
  void SetChecked(int index, bool checked);  // from code: no event

  // Scrolls as little as shows the row whole.
  void ScrollIntoView(int index);
  // Where the row stands, in the control's coordinates: above or below the
  // rows in view for a row scrolled out of them.
  TRect ItemRect(int index) const;
  // Whether the rows do not all fit, so that a scroll bar stands beside them.
  bool ScrollBarShown() const;
  // A user scrolls the row into view and toggles its check box: fires
  // OnClickCheck.
  bool UserToggle(int index);

  void Paint(TCanvas& canvas, const TRect& bounds) const override;
  TControlDescription Describe() const override;
};
