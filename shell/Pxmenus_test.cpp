#include "shell/Pxmenus.h"

#include <gtest/gtest.h>

#include "platform/core/MessageBox.h"
#include "testsupport/HostFakes.h"

namespace {

TEST(ToolsMenuTest, AddItemsHandsOutTheElevenRowsInOrder) {
  FakeMenuSink sink;
  EXPECT_EQ(ToolsMenu().AddItems(&sink), 0);
  struct Row {
    std::uint32_t id, flags, kind;
    const char* text;
    const char* hint;
  };
  const Row expected[] = {
      {1, 0x80000012u, 2, "P&elorin", "Pelorin Tools Menu"},
      {2, 0x1, 0, "&Code Generation", "Generate code for configuration."},
      {14, 0x1, 1, "", ""},
      {3, 0x1, 0, "&Pin Assignment Report", "Generate report of pin assignments."},
      {4, 0x1, 0, "SFR Usage by &Name Report", "Generate report of registers used.  Listed by name."},
      {5, 0x1, 0, "SFR Usage by &Address Report", "Generate report of registers used.  Listed by address."},
      {6, 0x1, 0, "I&nterrupt Usage Report", "Generate report of interrupts used."},
      {7, 0x1, 0, "S&etup Report", "Generate report."},
      {15, 0x1, 1, "", ""},
      {8, 0x1, 0, "View &Data Sheet", "View device data sheets."},
      {9, 0x1, 0, "View E&rrata", "View device errata sheet."},
  };
  ASSERT_EQ(sink.rows.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const MenuRow& r = sink.rows[i];
    EXPECT_EQ(r.id, expected[i].id) << i;
    EXPECT_EQ(r.flags, expected[i].flags) << i;
    EXPECT_EQ(r.kind, expected[i].kind) << i;
    EXPECT_EQ(r.two, 2u) << i;
    EXPECT_EQ(r.zero1, 0u) << i;
    EXPECT_EQ(r.zero2, 0u) << i;
    EXPECT_EQ(AnsiFromWide(r.text), expected[i].text) << i;
    EXPECT_EQ(AnsiFromWide(r.hint), expected[i].hint) << i;
  }
  EXPECT_EQ(ToolsMenu().RemoveItems(&sink), 0);
  EXPECT_EQ(sink.removed, (std::vector<std::uint32_t>{1, 2, 14, 3, 4, 5, 6, 7, 15, 8, 9}));
}

TEST(ToolsMenuTest, ExecuteHandlesTheCommandIdsOnly) {
  RecordingMessageSink sink;
  const std::pair<std::uint32_t, HRESULT> cases[] = {
      {0, -1}, {1, -1}, {14, -1}, {15, -1}, {11, -1}, {12, -1}, {0xFFFFFFFFu, -1}, {2, 0}, {3, 0},
      {4, 0},  {5, 0},  {6, 0},   {7, 0},   {8, 0},   {9, 0},   {10, 0},
  };
  for (auto [id, result] : cases) EXPECT_EQ(ToolsMenu().Execute(12345, id), result) << id;
}

TEST(ToolsMenuTest, AnswersNoInterfaceAndCountsWithoutDeleting) {
  void* out = reinterpret_cast<void*>(7);
  EXPECT_EQ(ToolsMenu().QueryInterface(IID_IUnknown, &out), -1);
  EXPECT_EQ(out, reinterpret_cast<void*>(7)) << "nothing written";
  std::uint32_t before = ToolsMenu().Refs();
  EXPECT_EQ(ToolsMenu().AddRef(), before + 1);
  EXPECT_EQ(ToolsMenu().Release(), before);
  EXPECT_EQ(ToolsMenu().Method6(1, 2), 0);
}

TEST(ToolsMenuTest, RegisteringTwiceAddsOneMenuAndUnregisteringWithoutRegisterDoesNothing) {
  FakeHostIde host;
  UnregisterMenu();
  EXPECT_EQ(host.menusRemoved, 0);
  RegisterMenu(&host);
  RegisterMenu(&host);
  EXPECT_EQ(host.menusAdded, 1);
  EXPECT_TRUE(IsMenuRegistered());
  UnregisterMenu();
  UnregisterMenu();
  EXPECT_EQ(host.menusRemoved, 1);
  EXPECT_TRUE(host.menus.empty());
  EXPECT_EQ(host.Refs(), 0u);
}

}  // namespace
