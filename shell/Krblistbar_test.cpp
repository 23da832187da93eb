#include "shell/Krblistbar.h"

#include <gtest/gtest.h>

#include "model/FeatureInstance.h"
#include "shell/Palette.h"

namespace {

struct ListBarFixture : ::testing::Test {
  KRBListBar bar{nullptr};
  void SetUp() override {
    bar.SetBounds(0, 0, 105, 400);
    for (const char* caption : {"One", "Two", "Three"}) bar.AddPanel(caption);
  }
  int HeaderTop(int panel) const { return bar.Panel(panel).header->Top; }
};

}  // namespace

TEST_F(ListBarFixture, TheFirstPanelOpensWithTheOthersStackedAtTheBottom) {
  EXPECT_EQ(bar.OpenIndex(), 0);
  EXPECT_EQ(HeaderTop(0), 0);
  EXPECT_EQ(HeaderTop(1), 360);
  EXPECT_EQ(HeaderTop(2), 380);
  ASSERT_NE(bar.ListView(), nullptr);
  EXPECT_EQ(bar.ListView()->Top, 20);
  EXPECT_EQ(bar.ListView()->Height, 340);
}

TEST_F(ListBarFixture, ClickingAHeaderOpensItsPanelAndItsItems) {
  bar.AddItem(2, "UART1", 11);
  EXPECT_TRUE(bar.ListView()->Items.empty());  // a closed panel's item is not shown
  EXPECT_TRUE(bar.Panel(2).header->UserClick());
  EXPECT_EQ(bar.OpenIndex(), 2);
  EXPECT_EQ(HeaderTop(0), 0);
  EXPECT_EQ(HeaderTop(1), 20);
  EXPECT_EQ(HeaderTop(2), 40);
  ASSERT_EQ(bar.ListView()->Items.size(), 1u);
  EXPECT_EQ(bar.ListView()->Items[0].Caption, "UART1");
  EXPECT_EQ(bar.ListView()->Items[0].ImageIndex, 11);
  TListView* before = bar.ListView();
  EXPECT_FALSE(bar.SelectPanel(bar.Panel(2).header));  // the open panel's header changes nothing
  EXPECT_EQ(bar.ListView(), before);
  // Resizing keeps the closed headers at the bottom edge.
  bar.Panel(0).header->UserClick();
  bar.SetBounds(0, 0, 105, 300);
  bar.Relayout();
  EXPECT_EQ(HeaderTop(2), 280);
}

TEST_F(ListBarFixture, SelectionAndCaptionsAreRangeChecked) {
  bar.AddItem(-1, "x", 0);
  bar.AddItem(3, "x", 0);
  bar.AddItem(0, "RTC", 0);
  int panel = 9, item = 9;
  bar.GetSelection(panel, item);
  EXPECT_EQ(panel, 0);
  EXPECT_EQ(item, -1);  // nothing selected
  bar.ListView()->UserSelect(0);
  bar.GetSelection(panel, item);
  EXPECT_EQ(item, 0);
  EXPECT_EQ(bar.GetItemCaption(0, 0), "RTC");
  for (auto [i, p] : {std::pair{1, 0}, {-1, 0}, {0, 3}, {0, -1}}) EXPECT_EQ(bar.GetItemCaption(i, p), "") << i << p;
  bar.Clear();
  EXPECT_EQ(bar.PanelCount(), 0);
  EXPECT_EQ(bar.ListView(), nullptr);
  bar.GetSelection(panel, item);
  EXPECT_EQ(panel, -1);
}

TEST(Palette, ListsOnlyTheEntriesTheDeviceHasWithTheirItemIndices) {
  FeatureInstances instances;
  for (const char* name : {"IOPortC", "IOPortB", "UART2", "WDT", "PSP"})
    instances.Add(new FeatureInstance(name, "g", "", nullptr));
  KRBListBar bar(nullptr);
  bar.SetBounds(0, 0, 105, 600);
  FillPalette(bar, &instances);
  ASSERT_EQ(bar.PanelCount(), 17);
  EXPECT_EQ(bar.OpenIndex(), 0);
  EXPECT_EQ(bar.Panel(1).header->Caption, "DSP");
  EXPECT_TRUE(bar.Panel(1).items.empty());  // an empty panel all the same
  const auto& ports = bar.Panel(2).items;
  ASSERT_EQ(ports.size(), 2u);
  EXPECT_EQ(ports[0].caption, "Port B");
  EXPECT_EQ(ports[1].caption, "Port C");
  ASSERT_EQ(bar.Panel(15).items.size(), 1u);
  EXPECT_EQ(bar.Panel(15).items[0].data, 17);
  ASSERT_EQ(bar.Panel(16).items.size(), 1u);
  EXPECT_EQ(bar.Panel(16).items[0].data, 2);  // PSP shows the I/O port picture
  EXPECT_EQ(bar.GetItemCaption(0, 11), "UART2");
}
