// The voltage reference dialog's equation (the comparator's check on the
// reference is among the required-instance checks).
#include "dialogs/Pxcomparatorcfg.h"

#include <gtest/gtest.h>

#include <memory>

#include "dialogs/DialogTestSupport.h"
#include "testsupport/ModelFixture.h"

namespace {

constexpr char k32[] = "1/4 * CVrsrc + (CVR3:0/32) * CVrsrc";
constexpr char k24[] = "(CVR3:0/24) * CVrsrc";

class VoltageRefDialog : public ::testing::Test, public DialogFixture<TVoltageRefCfgForm> {
 protected:
  void SetUp() override {
    Feature* ref = fx.AddFeature("VoltageRef");
    fx.AddChoice(ref, "range", UserControl::TypeComboBox,
                 {{"low", "0.25 to 0.75 CVrsrc with 1/32 Step Size"}, {"high", "0.00 to 0.75 CVrsrc with 1/24 Step Size"}});
    fx.AddEdit(ref, "equation", "");
    instance = fx.AddInstance(ref, "");
    equation = dynamic_cast<UserControlEdit*>(instance->FindUserControl("equation"));
    dialog = std::make_unique<TVoltageRefCfgForm>(nullptr, "VoltageRef", &node);
  }
  void WhileShown(const std::function<void(TVoltageRefCfgForm&)>& act) { ::WhileShown(*dialog, act); }

  UserControlEdit* equation = nullptr;
};

TEST_F(VoltageRefDialog, ApplyShowsTheFormulaOfTheRangeChosen) {
  WhileShown([&](TVoltageRefCfgForm& d) {
    auto* range = ControlOf<TComboBox>(d, "range");
    auto* field = ControlOf<TEdit>(d, "equation");
    Click(d, "ApplyBtn");
    EXPECT_EQ(field->Text, k32);
    EXPECT_TRUE(range->UserSelect(range->IndexOf("0.00 to 0.75 CVrsrc with 1/24 Step Size")));
    Click(d, "ApplyBtn");
    EXPECT_EQ(field->Text, k24);
    EXPECT_EQ(equation->GetText(), k24);
    EXPECT_TRUE(range->UserSelect(range->IndexOf("0.25 to 0.75 CVrsrc with 1/32 Step Size")));
    Click(d, "ApplyBtn");
    EXPECT_EQ(field->Text, k32);
  });
  // Each Apply applies the instance once, after the dialog wrote it back.
  EXPECT_EQ(host.applies, (std::vector<std::pair<PlacedPeripheral*, bool>>(3, {&node, false})));
  EXPECT_TRUE(fx.Repo().IsModified());
}

// The field shows a formula the dialog derives: what a person types there
// is replaced by it at the next Apply, and never kept in the setting.
TEST_F(VoltageRefDialog, TypedTextIsReplacedByTheFormula) {
  WhileShown([&](TVoltageRefCfgForm& d) {
    auto* field = ControlOf<TEdit>(d, "equation");
    EXPECT_TRUE(field->UserSetText("my own words"));
    Click(d, "ApplyBtn");
    EXPECT_EQ(field->Text, k32);
  });
  EXPECT_EQ(equation->GetText(), k32);
}

TEST(VoltageRefEquation, TheLastRangeSettingDecidesAndNoneGivesNoText) {
  ModelFixture fx;
  Feature* ref = fx.AddFeature("VoltageRef");
  fx.AddEdit(ref, "equation", "");
  FeatureInstance* without = fx.AddInstance(ref, "");
  EXPECT_EQ(VoltageRefEquation(*without), "");
  Feature* two = fx.AddFeature("Two");
  fx.AddChoice(two, "rangeA", UserControl::TypeComboBox, {{"a", "1/32 steps"}});
  fx.AddChoice(two, "rangeB", UserControl::TypeComboBox, {{"b", "1/24 steps"}});
  FeatureInstance* both = fx.AddInstance(two, "");
  const UserControl* last = nullptr;
  for (const UserControl* setting : both->GetUserControls()) last = setting;
  EXPECT_EQ(VoltageRefEquation(*both), last->GetName() == "rangeA" ? k32 : k24);
}

}  // namespace
