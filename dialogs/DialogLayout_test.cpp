// The builder's grid: one column of fields for a dialog across its groups,
// nested groups and pages; twin groups side by side keep their fields at the
// same place in each; a caption-less check box has its notes beside it; a
// calculated field holds the widest value a calculator writes.
#include <gtest/gtest.h>

#include "dialogs/DialogLayout.h"
#include "platform/forms/Automation.h"
#include "platform/forms/StdCtrls.h"

namespace {

using enum LayoutKind;
using enum LayoutColumn;

const LayoutEntry kTable[] = {
    Group("Outer", " Outer ", 0),
    Bound(Edit, "onForm", "On the form:", "", 1),
    Bound(Combo, "inGroup", "In a group:", "Outer", 0),
    Bound(Check, "levels", "", "Outer", 1).At(Left),
    Note("Check the input levels for", "Outer", 1).At(Beside),
    Note("the bus's specifications", "Outer", 1).At(Beside),
    Bound(Edit, "inLeftCell", "Left:", "Outer", 3).At(Left),
    Bound(Edit, "inRightCell", "Right:", "Outer", 3).At(Right),
    Group("Nested", " Nested ", 4, "Outer"),
    Bound(ReadOnlyEdit, "inNestedGroup", "Nested:", "Nested", 0).Units("(Calc.)"),
    Pages("Pages", "Outer", 5),
    Page("First", "First", "Pages"),
    Bound(Combo, "onPage", "On a page:", "First", 0),
    Group("Twins", " Twins ", 6, "Outer"),
    Group("LeftTwin", "Left", 0, "Twins").At(Left),
    Group("RightTwin", "Right", 0, "Twins").At(Right),
    Bound(Edit, "inLeftTwin", "Twin:", "LeftTwin", 0),
    Bound(Edit, "inRightTwin", "Twin:", "RightTwin", 0),
};

class DialogLayout : public ::testing::Test {
 protected:
  DialogLayout() : form(nullptr) { BuildLayout(form, kTable, LayoutMetrics{640, 120, 100}); }

  TControl& Control(const char* name) {
    auto* control = dynamic_cast<TControl*>(Automation::FindByName(&form, name));
    EXPECT_NE(control, nullptr) << name;
    return control ? *control : form;
  }
  int FormLeft(const char* name) { return Automation::ClientRect(Control(name)).Left; }

  TForm form;
};

TEST_F(DialogLayout, FieldsStandInOneColumnAcrossGroupsAndPages) {
  const int column = FormLeft("inGroup");
  for (const char* name : {"onForm", "inLeftCell", "inNestedGroup", "onPage"}) EXPECT_EQ(FormLeft(name), column) << name;
  // A right cell's field stands beside its own label.
  EXPECT_GT(FormLeft("inRightCell"), FormLeft("inRightCellLabel"));
  EXPECT_GT(FormLeft("inRightCellLabel"), column);
  EXPECT_EQ(FormLeft("inRightTwin") - FormLeft("RightTwin"), FormLeft("inLeftTwin") - FormLeft("LeftTwin"));
  EXPECT_TRUE(Automation::LayoutFaults(form).empty());
}

TEST_F(DialogLayout, ACaptionLessCheckBoxHasItsNotesDirectlyBesideIt) {
  TControl& box = Control("levels");
  EXPECT_EQ(box.Width, box.Describe().needs);
  std::vector<TLabel*> notes;
  for (TControl* c : Automation::AllControls(&form))
    if (auto* label = dynamic_cast<TLabel*>(c); label && label->Name.empty()) notes.push_back(label);
  ASSERT_EQ(notes.size(), 2u);
  // Where the box's caption would stand, one line under the other.
  for (TLabel* note : notes) EXPECT_EQ(note->Left, box.Left + box.Width);
  EXPECT_EQ(notes[1]->Top, notes[0]->Top + notes[0]->Height);
  EXPECT_LT(notes[0]->Top, box.Top + box.Height);
}

TEST_F(DialogLayout, ACalculatedFieldHoldsTheWidestValue) {
  auto& field = static_cast<TEdit&>(Control("inNestedGroup"));
  for (const char* value : {"-0.000888888888888888", "-8.88888888888888e-308", "-8.88888888888888e+308"}) {
    field.Text = value;
    EXPECT_LE(field.Describe().needs, field.Width) << value;
  }
  EXPECT_GT(FormLeft("inNestedGroupUnits"), FormLeft("inNestedGroup") + field.Width);
}

}  // namespace
