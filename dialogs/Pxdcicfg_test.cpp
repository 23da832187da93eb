#include "dialogs/Pxdcicfg.h"

#include <gtest/gtest.h>

#include <memory>

#include "dialogs/DialogFactory.h"
#include "dialogs/DialogTestSupport.h"
#include "testsupport/ModelFixture.h"

namespace {

// A DCI instance with the transmit and receive slot settings of the
// numbers given, shown in its dialog on a placed node.
class DciDialog : public ::testing::Test, public DialogFixture<TDCICfgForm> {
 protected:
  void Build(const std::vector<int>& txSlots, const std::vector<int>& rxSlots) {
    Feature* dci = fx.AddFeature("DCI");
    for (int n : txSlots) fx.AddCheck(dci, "slotTX" + std::to_string(n), {});
    for (int n : rxSlots) fx.AddCheck(dci, "slotRX" + std::to_string(n), {});
    instance = fx.AddInstance(dci, "");
    if (disabled) instance->FindUserControl(disabled)->SetEnabled(false);
    node.name = "DCI";
    dialog.reset(dynamic_cast<TDCICfgForm*>(CreateConfigDialog("TDCICfgForm", nullptr, &node, "")));
    ASSERT_NE(dialog, nullptr);
    instance->SetPlacedPeripheral(&node);
    fx.Messages().Clear();
  }
  static std::vector<int> Upto(int count) {
    std::vector<int> numbers;
    for (int n = 0; n < count; ++n) numbers.push_back(n);
    return numbers;
  }
  std::string Value(const std::string& name) const {
    return instance->FindUserControl(name)->CurrentValue()->GetName();
  }
  // The settings whose value is "enable".
  std::vector<std::string> Enabled() const {
    std::vector<std::string> names;
    for (UserControl* setting : instance->GetUserControls())
      if (setting->CurrentValue()->GetName() == "enable") names.push_back(setting->GetName());
    std::sort(names.begin(), names.end());
    return names;
  }
  // Shows the dialog on its Time Slots page, acts as a person, applies.
  void ApplyAfter(const std::function<void(TDCICfgForm&)>& act) {
    ActOnPageOf(*dialog, "slotTX", [&] { act(*dialog); }, "OkBtn");
  }

  const char* disabled = nullptr;
};

class DciSlotCounts : public DciDialog, public ::testing::WithParamInterface<int> {};

TEST_P(DciSlotCounts, GiveAsManyRowsAndApplyWritesExactlyThose) {
  const int count = GetParam();
  Build(Upto(count), Upto(count));
  std::vector<std::string> texts, names;
  for (int n = 0; n < count; ++n) {
    texts.push_back("Slot " + std::to_string(n));
    names.push_back("slotTX" + std::to_string(n));
  }
  EXPECT_EQ(RowTexts(*dialog->slotTX), texts);
  EXPECT_EQ(RowTexts(*dialog->slotRX), texts);
  ApplyAfter([count](TDCICfgForm& d) {
    for (int n = 0; n < count; ++n) EXPECT_TRUE(d.slotTX->UserToggle(n));
  });
  std::sort(names.begin(), names.end());
  EXPECT_EQ(Enabled(), names);
  EXPECT_TRUE(fx.MessageTexts().empty());
  ASSERT_FALSE(host.applies.empty());
  EXPECT_EQ(host.applies.back(), std::make_pair(&node, false));
}

INSTANTIATE_TEST_SUITE_P(SixteenOrEight, DciSlotCounts, ::testing::Values(16, 8));

TEST_F(DciDialog, CheckingReceiveSlotThreeEnablesThatSettingOnly) {
  Build(Upto(16), Upto(16));
  ApplyAfter([](TDCICfgForm& d) { EXPECT_TRUE(d.slotRX->UserToggle(3)); });
  EXPECT_EQ(Enabled(), std::vector<std::string>{"slotRX3"});
}

TEST_F(DciDialog, ADisabledSlotIsGreyedAndItsCheckStillWrittenBack) {
  disabled = "slotTX5";
  Build(Upto(8), Upto(8));
  EXPECT_FALSE(dialog->slotTX->Rows[5].enabled);
  EXPECT_TRUE(dialog->slotTX->Rows[4].enabled);
  ApplyAfter([](TDCICfgForm& d) {
    EXPECT_FALSE(d.slotTX->UserToggle(5));  // a person cannot check it
    d.slotTX->SetChecked(5, true);          // the row's state, as shown
  });
  EXPECT_EQ(Value("slotTX5"), "enable");
}

TEST_F(DciDialog, SlotsNumberedWithAGapAreWrittenToTheirOwnSettings) {
  Build({0, 1, 2, 4, 5}, {0, 1, 2, 4, 5});
  EXPECT_EQ(RowTexts(*dialog->slotRX), (std::vector<std::string>{"Slot 0", "Slot 1", "Slot 2", "Slot 4", "Slot 5"}));
  ApplyAfter([](TDCICfgForm& d) {
    EXPECT_TRUE(d.slotRX->UserToggle(3));  // "Slot 4"
    EXPECT_TRUE(d.slotTX->UserToggle(4));  // "Slot 5"
  });
  EXPECT_EQ(Enabled(), (std::vector<std::string>{"slotRX4", "slotTX5"}));
  EXPECT_TRUE(fx.MessageTexts().empty());
}

}  // namespace
