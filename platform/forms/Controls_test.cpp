#include "platform/forms/Controls.h"

#include <gtest/gtest.h>

namespace {

struct Watcher : TFreeNotifiable {
  TComponent* freed = nullptr;
  void ComponentFreed(TComponent* c) override { freed = c; }
};

}  // namespace

TEST(Controls, OwnerDestroysAndFindsItsComponents) {
  auto* form = new TComponent(nullptr);
  auto* edit = new TEdit(form);
  edit->Name = "baudRate";
  auto* combo = new TComboBox(form);
  combo->Name = "parity";
  EXPECT_EQ(form->FindComponent("parity"), combo);
  EXPECT_EQ(form->FindComponent("Parity"), nullptr);
  Watcher w;
  edit->FreeNotification(&w);
  delete edit;  // a component destroyed on its own leaves its owner's list
  EXPECT_EQ(w.freed, edit);
  EXPECT_EQ(form->ComponentCount(), 1);
  combo->FreeNotification(&w);
  delete form;  // and the owner destroys the rest, telling their observers
  EXPECT_EQ(w.freed, combo);
}

TEST(Controls, CodeChangesFireNoEventsUserActionsDo) {
  TComboBox combo(nullptr);
  combo.Items = {"none", "even", "odd"};
  int changes = 0;
  combo.OnChange = [&](TObject*) { ++changes; };
  combo.SetItemIndex(2);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(combo.Text(), "odd");
  combo.SetItemIndex(7);
  EXPECT_EQ(combo.ItemIndex(), -1);
  EXPECT_TRUE(combo.UserSelect(1));
  EXPECT_EQ(changes, 1);
  combo.OnKeyPress = [](TObject*, char& key) { key = 0; };
  combo.UserKeyPress('n');
  EXPECT_EQ(combo.ItemIndex(), 1);
  combo.Enabled = false;
  EXPECT_FALSE(combo.UserSelect(0));
  EXPECT_EQ(changes, 1);
}

TEST(Controls, CheckRadioEditAndCheckList) {
  TComponent form(nullptr);
  auto* a = new TRadioButton(&form);
  auto* b = new TRadioButton(&form);
  a->Checked = true;
  EXPECT_TRUE(b->UserClick());
  EXPECT_FALSE(a->Checked);
  EXPECT_TRUE(b->Checked);

  TCheckBox box(nullptr);
  int clicks = 0;
  box.OnClick = [&](TObject*) { ++clicks; };
  box.UserClick();
  EXPECT_TRUE(box.Checked);
  EXPECT_EQ(clicks, 1);

  TEdit edit(nullptr);
  edit.Text = "old";
  edit.OnKeyPress = [](TObject*, char& key) {
    if (key < '0' || key > '9') key = 0;
  };
  edit.UserSetText("9a6");
  EXPECT_EQ(edit.Text, "96");

  TCheckListBox list(nullptr);
  list.AddItem("RB0");
  list.AddItem("RB1");
  list.Rows[1].enabled = false;
  EXPECT_TRUE(list.UserToggle(0));
  EXPECT_TRUE(list.Checked(0));
  EXPECT_FALSE(list.UserToggle(1));
  EXPECT_FALSE(list.Checked(5));
}
