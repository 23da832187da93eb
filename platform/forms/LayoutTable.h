#pragma once
// The layout notation of every form: each control is one row of a table
// (kind, Name, caption, the group or page it stands in, and its place). A
// place is a cell of a grid (a row inside the parent, in the left or right
// half of a wide parent, or beside the field or caption-less check box of
// the row's previous entry, or of the row above when it starts the row),
// which the dialogs' builder turns into pixels, or a place in pixels, where
// the control stands where its table puts it.

enum class LayoutKind {
  GroupBox,       // TGroupBox with its caption
  PageControl,    // TPageControl whose pages take at least `span` rows
  TabSheet,       // a page of the page control named as parent
  Label,          // a text of its own (a note)
  Edit,           // TEdit with its caption as a label to the left
  ReadOnlyEdit,   // the same, read-only: a value a calculator fills
  Combo,          // TComboBox with its caption as a label to the left
  Check,          // TCheckBox with its caption
  Radio,          // TRadioButton with its caption
  ListBox,        // TListBox spanning `span` rows, its caption above it
  CheckList,      // TCheckListBox spanning `span` rows, its caption above it
  BitBtn,         // TBitBtn with its caption
  ValueLabel,     // a label showing a value, beside its caption label
  // Kinds of the views, which place their controls in pixels only.
  Button,         // TButton
  Memo,           // TMemo, its caption above it
  TreeView,       // TTreeView, its caption above it
};

enum class LayoutColumn { Left, Right, Beside, Whole };

struct LayoutEntry {
  LayoutKind kind;
  const char* name;     // the component Name; "" for plain labels
  const char* caption;  // label, check box text, group or page caption
  const char* parent;   // Name of the group, page or page control; "" the form
  int row = 0;
  LayoutColumn column = LayoutColumn::Whole;
  const char* units = "";  // labels right of the field, "|" between two
  int span = 1;            // rows taken by a list box, or by the pages of a page control
  bool bind = false;       // bound to the setting of its Name, in table order
  const char* text = "";   // the layout's default text
  const char* items = "";  // the layout's items, "|" between them
  bool checked = false;    // a check box or radio button checked in the layout
  const char* hint = "";
  bool enabled = true;         // false: disabled in the layout
  const char* labelName = "";  // Name of the caption's label; default Name + "Label"
  bool outOfView = false;      // made below the dialog's visible area: hidden, taking no room
  // A place in pixels in its parent (left, top, width, height), for the
  // controls that stand where a layout of fixed places puts them.
  int left = 0, top = 0, width = 0, height = 0;

  constexpr LayoutEntry At(LayoutColumn c) const { LayoutEntry e = *this; e.column = c; return e; }
  constexpr LayoutEntry Units(const char* u) const { LayoutEntry e = *this; e.units = u; return e; }
  constexpr LayoutEntry Span(int rows) const { LayoutEntry e = *this; e.span = rows; return e; }
  constexpr LayoutEntry Text(const char* t) const { LayoutEntry e = *this; e.text = t; return e; }
  constexpr LayoutEntry Items(const char* i) const { LayoutEntry e = *this; e.items = i; return e; }
  constexpr LayoutEntry Checked() const { LayoutEntry e = *this; e.checked = true; return e; }
  constexpr LayoutEntry Hint(const char* h) const { LayoutEntry e = *this; e.hint = h; return e; }
  constexpr LayoutEntry Disabled() const { LayoutEntry e = *this; e.enabled = false; return e; }
  constexpr LayoutEntry LabelName(const char* n) const { LayoutEntry e = *this; e.labelName = n; return e; }
  constexpr LayoutEntry OutOfView() const { LayoutEntry e = *this; e.outOfView = true; return e; }
  constexpr LayoutEntry Place(int l, int t, int w, int h) const {
    LayoutEntry e = *this;
    e.left = l;
    e.top = t;
    e.width = w;
    e.height = h;
    return e;
  }
};

// A group box on the form (or in another group) at a row.
constexpr LayoutEntry Group(const char* name, const char* caption, int row, const char* parent = "") {
  return {LayoutKind::GroupBox, name, caption, parent, row};
}
// A page control at a row of its parent, and a page of it.
constexpr LayoutEntry Pages(const char* name, const char* parent, int row) {
  return {LayoutKind::PageControl, name, "", parent, row};
}
constexpr LayoutEntry Page(const char* name, const char* caption, const char* pageControl) {
  return {LayoutKind::TabSheet, name, caption, pageControl, 0};
}
// A setting control, bound in table order.
constexpr LayoutEntry Bound(LayoutKind kind, const char* name, const char* caption, const char* parent, int row) {
  LayoutEntry e{kind, name, caption, parent, row};
  e.bind = true;
  return e;
}
// A control that no setting is bound to by the table.
constexpr LayoutEntry Unbound(LayoutKind kind, const char* name, const char* caption, const char* parent, int row) {
  return {kind, name, caption, parent, row};
}
// A note: a label of its own.
constexpr LayoutEntry Note(const char* caption, const char* parent, int row) {
  return {LayoutKind::Label, "", caption, parent, row};
}

// A control at a fixed place in pixels.
constexpr LayoutEntry Placed(LayoutKind kind, const char* name, const char* caption, int left, int top, int width,
                             int height) {
  return LayoutEntry{kind, name, caption, ""}.Place(left, top, width, height);
}
