#include "platform/forms/ComCtrls.h"

#include <gtest/gtest.h>

#include "platform/forms/StdCtrls.h"

namespace {

TEST(ComCtrls, TreeNodesNestAndReadAsIndentedText) {
  TTreeView view(nullptr);
  TTreeNode* memory = view.Items.Add("Memory");
  view.Items.AddChild(memory, "RAM:  2048");
  TTreeNode* ranges = view.Items.Add("Ranges");
  TTreeNode* hot = view.Items.AddChild(ranges, "Hot");
  view.Items.AddChild(hot, "5V");
  view.Items.AddChild(ranges, "Cold");
  EXPECT_EQ(view.Items.Count(), 2);
  EXPECT_EQ(ranges->Count(), 2);
  EXPECT_EQ(hot->Item(0)->Level(), 2);
  EXPECT_EQ(hot->Item(0)->Parent(), hot);
  EXPECT_EQ(hot->Item(1), nullptr);
  EXPECT_EQ(view.Items.Item(2), nullptr);
  EXPECT_EQ(view.Items.Lines(),
            (std::vector<std::string>{"Memory", "  RAM:  2048", "Ranges", "  Hot", "    5V", "  Cold"}));
  view.Items.Clear();
  EXPECT_TRUE(view.Items.Lines().empty());
}

TEST(ComCtrls, ADoubleClickSelectsThenFires) {
  TListBox list(nullptr);
  list.Items = {"a", "b"};
  std::vector<std::string> events;
  list.OnClick = [&](TObject*) { events.push_back("click " + list.Text()); };
  list.OnDblClick = [&](TObject*) { events.push_back("double " + list.Text()); };
  EXPECT_TRUE(list.UserDoubleClick(1));
  EXPECT_FALSE(list.UserDoubleClick(2));
  list.Enabled = false;
  EXPECT_FALSE(list.UserDoubleClick(0));
  EXPECT_EQ(events, (std::vector<std::string>{"click b", "double b"}));
}

TEST(ComCtrls, StatusBarSitsAtTheBottom) {
  TControl form(nullptr);
  form.SetBounds(0, 0, 300, 200);
  auto* bar = new TStatusBar(&form);
  bar->Height = 19;
  bar->SetParent(&form);
  form.Realign();
  EXPECT_EQ(bar->Top, 181);
  EXPECT_EQ(bar->Width, 300);
}

}  // namespace
