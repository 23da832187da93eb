#include "dialogs/Pxcancfg.h"

#include <gtest/gtest.h>

#include <memory>

#include "dialogs/DialogFactory.h"
#include "dialogs/DialogTestSupport.h"
#include "testsupport/ModelFixture.h"

namespace {

const char* const kSources[] = {"invalidMessage", "busWakeup", "receive0",   "receive1",
                                "transmit0",      "transmit1", "transmit2", "RXTXErrors"};

// A CAN module whose interrupt sources each claim a pin of their own while
// enabled, shown in its dialog on a placed node.
class CanDialog : public ::testing::Test, public DialogFixture<TCANCfgForm> {
 protected:
  // leftOut: a source the instance lacks; noEnable: one whose values are
  // "on" and "disable"; enabled: one enabled and applied before the dialog
  // is made.
  void Build(const std::string& leftOut = "", const std::string& noEnable = "", const char* enabled = nullptr) {
    std::vector<PinSpec> pins;
    for (const char* source : kSources) pins.push_back({std::string("P_") + source, {std::string("P_") + source}});
    fx.SetPins(pins);
    Feature* can = fx.AddFeature("CAN");
    fx.AddEdit(can, "baud", "");
    fx.AddCheck(can, "interruptEnable", {});
    for (const char* source : kSources) {
      if (source == leftOut) continue;
      if (source == noEnable) fx.AddChoice(can, source, UserControl::TypeCheckBox, {{"disable", "Off"}, {"on", "On"}});
      else fx.AddCheck(can, source, {ClaimSpec::Pin(std::string("P_") + source, kPinOutput)});
    }
    instance = fx.AddInstance(can, "1");
    if (enabled) {
      Set(enabled, "enable");
      instance->Apply();
    }
    node.name = "CAN1";
    dialog.reset(dynamic_cast<TCANCfgForm*>(CreateConfigDialog("TCANCfgForm", nullptr, &node, "")));
    ASSERT_NE(dialog, nullptr);
    instance->SetPlacedPeripheral(&node);
    fx.Messages().Clear();
  }
  void Set(const char* name, const char* value) {
    auto* choice = static_cast<UserControlEnumeration*>(instance->FindUserControl(name));
    choice->SetValue(choice->FindValue(value));
  }
  std::string Value(const char* name) const { return instance->FindUserControl(name)->CurrentValue()->GetName(); }
  Claimant* ClaimOf(const char* source) {
    auto& claims = fx.Repo().FindPin(std::string("P_") + source)->GetClaimants();
    return claims.IsEmpty() ? nullptr : claims.GetFirst();
  }
  // Shows the dialog, acts on its Interrupt page as a person, then closes it.
  void WhileShown(const std::function<void(TCANCfgForm&)>& act, const char* close = "CancelBtn") {
    ActOnPageOf(*dialog, "interruptFlags", [&] { act(*dialog); }, close);
  }
};

TEST_F(CanDialog, TheRowsShowTheSourcesCheckedAndGreyedAsTheirSettingsSay) {
  fx.SetPins({});
  Feature* can = fx.AddFeature("CAN");
  for (const char* source : kSources) fx.AddCheck(can, source, {});
  instance = fx.AddInstance(can, "1");
  Set("busWakeup", "enable");
  instance->FindUserControl("receive1")->SetEnabled(false);
  node.name = "CAN1";
  dialog.reset(dynamic_cast<TCANCfgForm*>(CreateConfigDialog("TCANCfgForm", nullptr, &node, "")));
  const std::vector<RowState> expected = {
      {"Invalid Message Recieved", false, true},
      {"Bus Wake-up Activity Detected", true, true},
      {"New data in Receive Buffer 0", false, true},
      {"New data in Receive Buffer 1", false, false},
      {"Transmit Buffer 0 has at least one empty byte", false, true},
      {"Transmit Buffer 1 has at least one empty byte", false, true},
      {"Transmit Buffer 2 has at least one empty byte", false, true},
      {"Transmission or Reception Errors", false, true},
  };
  EXPECT_EQ(RowsOf(*dialog->interruptFlags), expected);
  for (const char* source : kSources) EXPECT_EQ(instance->FindUserControl(source)->GetControl(), dialog->interruptFlags);
  EXPECT_TRUE(fx.MessageTexts().empty());
}

TEST_F(CanDialog, ARowCheckedAndAppliedMakesItsClaimsAndUncheckedReleasesThem) {
  Build();
  WhileShown([](TCANCfgForm& d) { EXPECT_TRUE(d.interruptFlags->UserToggle(7)); }, "ApplyBtn");
  EXPECT_EQ(Value("RXTXErrors"), "enable");
  EXPECT_NE(ClaimOf("RXTXErrors"), nullptr);
  ASSERT_EQ(host.applies.size(), 1u);
  EXPECT_EQ(host.applies[0], std::make_pair(&node, false));  // written back by the dialog
  WhileShown([](TCANCfgForm& d) { EXPECT_TRUE(d.interruptFlags->UserToggle(7)); }, "OkBtn");
  EXPECT_EQ(Value("RXTXErrors"), "disable");
  EXPECT_EQ(ClaimOf("RXTXErrors"), nullptr);
  EXPECT_FALSE(dialog->Visible);
  // Never "Unhandled component type": the sources go back through their rows.
  EXPECT_TRUE(fx.MessageTexts().empty());
}

TEST_F(CanDialog, AnApplyWithNoRowChangedKeepsEveryValueAndClaim) {
  Build("", "", "busWakeup");
  EXPECT_TRUE(dialog->interruptFlags->Checked(1));
  Claimant* before = ClaimOf("busWakeup");
  ASSERT_NE(before, nullptr);
  WhileShown(
      [](TCANCfgForm& d) {
        EXPECT_TRUE(d.interruptFlags->UserToggle(1));
        EXPECT_TRUE(d.interruptFlags->UserToggle(1));
      },
      "ApplyBtn");
  EXPECT_EQ(Value("busWakeup"), "enable");
  EXPECT_EQ(ClaimOf("busWakeup"), before);  // never released and made again
  for (const char* source : kSources) {
    if (std::string(source) != "busWakeup") {
      EXPECT_EQ(Value(source), "disable") << source;
    }
  }
}

TEST_F(CanDialog, AMissingSourceHasNoRowAndTheRowsAfterItWriteTheirOwnSettings) {
  Build("receive0");
  ASSERT_EQ(dialog->interruptFlags->Count(), 7);
  EXPECT_EQ(dialog->interruptFlags->Rows[2].text, "New data in Receive Buffer 1");
  // Row 2 is now receive1; row 3 is transmit0.
  WhileShown([](TCANCfgForm& d) { EXPECT_TRUE(d.interruptFlags->UserToggle(2)); }, "ApplyBtn");
  EXPECT_EQ(Value("receive1"), "enable");
  EXPECT_EQ(Value("transmit0"), "disable");
  EXPECT_EQ(instance->FindUserControl("receive0"), nullptr);
  EXPECT_TRUE(fx.MessageTexts().empty());
}

TEST_F(CanDialog, ASourceWithoutAnEnableValueKeepsItsValueOnApply) {
  Build("", "transmit1");
  Set("transmit1", "on");
  instance->Apply();
  WhileShown([](TCANCfgForm& d) { EXPECT_TRUE(d.interruptFlags->UserToggle(5)); }, "ApplyBtn");
  EXPECT_EQ(Value("transmit1"), "on");  // checked, but there is no "enable"
  EXPECT_TRUE(fx.MessageTexts().empty());
  EXPECT_EQ(host.applies.size(), 1u);
}

}  // namespace
