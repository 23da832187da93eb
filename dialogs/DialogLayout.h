#pragma once
// Dialog layouts as data: each control is one row of a table (kind, Name,
// caption, the group or page it stands in, and its place), and one builder
// makes the controls of a form from the table. Places are cells of a grid:
// a row inside the parent, in the left or right half of a wide parent, or
// beside the field of the row's previous entry; a field's caption becomes a
// label to its left and its units labels to its right. Groups and pages take
// the height their rows need; groups on the form stack from the top.
#include <span>
#include <string>
#include <vector>

#include "platform/forms/Forms.h"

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

// Geometry of a dialog's grid, in pixels.
struct LayoutMetrics {
  int width = 420;        // client width of the form
  int labelWidth = 160;   // width of a field's caption
  int fieldWidth = 120;   // width of an edit or combo box
};

// Makes the table's controls on the form, then the four buttons OkBtn,
// CancelBtn, ApplyBtn and HelpBtn in a row below the groups, and sets the
// form's size. Returns the Names of the bound entries in table order.
std::vector<std::string> BuildLayout(TForm& form, std::span<const LayoutEntry> table,
                                     const LayoutMetrics& metrics = {});

// Stacks the form's own visible group boxes from the top, as the builder
// places them, and moves the button row below the last one, the form's
// height following: for a dialog that shows or hides a group.
void StackVisibleGroups(TForm& form);

// Heights of the grid, for handlers that move groups and buttons.
constexpr int kLayoutRowHeight = 24;
constexpr int kLayoutTabHeight = 24;  // the tabs of a page control
constexpr int kLayoutButtonHeight = 25;
