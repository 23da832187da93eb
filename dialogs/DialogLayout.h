#pragma once
// Dialog layouts from their tables (platform/forms/LayoutTable.h): one
// builder makes the controls of a form from the table's cells of the grid;
// a field's caption becomes a label to its left and its units labels to its
// right. The fields of a dialog stand in one column of the form across its
// groups, nested groups and pages; a calculated (bound read-only) field is
// wide enough for the widest value a calculator writes. Groups and pages
// take the height their rows need; groups on the form stack from the top.
#include <span>
#include <string>
#include <vector>

#include "platform/forms/Forms.h"
#include "platform/forms/LayoutTable.h"

// Geometry of a dialog's grid, in pixels.
struct LayoutMetrics {
  int width = 420;        // client width of the form
  int labelWidth = 160;   // room for a field's caption: the column stands this far into a group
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
