#include "dialogs/SupervisoryDialogs.h"

#include <gtest/gtest.h>

#include <memory>

#include "dialogs/DialogFactory.h"
#include "dialogs/DialogTestSupport.h"
#include "testsupport/ModelFixture.h"

namespace {

TEST(WatchdogPeriod, IsTheProductOfTheScalersAndTheBasePeriod) {
  struct Case {
    const char* a;
    const char* b;
    const char* c;
    const char* base;
    const char* shown;
  };
  const Case cases[] = {
      {"1:8", "1:8", "1:1", "2", "128"},
      {"1:1", "1:1", "1:1", "0", "2"},  // a base of 0 counts as 2
      {"1:1", "1:1", "1:1", "18", "18"},
      {"1:2", "1:3", "1:4", "1.5", "36"},
      // An exact half rounds away from zero.
      {"1:1", "1:1", "1:1", "2.5", "3"},
      {"1:1", "1:1", "1:1", "0.5", "1"},
      // Every digit, never scientific notation: 512 x 8 x 16 x 2.
      {"1:512", "1:8", "1:16", "2", "131072"},
      {"1:512", "1:16", "1:16", "32", "4194304"},
      // A scaler that is not "1:" and a number, or is 0, counts as 1.
      {"8", "1:2", "1:1", "2", "4"},
      {"1:x", "1:2", "1:1", "2", "4"},
      {"", "1:1", "1:4", "2", "8"},
      {"1:0", "1:1", "1:1", "2", "2"},
      {"2:8", "1:1", "1:1", "2", "2"},
      // A base period that is no number counts as 2.
      {"1:64", "1:1", "1:1", "abc", "128"},
      {"1:64", "1:1", "1:1", "", "128"},
      {"1:64", "1:1", "1:1", "2 ms", "128"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatWatchdogPeriod(WatchdogPeriod(c.a, c.b, c.c, c.base)), c.shown)
        << c.a << " " << c.b << " " << c.c << " " << c.base;
}

// The watchdog instance with its scalers and base period, in its dialog.
class WatchdogDialog : public ::testing::Test, public DialogFixture<TWatchdogCfgForm> {
 protected:
  void SetUp() override {
    Feature* wdt = fx.AddFeature("WDT");
    fx.AddCheck(wdt, "enable", {});
    fx.AddEdit(wdt, "period", "");
    fx.AddChoice(wdt, "prescaleA", 1, {{"a0", "1:1"}, {"a1", "1:8"}, {"a3", "1:512"}});
    fx.AddChoice(wdt, "prescaleB", 1, {{"b0", "1:1"}, {"b7", "1:8"}, {"b15", "1:16"}});
    fx.AddChoice(wdt, "postscale", 1, {{"p0", "1:1"}, {"p4", "1:16"}});
    fx.AddChoice(wdt, "programEnable", 1, {{"software", "WDT controlled by SWDTEN bit"}});
    fx.AddChoice(wdt, "wdtPeriod", 1, {{"base", "2"}});
    instance = fx.AddInstance(wdt, "");
    node.name = "Watchdog Timer";
    dialog.reset(dynamic_cast<TWatchdogCfgForm*>(CreateConfigDialog("TWatchdogCfgForm", nullptr, &node, "")));
    ASSERT_NE(dialog, nullptr);
    instance->SetPlacedPeripheral(&node);
  }
  void ApplyWith(const char* a, const char* b, const char* c) {
    ScriptedModalDriver modal;
    modal.QueueModal([&](TForm& d) {
      for (auto [combo, text] : {std::pair{dialog->prescaleA, a}, {dialog->prescaleB, b}, {dialog->postscale, c}})
        EXPECT_TRUE(combo->UserSelect(combo->IndexOf(text))) << text;
      Click(d, "ApplyBtn");
      Click(d, "CancelBtn");
    });
    dialog->ShowModal();
  }
  std::string PeriodSetting() const {
    return dynamic_cast<UserControlEdit*>(instance->FindUserControl("period"))->GetText();
  }
};

TEST_F(WatchdogDialog, ApplyShowsThePeriodAndThePeriodSettingTakesItAtOnce) {
  EXPECT_TRUE(dialog->period->ReadOnly);
  ApplyWith("1:8", "1:8", "1:1");
  EXPECT_EQ(dialog->period->Text, "128");
  EXPECT_EQ(PeriodSetting(), "128");  // not the empty text shown before this Apply
  ApplyWith("1:512", "1:8", "1:16");
  EXPECT_EQ(dialog->period->Text, "131072");
  EXPECT_EQ(PeriodSetting(), "131072");
  EXPECT_EQ(host.applies.size(), 2u);
  EXPECT_EQ(host.applies.back(), std::make_pair(&node, false));
  EXPECT_TRUE(instance->IsInUse());
  EXPECT_TRUE(fx.MessageTexts().empty());
}

TEST_F(WatchdogDialog, TheBasePeriodIsBoundButOutOfAPersonsReach) {
  EXPECT_EQ(dialog->wdtPeriod->Text(), "2");
  EXPECT_EQ(instance->FindUserControl("wdtPeriod")->GetControl(), dialog->wdtPeriod);
  ScriptedModalDriver modal;
  modal.QueueModal([&](TForm& d) {
    EXPECT_FALSE(dialog->wdtPeriod->UserSelect(0));
    EXPECT_FALSE(ControlOf<TLabel>(d, "wdtPeriodLabel")->Showing());
    EXPECT_TRUE(dialog->prescaleA->UserReachable());
    Click(d, "CancelBtn");
  });
  dialog->ShowModal();
  EXPECT_GT(dialog->wdtPeriod->Top, dialog->Height);
}

// The brown-out dialog shows its POR timer delay; the branch list it was
// laid out with stays empty and out of view.
TEST(BrownoutDialog, ThePorTimerDelayIsShownAndTheBranchListNever) {
  ModelFixture fx;
  FakeDialogHost host;
  Feature* bor = fx.AddFeature("BOR");
  fx.AddCheck(bor, "clearBits", {});
  fx.AddCheck(bor, "enableBOR", {});
  fx.AddChoice(bor, "BORThreshold", 1, {{"v20", "2.0V"}, {"v45", "4.5V"}});
  fx.AddChoice(bor, "PORTimerDelay", 1, {{"off", "PWRT disabled"}, {"d16", "16 ms"}, {"d64", "64 ms"}});
  FeatureInstance* instance = fx.AddInstance(bor, "");
  PlacedPeripheral node;
  std::unique_ptr<TForm> dialog(CreateConfigDialog("TBrownoutCfgForm", nullptr, &node, ""));
  ASSERT_NE(dialog, nullptr);
  instance->SetPlacedPeripheral(&node);
  auto* branches = ControlOf<TCheckListBox>(*dialog, "branchConfig");
  ASSERT_NE(branches, nullptr);
  EXPECT_EQ(branches->Count(), 0);
  auto* delay = ControlOf<TComboBox>(*dialog, "PORTimerDelay");
  auto* resetGroup = ControlOf<TGroupBox>(*dialog, "ResetGrp");
  ScriptedModalDriver modal;
  modal.QueueModal([&](TForm& d) {
    EXPECT_FALSE(branches->Showing());
    EXPECT_FALSE(ControlOf<TLabel>(d, "branchConfigLabel")->Showing());
    EXPECT_TRUE(resetGroup->Showing());
    // The group ends below the delay, above the buttons.
    EXPECT_LE(resetGroup->Top + resetGroup->Height, ControlOf<TButton>(d, "OkBtn")->Top);
    EXPECT_LE(resetGroup->Top + resetGroup->Height, d.Height);
    EXPECT_TRUE(delay->UserSelect(delay->IndexOf("64 ms")));
    Click(d, "OkBtn");
  });
  dialog->ShowModal();
  EXPECT_EQ(instance->FindUserControl("PORTimerDelay")->CurrentValue()->GetName(), "d64");
  EXPECT_EQ(host.applies, (std::vector<std::pair<PlacedPeripheral*, bool>>{{&node, true}}));
  EXPECT_TRUE(fx.MessageTexts().empty());
}

}  // namespace
