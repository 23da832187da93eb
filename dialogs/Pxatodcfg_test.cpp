#include "dialogs/Pxatodcfg.h"

#include <gtest/gtest.h>

#include <memory>

#include "dialogs/DialogFactory.h"
#include "dialogs/DialogTestSupport.h"
#include "testsupport/ModelFixture.h"

namespace {

// An A/D converter of the DSP family whose configured and scanned inputs
// exist for the numbers given; a configured input claims its pin.
class AToDDialog : public ::testing::Test, public DialogFixture<TAToDCfgForm> {
 protected:
  void Build(const char* dialogClass, const char* feature, const std::vector<int>& inputs) {
    std::vector<PinSpec> pins;
    for (int n : inputs) pins.push_back({"AN" + std::to_string(n), {"AN" + std::to_string(n)}});
    fx.SetPins(pins);
    Feature* adc = fx.AddFeature(feature);
    fx.AddCheck(adc, "scanInputs", {});
    for (int n : inputs) {
      fx.AddCheck(adc, std::to_string(n) + "InputConfigured", {ClaimSpec::Pin("AN" + std::to_string(n), 0)});
      fx.AddCheck(adc, std::to_string(n) + "InputScanned", {ClaimSpec::Pin("AN" + std::to_string(n), 0)});
    }
    instance = fx.AddInstance(adc, "");
    for (const std::string& name : enabled) Set(name, "enable");
    if (disabled) instance->FindUserControl(disabled)->SetEnabled(false);
    instance->Apply();
    dialog.reset(dynamic_cast<TAToDCfgForm*>(CreateConfigDialog(dialogClass, nullptr, &node, "")));
    ASSERT_NE(dialog, nullptr);
    instance->SetPlacedPeripheral(&node);
    fx.Messages().Clear();
  }
  void Set(const std::string& name, const char* value) {
    auto* choice = static_cast<UserControlEnumeration*>(instance->FindUserControl(name));
    choice->SetValue(choice->FindValue(value));
  }
  std::vector<std::string> Enabled() const {
    std::vector<std::string> names;
    for (UserControl* setting : instance->GetUserControls())
      if (setting->CurrentValue() && setting->CurrentValue()->GetName() == "enable") names.push_back(setting->GetName());
    std::sort(names.begin(), names.end());
    return names;
  }
  size_t ClaimsOn(int input) { return fx.Repo().FindPin("AN" + std::to_string(input))->GetClaimants().Count(); }
  void WhileShown(const char* page, const std::function<void(TAToDCfgForm&)>& act, const char* close = "OkBtn") {
    ActOnPageOf(*dialog, page, [&] { act(*dialog); }, close);
  }

  std::vector<std::string> enabled;
  const char* disabled = nullptr;
};

TEST_F(AToDDialog, InputsZeroToSevenGiveEightRowsAndApplyWritesExactlyThose) {
  for (const char* dialogClass : {"TAToD10BitForm", "TAToD12BitForm"}) {
    SCOPED_TRACE(dialogClass);
    Build(dialogClass, dialogClass == std::string("TAToD10BitForm") ? "A2D10bit" : "A2D12bit",
          {0, 1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(RowTexts(*dialog->InputConfigured),
              (std::vector<std::string>{"Pin 0", "Pin 1", "Pin 2", "Pin 3", "Pin 4", "Pin 5", "Pin 6", "Pin 7"}));
    EXPECT_EQ(dialog->InputScanned->Count(), 8);
    EXPECT_EQ(dialog->InputScanned->Rows[7].text, "Input 7");
    WhileShown("InputConfigured", [](TAToDCfgForm& d) {
      for (int row = 0; row < 8; ++row) EXPECT_TRUE(d.InputConfigured->UserToggle(row));
    });
    std::vector<std::string> expected;
    for (int n = 0; n < 8; ++n) expected.push_back(std::to_string(n) + "InputConfigured");
    EXPECT_EQ(Enabled(), expected);
    EXPECT_TRUE(fx.MessageTexts().empty());  // no "not found"
  }
}

TEST_F(AToDDialog, InputsNumberedWithAGapAreWrittenToTheirOwnSettings) {
  // A small package brings out AN0-AN5, AN8 and AN9 only.
  Build("TAToD10BitForm", "A2D10bit", {0, 1, 2, 3, 4, 5, 8, 9});
  EXPECT_EQ(RowTexts(*dialog->InputConfigured),
            (std::vector<std::string>{"Pin 0", "Pin 1", "Pin 2", "Pin 3", "Pin 4", "Pin 5", "Pin 8", "Pin 9"}));
  EXPECT_EQ(dialog->InputScanned->Rows[6].text, "Input 8");
  WhileShown("InputConfigured", [](TAToDCfgForm& d) { EXPECT_TRUE(d.InputConfigured->UserToggle(6)); });
  WhileShown("InputScanned", [](TAToDCfgForm& d) { EXPECT_TRUE(d.InputScanned->UserToggle(7)); });
  EXPECT_EQ(Enabled(), (std::vector<std::string>{"8InputConfigured", "9InputScanned"}));
  EXPECT_EQ(ClaimsOn(8), 1u);
  EXPECT_TRUE(fx.MessageTexts().empty());
}

TEST_F(AToDDialog, UncheckingInputFiveReleasesItsClaimsAndAppliesAgain) {
  enabled = {"5InputScanned"};
  Build("TAToD10BitForm", "A2D10bit", {0, 1, 2, 3, 4, 5, 6, 7});
  EXPECT_TRUE(dialog->InputScanned->Checked(5));
  EXPECT_EQ(ClaimsOn(5), 1u);
  WhileShown("InputScanned", [](TAToDCfgForm& d) { EXPECT_TRUE(d.InputScanned->UserToggle(5)); }, "ApplyBtn");
  EXPECT_EQ(instance->FindUserControl("5InputScanned")->CurrentValue()->GetName(), "disable");
  EXPECT_EQ(ClaimsOn(5), 0u);
  EXPECT_EQ(host.applies, (std::vector<std::pair<PlacedPeripheral*, bool>>{{&node, false}}));
}

TEST_F(AToDDialog, ADisabledConfiguredInputShowsAGreyedRow) {
  disabled = "2InputConfigured";
  Build("TAToD12BitForm", "A2D12bit", {0, 1, 2, 3});
  const std::vector<RowState> expected = {
      {"Pin 0", false, true}, {"Pin 1", false, true}, {"Pin 2", false, false}, {"Pin 3", false, true}};
  EXPECT_EQ(RowsOf(*dialog->InputConfigured), expected);
}

TEST_F(AToDDialog, ClickingCh0SamplesTogglesTheScanBoxOnTheTwelveBitDialogOnly) {
  for (auto [dialogClass, feature, toggles] :
       {std::tuple{"TAToD12BitForm", "A2D12bit", true}, std::tuple{"TAToD10BitForm", "A2D10bit", false}}) {
    SCOPED_TRACE(dialogClass);
    Build(dialogClass, feature, {0});
    auto* scan = ControlOf<TCheckBox>(*dialog, "scanInputs");
    ASSERT_FALSE(scan->Checked);
    bool after = false;
    WhileShown("AltScanLabel", [&](TAToDCfgForm& d) {
      EXPECT_TRUE(ControlOf<TLabel>(d, "AltScanLabel")->UserClick());
      after = scan->Checked;
    }, "CancelBtn");
    EXPECT_EQ(after, toggles);
  }
}

TEST_F(AToDDialog, TheEightBitFamilysDialogHasNoListsAndLeavesItsConversionFieldsAlone) {
  Feature* adc = fx.AddFeature("A2D10bit");
  fx.AddEdit(adc, "samplePeriod", "12");
  fx.AddEdit(adc, "samplePeriodError", "");
  instance = fx.AddInstance(adc, "");
  dialog.reset(dynamic_cast<TAToDCfgForm*>(CreateConfigDialog("TAToD10BitTEQ27Form", nullptr, &node, "")));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->InputConfigured, nullptr);
  EXPECT_EQ(ControlOf<TCheckListBox>(*dialog, "InputConfigured"), nullptr);
  EXPECT_EQ(dialog->Position, TPosition::Designed);
  EXPECT_TRUE(ControlOf<TEdit>(*dialog, "samplePeriodError")->ReadOnly);
  WhileShown("samplePeriod", [](TAToDCfgForm& d) {
    EXPECT_TRUE(ControlOf<TEdit>(d, "samplePeriod")->UserSetText("20"));
  });
  EXPECT_EQ(dynamic_cast<UserControlEdit*>(instance->FindUserControl("samplePeriod"))->GetText(), "20");
  EXPECT_EQ(host.applies, (std::vector<std::pair<PlacedPeripheral*, bool>>{{&node, true}}));  // the plain Apply
  EXPECT_EQ(ControlOf<TComboBox>(*dialog, "conversionInt")->Text(), "");
  EXPECT_EQ(ControlOf<TEdit>(*dialog, "conversionPeriod")->Text, "");
}

}  // namespace
