#include "platform/forms/StdCtrls.h"

#include <gtest/gtest.h>

#include "platform/forms/Forms.h"

TEST(StdCtrls, LinesJoinWithABreakAfterEachAndSplitBack) {
  const struct {
    const char* text;
    std::vector<std::string> lines;
    const char* joined;
  } cases[] = {
      {"", {}, ""},
      {"one", {"one"}, "one\n"},
      {"one\ntwo\n", {"one", "two"}, "one\ntwo\n"},
      {"a\r\nb\r\n\r\nc", {"a", "b", "", "c"}, "a\nb\n\nc\n"},
  };
  for (const auto& c : cases) {
    TStrings lines;
    lines.Add("old");
    lines.SetText(c.text);
    EXPECT_EQ(lines.Lines(), c.lines) << c.text;
    EXPECT_EQ(lines.Text(), c.joined) << c.text;
  }
}

TEST(StdCtrls, AReadOnlyMemoRefusesTheUsersText) {
  TMemo memo(nullptr);
  int changes = 0;
  memo.OnChange = [&](TObject*) { ++changes; };
  EXPECT_TRUE(memo.UserSetText("x\ny"));
  EXPECT_EQ(memo.Lines.Count(), 2);
  memo.ReadOnly = true;
  EXPECT_FALSE(memo.UserSetText("z"));
  EXPECT_EQ(memo.Lines[1], "y");
  EXPECT_EQ(changes, 1);
}

TEST(StdCtrls, APageControlShowsOnePageAtATime) {
  TForm form(nullptr);
  form.Visible = true;
  auto* pages = new TPageControl(&form);
  pages->SetParent(&form);
  pages->SetBounds(0, 0, 300, 200);
  std::vector<TTabSheet*> sheets;
  for (const char* caption : {"Port A", "Port B", "Port C"}) {
    auto* sheet = new TTabSheet(&form);
    sheet->Caption = caption;
    sheet->SetPageControl(pages);
    sheets.push_back(sheet);
  }
  ASSERT_EQ(pages->PageCount(), 3);
  EXPECT_EQ(pages->ActivePage(), sheets[0]);
  EXPECT_TRUE(sheets[0]->Visible);
  EXPECT_FALSE(sheets[1]->Visible);
  EXPECT_EQ(sheets[1]->Width, 296);  // a page fills its control inside the frame
  EXPECT_EQ(sheets[1]->Top, TPageControl::kTabHeight + 2);  // below the tabs
  int changes = 0;
  pages->OnChange = [&](TObject*) { ++changes; };
  EXPECT_TRUE(pages->UserSelectPage(2));
  EXPECT_FALSE(pages->UserSelectPage(3));
  EXPECT_EQ(pages->ActivePageIndex(), 2);
  EXPECT_TRUE(sheets[2]->Visible);
  EXPECT_FALSE(sheets[0]->Visible);
  EXPECT_EQ(changes, 1);
  // A page destroyed leaves the control; the active page stays the same.
  delete sheets[0];
  EXPECT_EQ(pages->PageCount(), 2);
  EXPECT_EQ(pages->ActivePage(), sheets[2]);
  // The control destroyed first leaves its pages without it.
  auto* loose = sheets[1];
  loose->SetParent(nullptr);
  delete pages;
  EXPECT_EQ(loose->PageControl(), nullptr);
}

TEST(StdCtrls, ButtonsHandTheirModalResultToTheirForm) {
  TForm form(nullptr);
  form.Visible = true;
  auto* panel = new TPanel(&form);
  panel->SetParent(&form);
  auto* button = new TButton(&form);
  button->SetParent(panel);
  button->ModalResult = mrOk;
  EXPECT_EQ(GetParentForm(button), &form);
  EXPECT_TRUE(button->UserClick());
  EXPECT_EQ(form.ModalResult, mrOk);
  button->Enabled = false;
  form.ModalResult = mrNone;
  EXPECT_FALSE(button->UserClick());
  EXPECT_EQ(form.ModalResult, mrNone);
}

TEST(StdCtrls, LabelsTakeTheSizeOfTheirCaption) {
  TLabel label(nullptr);
  label.SetCaption("Interrupts");
  const int width = label.Width;
  EXPECT_GT(width, 0);
  EXPECT_GT(label.Height, 0);
  label.Font.Bold = true;
  label.AdjustSize();
  EXPECT_GT(label.Width, width);
  label.AutoSize = false;
  label.SetCaption("");
  EXPECT_GT(label.Width, 0);  // kept
}

TEST(StdCtrls, AListBoxKeepsASensibleSelectionAsItsItemsChange) {
  TListBox list(nullptr);
  list.Items = {"INT0", "INT1", "U1RX", "U1TX"};
  int clicks = 0;
  list.OnClick = [&](TObject*) { ++clicks; };
  list.SetItemIndex(9);
  EXPECT_EQ(list.ItemIndex(), -1);
  EXPECT_EQ(list.Text(), "");
  EXPECT_TRUE(list.UserSelect(2));
  EXPECT_FALSE(list.UserSelect(4));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(list.Text(), "U1RX");
  EXPECT_EQ(list.IndexOf("U1TX"), 3);
  EXPECT_EQ(list.IndexOf("u1tx"), -1);
  // Deleting: an item before the selection moves it up with its item, one
  // after it leaves it, the selected one leaves none.
  const struct {
    int selected, deleted, after;
    const char* text;
  } cases[] = {{2, 0, 1, "U1RX"}, {2, 3, 2, "U1RX"}, {2, 2, -1, ""}, {-1, 1, -1, ""}, {1, 7, 1, "INT1"}};
  for (const auto& c : cases) {
    list.Items = {"INT0", "INT1", "U1RX", "U1TX"};
    list.SetItemIndex(c.selected);
    list.Delete(c.deleted);
    EXPECT_EQ(list.ItemIndex(), c.after) << c.selected << " " << c.deleted;
    EXPECT_EQ(list.Text(), c.text) << c.selected << " " << c.deleted;
  }
  list.SetItemIndex(0);
  list.ClearItems();
  EXPECT_EQ(list.ItemIndex(), -1);
  EXPECT_TRUE(list.Items.empty());
  // Items removed from code behind the list's back leave no selection.
  list.Items = {"A", "B"};
  list.SetItemIndex(1);
  list.Items.pop_back();
  EXPECT_EQ(list.ItemIndex(), -1);
  EXPECT_EQ(clicks, 1);  // no change from code fired the event
}
