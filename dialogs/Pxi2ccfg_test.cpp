// The I2C dialog: the mode decides the active page and group of settings;
// Apply releases the claims of the other group and applies the rest.
#include "dialogs/Pxi2ccfg.h"

#include <gtest/gtest.h>

#include <memory>

#include "dialogs/DialogTestSupport.h"
#include "testsupport/ModelFixture.h"

namespace {

class I2CDialog : public ::testing::Test, public DialogFixture<TI2CCfgForm> {
 protected:
  // Common, master and slave settings, each of whose values claims a bit
  // field; the mode's values are the texts given (the first current).
  void Build(const std::vector<const char*>& modes, bool modeEnabled = true) {
    fx.SetRegisters({{"I2CCON", std::string(16, '0'), {{"i1_I2CEN", 0x1}, {"i1_A10M", 0x2}, {"i1_BRG", 0x4}}}});
    Feature* i2c = fx.AddFeature("I2C");
    fx.AddCheck(i2c, "enable", {ClaimSpec::Register("i1_I2CEN", 1)}, {ClaimSpec::Register("i1_I2CEN", 0)});
    Grouped(i2c, "baudRateUnits", "masterSettings", "i1_BRG");
    Grouped(i2c, "addrLen", "slaveSettings", "i1_A10M");
    std::vector<ValueSpec> values;
    for (const char* text : modes) values.push_back({text, text});
    UserControlEnumeration* mode = fx.AddChoice(i2c, "mode", UserControl::TypeComboBox, values);
    mode->SetEnabled(modeEnabled);
    instance = fx.AddInstance(i2c, "");
    instance->SetAttached(true);
    node.name = "I2C";
    dialog = std::make_unique<TI2CCfgForm>(nullptr, &node);
  }
  void Grouped(Feature* feature, const char* name, const char* group, const char* field) {
    auto* setting = new UserControlEnumeration(name, group, UserControl::TypeComboBox);
    setting->AddValue(ModelFixture::MakeValue({"on", "On", {ClaimSpec::Register(field, 1)}}));
    feature->GetUserControls().Add(setting);
  }
  bool Claims(const char* name) const { return !instance->FindUserControl(name)->GetClaimants().IsEmpty(); }
  void WhileShown(const std::function<void(TI2CCfgForm&)>& act) { ::WhileShown(*dialog, act); }
  void Choose(TI2CCfgForm& d, const char* text) { EXPECT_TRUE(d.mode->UserSelect(d.mode->IndexOf(text))); }
  TTabSheet* Page(int index) const { return dialog->PageControl1->Pages(index); }
};

TEST_F(I2CDialog, TheModeChoosesThePageAndTheGroupThatApplies) {
  Build({"Slave, 7bit", "Master, Fcy clock"});
  EXPECT_EQ(Page(0)->Caption, "Master");
  EXPECT_EQ(Page(1)->Caption, "Slave");
  WhileShown([&](TI2CCfgForm& d) {
    // Shown in a slave mode.
    EXPECT_EQ(d.PageControl1->ActivePageIndex(), 1);
    EXPECT_FALSE(Page(0)->Enabled);
    EXPECT_TRUE(Page(1)->Enabled);
    EXPECT_FALSE(ControlOf<TControl>(d, "baudRateUnits")->Enabled);
    EXPECT_TRUE(ControlOf<TControl>(d, "addrLen")->Enabled);
    Click(d, "ApplyBtn");
    EXPECT_TRUE(Claims("enable"));
    EXPECT_TRUE(Claims("addrLen"));
    EXPECT_FALSE(Claims("baudRateUnits"));

    Choose(d, "Master, Fcy clock");
    EXPECT_EQ(d.PageControl1->ActivePageIndex(), 0);
    EXPECT_TRUE(Page(0)->Enabled);
    EXPECT_FALSE(Page(1)->Enabled);
    EXPECT_FALSE(instance->FindUserControl("addrLen")->IsEnabled());
    EXPECT_FALSE(ControlOf<TControl>(d, "addrLen")->Enabled);
    EXPECT_TRUE(instance->FindUserControl("baudRateUnits")->IsEnabled());
    Click(d, "ApplyBtn");
    EXPECT_TRUE(Claims("enable"));
    EXPECT_TRUE(Claims("baudRateUnits"));
    EXPECT_FALSE(Claims("addrLen"));  // released
  });
  EXPECT_TRUE(instance->IsInUse());
  // The icon and the pins are refreshed as the workspace's Apply does; the
  // workspace's Apply itself is not used.
  EXPECT_TRUE(host.applies.empty());
  EXPECT_EQ(host.errorStates, (std::vector<PlacedPeripheral*>{&node, &node}));
  EXPECT_EQ(host.redrawn, (std::vector<std::string>{"I2C", "I2C"}));
}

TEST_F(I2CDialog, AMasterModeInLowerCaseIsAMasterMode) {
  Build({"master, firmware controlled", "Slave, 10bit"});
  WhileShown([&](TI2CCfgForm& d) {
    EXPECT_TRUE(d.MasterMode());
    EXPECT_EQ(d.PageControl1->ActivePageIndex(), 0);
    Click(d, "ApplyBtn");
  });
  EXPECT_TRUE(Claims("baudRateUnits"));
  EXPECT_FALSE(Claims("addrLen"));
}

TEST_F(I2CDialog, WithTheModeDisabledEverySettingIsAppliedAndNoneReleased) {
  Build({"Master, Fcy clock"}, false);
  WhileShown([&](TI2CCfgForm& d) {
    EXPECT_FALSE(d.mode->Enabled);
    // Not shown through the mode: the pages and settings as binding left them.
    EXPECT_TRUE(Page(0)->Enabled);
    EXPECT_TRUE(Page(1)->Enabled);
    Click(d, "ApplyBtn");
  });
  EXPECT_TRUE(Claims("enable"));
  EXPECT_TRUE(Claims("baudRateUnits"));
  EXPECT_TRUE(Claims("addrLen"));
}

}  // namespace
