#include "platform/forms/Controls.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/StdCtrls.h"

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
  // A row's key says what it stands for; clearing drops rows and selection.
  list.AddItem("RB7", "pin7");
  EXPECT_EQ(list.IndexOfKey("pin7"), 2);
  EXPECT_EQ(list.IndexOfKey("pin8"), -1);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.ItemIndex, -1);
}

TEST(Controls, AComboBoxShowsTheChosenItemOrATextSetFromCode) {
  TComboBox combo(nullptr);
  combo.Items = {"SOIC", "TQFP"};
  int events = 0;
  combo.OnChange = combo.OnClick = [&](TObject*) { ++events; };
  const struct {
    const char* text;
    int index;
    const char* shown;
  } cases[] = {{"TQFP", 1, "TQFP"}, {"PDIP", -1, "PDIP"}, {"tqfp", -1, "tqfp"}, {"", -1, ""}};
  for (const auto& c : cases) {
    combo.SetText(c.text);
    EXPECT_EQ(combo.ItemIndex(), c.index) << c.text;
    EXPECT_EQ(combo.Text(), c.shown) << c.text;
  }
  combo.SetText("PDIP");
  combo.SetItemIndex(0);  // a selection replaces the text set
  EXPECT_EQ(combo.Text(), "SOIC");
  combo.SetItemIndex(-1);
  EXPECT_EQ(combo.Text(), "");
  combo.SetText("PDIP");
  EXPECT_TRUE(combo.UserSelect(1));  // a user's pick fires OnChange then OnClick
  EXPECT_EQ(combo.Text(), "TQFP");
  EXPECT_EQ(events, 2);
  combo.SetText("PDIP");
  combo.ClearItems();
  EXPECT_TRUE(combo.Items.empty());
  EXPECT_EQ(combo.ItemIndex(), -1);
  EXPECT_EQ(combo.Text(), "");
  EXPECT_EQ(events, 2);
}

TEST(Controls, RadioButtonsUncheckTheirSiblingsOnly) {
  TForm form(nullptr);
  form.Visible = true;
  auto* group = new TGroupBox(&form);
  group->SetParent(&form);
  auto radio = [&](TControl* parent) {
    auto* r = new TRadioButton(&form);
    if (parent) r->SetParent(parent);
    return r;
  };
  TRadioButton* onForm[] = {radio(&form), radio(&form)};
  TRadioButton* inGroup[] = {radio(group), radio(group)};
  TRadioButton* loose[] = {radio(nullptr), radio(nullptr)};  // siblings by owner
  for (TRadioButton* r : {onForm[0], inGroup[0], loose[0]}) r->SetChecked(true);
  int clicks = 0;
  onForm[1]->OnClick = [&](TObject*) { ++clicks; };
  onForm[1]->SetChecked(true);  // from code: no event
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(onForm[0]->Checked);
  EXPECT_TRUE(inGroup[0]->Checked);
  EXPECT_TRUE(loose[0]->Checked);
  EXPECT_TRUE(inGroup[1]->UserClick());
  EXPECT_FALSE(inGroup[0]->Checked);
  EXPECT_TRUE(onForm[1]->Checked);
  EXPECT_TRUE(loose[0]->Checked);
  loose[1]->SetChecked(true);
  EXPECT_FALSE(loose[0]->Checked);
  EXPECT_TRUE(onForm[1]->UserClick());  // clicking a checked one keeps it checked
  EXPECT_TRUE(onForm[1]->Checked);
  EXPECT_EQ(clicks, 1);
  onForm[1]->SetChecked(false);  // unchecking from code touches no sibling
  EXPECT_FALSE(onForm[0]->Checked);
}

namespace {

// A form with a group box and a page control of two pages; each user
// operation acts on a control it makes inside a given parent.
struct ReachFixture {
  TForm form{nullptr};
  TGroupBox* group;
  TPageControl* pages;
  TTabSheet* first;
  TTabSheet* second;
  ReachFixture() {
    form.Visible = true;
    group = new TGroupBox(&form);
    group->SetParent(&form);
    pages = new TPageControl(&form);
    pages->SetParent(group);
    first = new TTabSheet(&form);
    first->SetPageControl(pages);
    second = new TTabSheet(&form);
    second->SetPageControl(pages);
  }
};

using Operation = std::function<bool(TControl* parent)>;

template <typename T>
T* Made(TControl* parent) {
  auto* c = new T(parent->Owner() ? parent->Owner() : parent);
  c->SetParent(parent);
  return c;
}

const std::pair<const char*, Operation> kOperations[] = {
    {"click", [](TControl* p) { return Made<TButton>(p)->UserClick(); }},
    {"bitmap button", [](TControl* p) { return Made<TBitBtn>(p)->UserClick(); }},
    {"check", [](TControl* p) { return Made<TCheckBox>(p)->UserClick(); }},
    {"radio", [](TControl* p) { return Made<TRadioButton>(p)->UserClick(); }},
    {"combo select",
     [](TControl* p) {
       auto* c = Made<TComboBox>(p);
       c->Items = {"a"};
       return c->UserSelect(0);
     }},
    {"combo key", [](TControl* p) { return Made<TComboBox>(p)->UserKeyPress('a'); }},
    {"list select",
     [](TControl* p) {
       auto* c = Made<TListBox>(p);
       c->Items = {"a"};
       return c->UserSelect(0);
     }},
    {"type", [](TControl* p) { return Made<TEdit>(p)->UserType("1"); }},
    {"set text", [](TControl* p) { return Made<TEdit>(p)->UserSetText("1"); }},
    {"toggle",
     [](TControl* p) {
       auto* c = Made<TCheckListBox>(p);
       c->AddItem("RB0");
       return c->UserToggle(0);
     }},
    {"page select",
     [](TControl* p) {
       auto* c = Made<TPageControl>(p);
       Made<TTabSheet>(c)->SetPageControl(c);
       return c->UserSelectPage(0);
     }},
    {"list view", [](TControl* p) { return Made<TListView>(p)->UserSelect(-1); }},
    {"memo", [](TControl* p) { return Made<TMemo>(p)->UserSetText("x"); }},
};

}  // namespace

TEST(Controls, UserActionsReachOnlyControlsWhoseParentsAreShownAndEnabled) {
  const struct {
    const char* what;
    std::function<TControl*(ReachFixture&)> arrange;  // gives the parent to act in
    bool reachable;
  } cases[] = {
      {"all shown", [](ReachFixture& f) { return f.group; }, true},
      {"on the active page", [](ReachFixture& f) { return f.first; }, true},
      {"form hidden", [](ReachFixture& f) { f.form.Visible = false; return f.group; }, false},
      {"form disabled", [](ReachFixture& f) { f.form.Enabled = false; return f.group; }, false},
      {"group hidden", [](ReachFixture& f) { f.group->Visible = false; return f.group; }, false},
      {"group disabled", [](ReachFixture& f) { f.group->Enabled = false; return f.first; }, false},
      {"page control disabled", [](ReachFixture& f) { f.pages->Enabled = false; return f.first; }, false},
      {"on a page not shown", [](ReachFixture& f) { return f.second; }, false},
      {"on a page not shown made visible from code",
       [](ReachFixture& f) {
         f.second->Visible = true;
         return f.second;
       },
       false},
      {"on a page the user picked",
       [](ReachFixture& f) {
         f.pages->UserSelectPage(1);
         return f.second;
       },
       true},
  };
  for (const auto& c : cases) {
    for (const auto& [name, operate] : kOperations) {
      ReachFixture f;
      TControl* parent = c.arrange(f);
      EXPECT_EQ(operate(parent), c.reachable) << c.what << ": " << name;
    }
  }
  // The control itself hidden or disabled refuses as well.
  ReachFixture f;
  auto* edit = Made<TEdit>(f.group);
  EXPECT_TRUE(edit->UserReachable());
  edit->Enabled = false;
  EXPECT_FALSE(edit->UserSetText("x"));
  edit->Enabled = true;
  edit->Visible = false;
  EXPECT_FALSE(edit->UserReachable());
  edit->Visible = true;
  edit->ReadOnly = true;  // reachable, yet it refuses the user's text
  EXPECT_TRUE(edit->UserReachable());
  EXPECT_FALSE(edit->UserSetText("x"));
  EXPECT_EQ(edit->Text, "");
}
