// The dialogs that need another peripheral warn on Apply (or OK) when it is
// missing, not placed, not configured or in conflict, and apply their own
// settings in every case: the CCP modules on their timer, the capture and
// compare channels on theirs, the comparator on the voltage reference and
// the 8-bit family's SPI on Timer 2.
#include <gtest/gtest.h>

#include <memory>

#include "dialogs/DialogFactory.h"
#include "dialogs/DialogTestSupport.h"
#include "model/Resources.h"
#include "testsupport/ModelFixture.h"

namespace {

struct NeedCase {
  const char* what;
  const char* dialogClass;
  const char* device;
  const char* feature;  // the dialog's instance: feature + designator
  const char* designator;
  std::vector<std::pair<const char*, const char*>> choices;  // setting, the text of its value
  const char* button;
  const char* neededFeature;  // the needed instance: feature + designator
  const char* neededDesignator;
  const char* words;
};

void PrintTo(const NeedCase& c, std::ostream* os) { *os << c.what; }

const NeedCase kNeedCases[] = {
    {"CCP PWM on Timer 4", "TCCPPWMCfgForm", "TEQ27F452", "CCPPWM", "1", {{"timeBase", "Timer 4"}}, "ApplyBtn",
     "8bitTimer", "4", "8 bit Timer 4"},
    {"CCP PWM on Timer 2", "TCCPPWMCfgForm", "TEQ27F452", "CCPPWM", "2", {{"timeBase", "Timer 2"}}, "OkBtn",
     "8bitTimer", "2", "8 bit Timer 2"},
    {"CCP input capture on Timer 3", "TCCPICCfgForm", "TEQ27F452", "CCPIC", "1", {{"timeBase", "Timer 3"}},
     "ApplyBtn", "16bitTimer", "3", "16 bit Timer 3"},
    // A time base without the dialog's digit names the other timer.
    {"CCP output compare on Timer 1", "TCCPOCCfgForm", "TEQ27F452", "CCPOC", "2", {{"timeBase", "Timer 1"}},
     "ApplyBtn", "16bitTimer", "1", "16 bit Timer 1"},
    {"a capture channel on Timer 2", "TInputCaptureCfgForm", "sxTEQ41F7250", "IC", "1",
     {{"captureMode1", "Capture every rising edge"}, {"timerSelection1", "Timer 2"}}, "OkBtn", "16bitTimer", "2",
     "16 bit Timer 2"},
    {"a compare channel on Timer 3", "TOutputCompareCfgForm", "sxTEQ41F7250", "OC", "1",
     {{"compareMode2", "Toggle"}, {"timerSelection2", "Timer 3"}}, "OkBtn", "16bitTimer", "3", "16 bit Timer 3"},
    {"the comparator's multiplexed mode", "TComparatorCfgForm", "TEQ27F452", "Comparator", "",
     {{"mode", "4 Inputs Multiplexed to 2 Comparators"}}, "ApplyBtn", "VoltageRef", "", "Voltage Reference"},
    {"the 8-bit SPI clocked by Timer 2", "TSPICfgForm", "TEQ27F452", "SPI", "1", {{"prescaleA", "1:1"}},
     "ApplyBtn", "8bitTimer", "2", "8 bit Timer 2"},
};

class RequiredInstance : public ::testing::TestWithParam<NeedCase> {};

TEST_P(RequiredInstance, WarnsOfTheFirstProblemAndAppliesAllTheSame) {
  const NeedCase& c = GetParam();
  enum State { Missing, NotPlaced, NotConfigured, InConflict, Ready };
  const std::pair<State, const char*> states[] = {
      {Missing, " is required but does not exist"},
      {NotPlaced, " is required but not dragged onto chip"},
      {NotConfigured, " is required but not configured"},
      {InConflict, " is required but has conflicts"},
      {Ready, nullptr},
  };
  for (const auto& [state, problem] : states) {
    ModelFixture fx;
    FakeDialogHost host;
    fx.Repo().GetDeviceInfo().GetPackageInfo().deviceName = c.device;
    Feature* feature = fx.AddFeature(c.feature);
    for (const auto& [setting, text] : c.choices)
      fx.AddChoice(feature, setting, UserControl::TypeComboBox, {{"chosen", text}});
    FeatureInstance* own = fx.AddInstance(feature, c.designator);
    FeatureInstance* needed = nullptr;
    ConflictList conflict;
    if (state != Missing) {
      needed = fx.AddInstance(fx.AddFeature(c.neededFeature), c.neededDesignator);
      // Not placed: even unconfigured and in conflict it says only that.
      needed->SetAttached(state != NotPlaced);
      needed->SetInUse(state >= InConflict);
      if (state == NotPlaced || state == InConflict) needed->AddConflict(&conflict);
    }
    PlacedPeripheral node;
    node.name = own->GetName();
    std::unique_ptr<TForm> dialog(CreateConfigDialog(c.dialogClass, nullptr, &node, own->GetName()));
    ASSERT_NE(dialog, nullptr);
    WhileShown(*dialog, [&](TForm& d) { Click(d, c.button); });
    const std::vector<std::string> expected =
        problem ? std::vector<std::string>{std::string("Error: ") + c.words + problem} : std::vector<std::string>{};
    EXPECT_EQ(fx.MessageTexts(), expected) << c.what << ", state " << state;
    ASSERT_FALSE(host.applies.empty()) << c.what;
    EXPECT_EQ(host.applies.back().first, &node);
    if (needed && (state == NotPlaced || state == InConflict)) needed->RemoveConflict(&conflict);
  }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, RequiredInstance, ::testing::ValuesIn(kNeedCases));

// What the checks leave alone: a mode that needs no other peripheral, and a
// CCP module without a time base to read, which is applied without a check.
TEST(RequiredInstance, NoCheckWithoutAPeripheralToNeed) {
  struct Case {
    const char* what;
    const char* dialogClass;
    const char* feature;
    const char* designator;
    std::vector<std::pair<const char*, const char*>> choices;
    bool valueless;  // "timeBase" has no current value
  };
  const Case cases[] = {
      {"comparators without the reference", "TComparatorCfgForm", "Comparator", "", {{"mode", "2 Independent Comparators"}},
       false},
      {"a comparator without a mode", "TComparatorCfgForm", "Comparator", "", {}, false},
      {"a CCP module without a time base", "TCCPPWMCfgForm", "CCPPWM", "1", {{"interruptPriority", "1"}}, false},
      {"a CCP time base without a value", "TCCPICCfgForm", "CCPIC", "1", {}, true},
  };
  for (const Case& c : cases) {
    ModelFixture fx;
    FakeDialogHost host;
    Feature* feature = fx.AddFeature(c.feature);
    for (const auto& [setting, text] : c.choices)
      fx.AddChoice(feature, setting, UserControl::TypeComboBox, {{"chosen", text}});
    if (c.valueless) fx.AddChoice(feature, "timeBase", UserControl::TypeComboBox, {});
    FeatureInstance* own = fx.AddInstance(feature, c.designator);
    PlacedPeripheral node;
    std::unique_ptr<TForm> dialog(CreateConfigDialog(c.dialogClass, nullptr, &node, own->GetName()));
    fx.Messages().Clear();  // binding a setting without a value says so
    own->SetAttached(true);
    WhileShown(*dialog, [](TForm& d) { Click(d, "OkBtn"); });
    EXPECT_TRUE(fx.MessageTexts().empty()) << c.what;
    EXPECT_TRUE(own->IsInUse()) << c.what;
    ASSERT_EQ(host.applies.size(), 1u) << c.what;
    EXPECT_EQ(host.applies[0], std::make_pair(&node, false)) << c.what;  // written back by the dialog itself
  }
}

}  // namespace
