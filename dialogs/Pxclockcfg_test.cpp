#include "dialogs/Pxclockcfg.h"

#include <gtest/gtest.h>

#include <memory>

#include "builtins/InstructionClock.h"
#include "builtins/TextRules.h"
#include "dialogs/DialogFactory.h"
#include "dialogs/DialogTestSupport.h"
#include "testsupport/ModelFixture.h"

namespace {

// The oscillator instance of a small device, its dialog on a placed node.
class OscillatorDialog : public ::testing::Test, public DialogFixture<TClockCfgForm> {
 protected:
  void SetUp() override {
    SetFcy(1.0);
    Feature* osc = fx.AddFeature("Oscillator");
    fx.AddEdit(osc, "clockFreq", "10.0");
    fx.AddEdit(osc, "fcy", "");
    fx.AddCheck(osc, "showAdvanced", {});
    // Values given last come first in the lists.
    fx.AddChoice(osc, "clockSource", 1,
                 {{"frc", "FRC (7.37 MHz)"}, {"lprc", "LPRC (512 kHz)"}, {"primary", "Primary Oscillator"}});
    fx.AddChoice(osc, "primaryMode", 1, {{"xt", "XT"}, {"xtpll8", "XT w/PLL x8"}});
    fx.AddChoice(osc, "useClockDivider", 1, {{"d1", "divide by 1"}, {"d4", "divide by 4"}, {"d0", "divide by 0"}});
    for (const char* name : {"enableFailsafe", "aux32Khz", "clockSwitching"}) fx.AddCheck(osc, name, {});
    InstallTextRules();
    instance = fx.AddInstance(osc, "");
    node.name = "Oscillator";
    dialog.reset(dynamic_cast<TClockCfgForm*>(CreateConfigDialog("TClockCfgForm", nullptr, &node, "")));
    ASSERT_NE(dialog, nullptr);
    instance->SetPlacedPeripheral(&node);
    fx.Messages().Clear();
  }
  void TearDown() override { SetFcy(1.0); }
  // Shows the dialog; the action acts on it, then it is cancelled.
  void WhileShown(const std::function<void(TClockCfgForm&)>& act) {
    ScriptedModalDriver modal;
    modal.QueueModal([&](TForm&) {
      // The advanced settings are reached once they are shown.
      if (!dialog->showAdvanced->Checked) {
        EXPECT_TRUE(dialog->showAdvanced->UserClick());
      }
      act(*dialog);
      Click(*dialog, "CancelBtn");
    });
    dialog->ShowModal();
  }
  static void Choose(TComboBox* combo, const char* text) {
    ASSERT_GE(combo->IndexOf(text), 0) << text;
    EXPECT_TRUE(combo->UserSelect(combo->IndexOf(text))) << text;
  }
};

TEST_F(OscillatorDialog, AnUnusedOscillatorShowsItsSourceAndTheClockItGivesAndFoldsItsAdvancedGroup) {
  EXPECT_EQ(node.fi, instance);
  // The clock in effect since the load: FRC's 7.37 MHz over 4.
  EXPECT_EQ(dialog->fcy->Text, "1.84");
  EXPECT_TRUE(dialog->fcy->ReadOnly);
  EXPECT_FALSE(dialog->AdvOscGrp->Visible);
  for (TButton* button : {dialog->OkBtn, dialog->CancelBtn, dialog->ApplyBtn, dialog->HelpBtn}) {
    EXPECT_GT(button->Top, dialog->GenGrp->Top + dialog->GenGrp->Height);
    EXPECT_LT(button->Top + button->Height, dialog->Height);
  }
  // The current source is the first value given, FRC: it fixes the
  // frequency, which replaces the "20.0" of an unused oscillator.
  EXPECT_FALSE(dialog->PrimarySource());
  EXPECT_FALSE(dialog->clockFreq->Enabled);
  EXPECT_EQ(dialog->clockFreq->Text, "7.37");
  EXPECT_EQ(dialog->UnitFactor(), kMHzFactor);
  EXPECT_TRUE(fx.MessageTexts().empty());
}

TEST_F(OscillatorDialog, ShowingTheAdvancedSettingsMovesTheButtonsBelowThem) {
  WhileShown([](TClockCfgForm& d) {
    EXPECT_TRUE(d.AdvOscGrp->Visible);
    EXPECT_GT(d.AdvOscGrp->Top, d.GenGrp->Top + d.GenGrp->Height);
    for (TButton* button : {d.OkBtn, d.CancelBtn, d.ApplyBtn, d.HelpBtn}) {
      EXPECT_GT(button->Top, d.AdvOscGrp->Top + d.AdvOscGrp->Height);
      EXPECT_LT(button->Top + button->Height, d.Height);
    }
  });
  // Folded again, the buttons come back below the first group.
  const int unfoldedHeight = dialog->Height;
  WhileShown([](TClockCfgForm& d) { EXPECT_TRUE(d.showAdvanced->UserClick()); });
  EXPECT_FALSE(dialog->AdvOscGrp->Visible);
  EXPECT_LT(dialog->Height, unfoldedHeight);
  EXPECT_GT(dialog->HelpBtn->Top, dialog->GenGrp->Top + dialog->GenGrp->Height);
}

TEST_F(OscillatorDialog, ApplySetsTheInstructionClockAndShowsIt) {
  struct Case {
    const char* source;
    const char* mode;
    const char* divide;
    const char* typed;  // nullptr: the source fixes the frequency
    double fcy;
    const char* shown;
    const char* freqShown;
  };
  const Case cases[] = {
      {"FRC (7.37 MHz)", "XT w/PLL x8", "divide by 1", nullptr, 7.37 / 4, "1.84", "7.37"},
      {"LPRC (512 kHz)", "XT", "divide by 1", nullptr, 0.128, "0.1280", "512"},
      {"Primary Oscillator", "XT w/PLL x8", "divide by 1", "10.0", 20.0, "20.00", "10.0"},
      {"Primary Oscillator", "XT", "divide by 4", "16", 1.0, "1.00", "16"},
  };
  for (const Case& c : cases) {
    SetFcy(3.0);  // none of the cases gives 3 MHz: the clock changes
    host.reapplied.clear();
    WhileShown([&](TClockCfgForm& d) {
      Choose(d.clockSource, c.source);
      Choose(d.primaryMode, c.mode);
      Choose(d.useClockDivider, c.divide);
      EXPECT_EQ(d.clockFreq->Enabled, c.typed != nullptr) << c.source;
      if (c.typed) {
        EXPECT_TRUE(d.clockFreq->UserSetText(c.typed));
      }
      Click(d, "ApplyBtn");
      EXPECT_EQ(d.clockFreq->Text, c.freqShown) << c.source;
    });
    // The setting holds the frequency shown, a source's own one too.
    EXPECT_EQ(dynamic_cast<UserControlEdit*>(instance->FindUserControl("clockFreq"))->GetText(), c.freqShown)
        << c.source;
    EXPECT_DOUBLE_EQ(GetFcy(), c.fcy) << c.source;
    EXPECT_EQ(dialog->fcy->Text, c.shown) << c.source;
    // The peripherals whose register values follow the clock are applied again.
    EXPECT_EQ(host.reapplied, std::vector<PlacedPeripheral*>{&node}) << c.source;
    EXPECT_TRUE(fx.MessageTexts().empty()) << c.source;
    // A restored configuration computes the same clock from the settings.
    SetFcy(1.0);
    EXPECT_TRUE(EstablishClockFromOscillator(&fx.Repo())) << c.source;
    EXPECT_DOUBLE_EQ(GetFcy(), c.fcy) << c.source;
  }
}

TEST_F(OscillatorDialog, AClockThatCannotBeUsedIsRefusedAndTheClockSettingsKeepTheirTexts) {
  const struct {
    const char* divide;
    const char* typed;
    const char* named;  // what the message names
  } cases[] = {
      {"divide by 0", "10.0", "\"divide by 0\" divides by 0."},
      {"divide by 1", "0.0", "Hardware Clock Frequency (MHz): \"0.0\" cannot be used."},
      {"divide by 1", "-3", "Hardware Clock Frequency (MHz): \"0.0\" cannot be used."},  // held at 0.0 as typed
      {"divide by 1", "1e-300", "\"1e-300\" cannot be used.\nEnter a number from 0.000001 to 40."},
      {"divide by 1", "abc", "\"abc\" cannot be used."},
      {"divide by 1", "nan", "\"nan\" cannot be used."},
      {"divide by 1", "inf", "\"inf\" cannot be used."},
  };
  auto settingText = [&](const char* name) {
    UserControl* setting = instance->FindUserControl(name);
    if (auto* edit = dynamic_cast<UserControlEdit*>(setting)) return edit->GetText();
    return setting->CurrentValue()->GetName();
  };
  for (const auto& c : cases) {
    SetFcy(5.0);
    fx.Messages().Clear();
    host.reapplied.clear();
    host.applies.clear();
    std::string shownBefore;
    WhileShown([&](TClockCfgForm& d) {
      Choose(d.clockSource, "Primary Oscillator");
      Choose(d.useClockDivider, c.divide);
      EXPECT_TRUE(d.Find<TCheckBox>("enableFailsafe")->UserClick());
      EXPECT_TRUE(d.clockFreq->UserSetText(c.typed));
      shownBefore = d.fcy->Text;
      Click(d, "OkBtn");
    });
    EXPECT_EQ(GetFcy(), 5.0) << c.typed;
    EXPECT_EQ(dialog->fcy->Text, shownBefore) << c.typed;
    EXPECT_TRUE(host.reapplied.empty());
    ASSERT_EQ(fx.Messages().Messages().size(), 1u) << c.typed;
    EXPECT_EQ(fx.Messages().Messages()[0].caption, "Warning");
    const std::string& text = fx.Messages().Messages()[0].text;
    EXPECT_NE(text.find(c.named), std::string::npos) << text;
    EXPECT_NE(text.find("The instruction clock stays at 5 MHz."), std::string::npos) << text;
    // What is saved is what the clock in effect was computed from, for an
    // oscillator never applied the frequency it counts with; the other
    // settings are applied.
    EXPECT_EQ(settingText("clockFreq"), "20.0") << c.typed;
    EXPECT_EQ(settingText("clockSource"), "frc") << c.typed;
    EXPECT_EQ(settingText("useClockDivider"), "d1") << c.typed;
    EXPECT_EQ(settingText("fcy"), "1.84") << c.typed;
    EXPECT_EQ(settingText("enableFailsafe"), dialog->Find<TCheckBox>("enableFailsafe")->Checked ? "enable" : "disable") << c.typed;
    EXPECT_EQ(host.applies.size(), 1u) << c.typed;
  }
}

TEST_F(OscillatorDialog, TypedFrequenciesAreHeldBetweenZeroAndForty) {
  const std::pair<const char*, const char*> cases[] = {{"55", "40.0"}, {"-3", "0.0"}, {"abc", "abc"}, {"12.5", "12.5"}};
  WhileShown([&](TClockCfgForm& d) {
    Choose(d.clockSource, "Primary Oscillator");
    for (auto [typed, shown] : cases) {
      EXPECT_TRUE(d.clockFreq->UserSetText(typed));
      EXPECT_EQ(d.clockFreq->Text, shown) << typed;
    }
  });
}

TEST_F(OscillatorDialog, TheFcySettingReceivesTheClockOfThisApply) {
  WhileShown([&](TClockCfgForm& d) {
    Choose(d.clockSource, "Primary Oscillator");
    Choose(d.primaryMode, "XT");
    EXPECT_TRUE(d.clockFreq->UserSetText("8"));
    Click(d, "OkBtn");  // fcy showed the clock before, 1.84
  });
  EXPECT_EQ(dynamic_cast<UserControlEdit*>(instance->FindUserControl("fcy"))->GetText(), "2.00");
  EXPECT_EQ(dialog->fcy->Text, "2.00");
  ASSERT_EQ(host.applies.size(), 1u);
  EXPECT_EQ(host.applies[0], std::make_pair(&node, false));  // written back already
}

TEST_F(OscillatorDialog, CancelLeavesTheClockAsItWas) {
  WhileShown([&](TClockCfgForm& d) {
    Choose(d.clockSource, "FRC (7.37 MHz)");
  });
  EXPECT_EQ(GetFcy(), 1.0);
  EXPECT_TRUE(host.applies.empty());
}

TEST(OscillatorDialogWithoutSomeSettings, ApplyReadsTheUnboundControlsAsTheyStand) {
  // An oscillator without the primary mode, the divider and the fcy field:
  // their controls stay disabled and empty, which counts as x1 and 1.
  SetFcy(1.0);
  ModelFixture fx;
  FakeDialogHost host;
  Feature* osc = fx.AddFeature("Oscillator");
  fx.AddEdit(osc, "clockFreq", "10.0");
  fx.AddChoice(osc, "clockSource", 1, {{"primary", "Primary Oscillator"}});
  FeatureInstance* instance = fx.AddInstance(osc, "");
  PlacedPeripheral node;
  node.name = "Oscillator";
  std::unique_ptr<TForm> form(CreateConfigDialog("TClockCfgForm", nullptr, &node, ""));
  auto* dialog = dynamic_cast<TClockCfgForm*>(form.get());
  instance->SetPlacedPeripheral(&node);
  EXPECT_FALSE(dialog->primaryMode->Enabled);
  EXPECT_FALSE(dialog->useClockDivider->Enabled);
  EXPECT_FALSE(dialog->fcy->Enabled);
  ScriptedModalDriver modal;
  modal.QueueModal([&](TForm& d) {
    EXPECT_TRUE(dialog->clockFreq->UserSetText("8"));
    Click(d, "OkBtn");
  });
  dialog->ShowModal();
  EXPECT_DOUBLE_EQ(GetFcy(), 2.0);
  EXPECT_TRUE(fx.MessageTexts().empty());
  SetFcy(1.0);
}

}  // namespace
