#include "dialogs/Pxclockcfg.h"

#include <gtest/gtest.h>

#include <memory>

#include "builtins/InstructionClock.h"
#include "dialogs/DialogFactory.h"
#include "dialogs/DialogTestSupport.h"
#include "testsupport/ModelFixture.h"

namespace {

TEST(OscillatorParsers, FrequencyTextsGiveNumberAndUnit) {
  struct Case {
    const char* text;
    const char* number;
    double unit;
  };
  const Case cases[] = {
      {"FRC (7.37 MHz)", "7.37", kMHzFactor},     {"LPRC (512 kHz)", "512", kKHzFactor},
      {"Primary Oscillator", "0.0", kMHzFactor},  {"Ext (32768 Hz)", "32768", kHzFactor},
      {"Odd (5 GHz)", "5", 1.0},                  {"()", "0.0", kMHzFactor},
  };
  for (const Case& c : cases) {
    AnsiString number;
    double unit = 0;
    ParseFrequencyText(c.text, number, unit);
    EXPECT_EQ(number, c.number) << c.text;
    EXPECT_EQ(unit, c.unit) << c.text;
  }
}

TEST(OscillatorParsers, MultiplierAndDivider) {
  const std::pair<const char*, double> pll[] = {{"XT w/PLL x8", 8}, {"XT", 1}, {"x4", 1}, {"HS w/PLL x16", 16}};
  for (auto [text, value] : pll) EXPECT_EQ(ParsePllMultiplier(text), value) << text;
  const std::pair<const char*, double> div[] = {{"divide by 4", 4}, {"divide by 1", 1}, {"none", 1}, {"by 16", 16}};
  for (auto [text, value] : div) EXPECT_EQ(ParseTrailingNumber(text), value) << text;
}

TEST(OscillatorClock, TheSameTextsGiveTheSameClockOrSayWhyNot) {
  struct Case {
    const char* freq;
    const char* source;
    const char* mode;
    const char* divide;
    bool ok;
    double fcy;
  };
  const Case cases[] = {
      {"20.0", "FRC (7.37 MHz)", "XT w/PLL x8", "divide by 1", true, 7.37 / 4},  // the source fixes f, x1
      {"20.0", "LPRC (512 kHz)", "", "divide by 1", true, 0.128},
      {"10.0", "Primary Oscillator", "XT w/PLL x8", "divide by 1", true, 20.0},
      {"16", "Primary Oscillator", "XT", "divide by 4", true, 1.0},
      {"abc", "Primary Oscillator", "XT", "none", true, 0.25},  // no number counts as 1.0
      {"10.0", "Primary Oscillator", "XT", "divide by 0", false, 0},
      {"0.0", "Primary Oscillator", "XT w/PLL x8", "divide by 1", false, 0},
      {"1e308", "Primary Oscillator (1e308 MHz)", "XT w/PLL x16", "divide by 1", false, 0},
  };
  for (const Case& c : cases) {
    const FcyResult result = ComputeFcy({c.freq, c.source, c.mode, c.divide});
    EXPECT_EQ(result.ok, c.ok) << c.source << " " << c.freq << " " << c.divide;
    if (c.ok) {
      EXPECT_DOUBLE_EQ(result.fcy, c.fcy) << c.source;
    } else {
      EXPECT_FALSE(result.why.empty());
    }
  }
}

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

TEST_F(OscillatorDialog, AnUnusedOscillatorShowsItsSourceAndTwentyMegahertzAndFoldsItsAdvancedGroup) {
  EXPECT_EQ(node.fi, instance);
  EXPECT_EQ(dialog->fcy->Text, "20.0");
  EXPECT_TRUE(dialog->fcy->ReadOnly);
  EXPECT_FALSE(dialog->AdvOscGrp->Visible);
  EXPECT_EQ(dialog->HelpBtn->Top, dialog->GenGrp->Top + dialog->GenGrp->Height + 7);
  EXPECT_EQ(dialog->Height, dialog->GenGrp->Top + dialog->GenGrp->Height + dialog->HelpBtn->Height + 37);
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
    EXPECT_EQ(d.AdvOscGrp->Top, d.GenGrp->Top + d.GenGrp->Height + 5);
    EXPECT_EQ(d.HelpBtn->Top, d.AdvOscGrp->Top + d.AdvOscGrp->Height + 8);
    EXPECT_EQ(d.OkBtn->Top, d.HelpBtn->Top);
    EXPECT_EQ(d.Height, d.GenGrp->Top + d.GenGrp->Height + d.AdvOscGrp->Height + d.HelpBtn->Height + 44);
  });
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

TEST_F(OscillatorDialog, AClockThatCannotBeUsedIsRefusedAndTheOldOneStays) {
  const std::pair<const char*, const char*> cases[] = {{"divide by 0", "10.0"}, {"divide by 1", "0.0"}};
  for (auto [divide, typed] : cases) {
    SetFcy(5.0);
    fx.Messages().Clear();
    host.reapplied.clear();
    std::string shownBefore;
    WhileShown([&](TClockCfgForm& d) {
      Choose(d.clockSource, "Primary Oscillator");
      Choose(d.useClockDivider, divide);
      EXPECT_TRUE(d.clockFreq->UserSetText(typed));
      shownBefore = d.fcy->Text;
      Click(d, "ApplyBtn");
    });
    EXPECT_EQ(GetFcy(), 5.0) << divide;
    EXPECT_EQ(dialog->fcy->Text, shownBefore) << divide;
    EXPECT_TRUE(host.reapplied.empty());
    ASSERT_EQ(fx.Messages().Messages().size(), 1u) << divide;
    EXPECT_EQ(fx.Messages().Messages()[0].caption, "Warning");
    EXPECT_NE(fx.Messages().Messages()[0].text.find("The instruction clock stays at 5 MHz."), std::string::npos)
        << fx.Messages().Messages()[0].text;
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

TEST_F(OscillatorDialog, TheFcySettingReceivesWhatTheFieldShowedBeforeTheApply) {
  WhileShown([&](TClockCfgForm& d) {
    Choose(d.clockSource, "Primary Oscillator");
    Choose(d.primaryMode, "XT");
    EXPECT_TRUE(d.clockFreq->UserSetText("8"));
    Click(d, "ApplyBtn");  // fcy was "20.0"
  });
  EXPECT_EQ(dynamic_cast<UserControlEdit*>(instance->FindUserControl("fcy"))->GetText(), "20.0");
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
