#include "dialogs/Pxsysparamcfg.h"

#include <gtest/gtest.h>

#include "dialogs/DialogFactory.h"
#include "dialogs/DialogTestSupport.h"
#include "model/Resources.h"
#include "testsupport/ModelFixture.h"

namespace {

DeviceInfo::VoltRange Volts(const char* text, std::initializer_list<const char*> freqs) {
  DeviceInfo::VoltRange range;
  range.text = text;
  for (const char* f : freqs) range.freqRanges.Add(DeviceInfo::FreqRange{f});
  return range;
}

DeviceInfo::TempRange Temps(const char* text, std::initializer_list<DeviceInfo::VoltRange> volts) {
  DeviceInfo::TempRange range;
  range.text = text;
  for (const DeviceInfo::VoltRange& v : volts) range.voltRanges.Add(v);
  return range;
}

class SystemParameters : public ::testing::Test {
 protected:
  void SetUp() override {
    fx.SetPins({{"EMUC1", {"EMUC1"}}, {"EMUD1", {"EMUD1"}}, {"EMUC2", {"EMUC2"}}, {"EMUD2", {"EMUD2"}}});
    Feature* system = fx.AddFeature("<PX>_SYSTEM_INSTANCE");
    fx.AddCheck(system, "inCircuitDebugger", {});
    fx.AddCheck(system, "inCircuitDebugger1", {ClaimSpec::Pin("EMUC1", 1), ClaimSpec::Pin("EMUD1", 1)});
    fx.AddCheck(system, "inCircuitDebugger2", {ClaimSpec::Pin("EMUC2", 1), ClaimSpec::Pin("EMUD2", 1)});
    instance = fx.AddInstance(system, "");
    PackageInfo& package = Device().GetPackageInfo();
    package.packageNames[0] = "TQFP80";
    package.packageNames[1] = "TQFP64";
    package.packageInUse = "TQFP80";
  }
  DeviceInfo& Device() { return fx.Repo().GetDeviceInfo(); }
  void AddRanges() {
    Device().GetTempRanges().Add(
        Temps("Industrial", {Volts("3.0-3.6V", {"0-20MHz", "0-30MHz"}), Volts("4.5-5.5V", {"0-40MHz"})}));
    Device().GetTempRanges().Add(Temps("Extended", {Volts("4.5-5.5V", {"0-20MHz"})}));
  }
  // Shows a new dialog, lets the action act on it, and cancels it when the
  // action left it open. The dialog frees itself on closing.
  void WhileShown(const std::function<void(TSysParamForm&)>& act) {
    auto* dialog = dynamic_cast<TSysParamForm*>(CreateConfigDialog("TSysParamForm", nullptr, nullptr, ""));
    ASSERT_NE(dialog, nullptr);
    ScriptedModalDriver modal;
    modal.QueueModal([&](TForm&) {
      act(*dialog);
      if (dialog->ModalRunning()) Click(*dialog, "CancelBtn");
    });
    dialog->ShowModal();
    EXPECT_EQ(Screen::ProcessReleases(), 1);
  }
  static void Choose(TComboBox* combo, const char* text) {
    ASSERT_GE(combo->IndexOf(text), 0) << text;
    EXPECT_TRUE(combo->UserSelect(combo->IndexOf(text))) << text;
  }
  static std::string Setting(FeatureInstance* fi, const char* name) {
    return fi->FindUserControl(name)->CurrentValue()->GetName();
  }

  ModelFixture fx;
  FakeDialogHost host;
  FeatureInstance* instance = nullptr;
};

TEST_F(SystemParameters, ShowsTheDeviceAndItsRememberedRanges) {
  AddRanges();
  Device().SetMemorySizes(2048, 49152, 1024);
  WhileShown([](TSysParamForm& d) {
    EXPECT_EQ(d.TempRangeCombo->Items, (std::vector<std::string>{"Industrial", "Extended"}));
    EXPECT_EQ(d.TempRangeCombo->Text(), "Industrial");  // the first, selected when none was
    EXPECT_EQ(d.VoltRangeCombo->Items, (std::vector<std::string>{"3.0-3.6V", "4.5-5.5V"}));
    EXPECT_EQ(d.VoltRangeCombo->Text(), "3.0-3.6V");
    EXPECT_EQ(d.FreqRangeCombo->Text(), "0-20MHz");
    EXPECT_EQ(d.PackageTypeCombo->Items, (std::vector<std::string>{"TQFP80", "TQFP64"}));
    EXPECT_EQ(d.PackageTypeCombo->Text(), "TQFP80");
    EXPECT_EQ(ControlOf<TEdit>(d, "RAMEdit")->Text, "2048");
    EXPECT_EQ(ControlOf<TEdit>(d, "ProgFlashEdit")->Text, "49152");
    EXPECT_EQ(ControlOf<TEdit>(d, "TypeOfDeviceEdit")->Text, "16-bit MCU");
    EXPECT_FALSE(ControlOf<TEdit>(d, "RAMEdit")->Enabled);
  });
}

TEST_F(SystemParameters, SwitchingARangeRefillsTheLevelsBelowAndApplyRemembersThem) {
  AddRanges();
  Device().GetTempRanges()[0].selected = 1;  // Industrial remembers 4.5-5.5V
  WhileShown([](TSysParamForm& d) {
    EXPECT_EQ(d.VoltRangeCombo->Text(), "4.5-5.5V");
    EXPECT_EQ(d.FreqRangeCombo->Items, std::vector<std::string>{"0-40MHz"});
    Choose(d.TempRangeCombo, "Extended");
    EXPECT_EQ(d.VoltRangeCombo->Items, std::vector<std::string>{"4.5-5.5V"});
    EXPECT_EQ(d.FreqRangeCombo->Text(), "0-20MHz");
    Choose(d.TempRangeCombo, "Industrial");
    Choose(d.VoltRangeCombo, "3.0-3.6V");
    Choose(d.FreqRangeCombo, "0-30MHz");
    // Keys typed into a range list change nothing.
    EXPECT_FALSE(d.TempRangeCombo->UserKeyPress('E') && d.TempRangeCombo->Text() != "Industrial");
    EXPECT_EQ(d.TempRangeCombo->Text(), "Industrial");
    Click(d, "ApplyBtn");
  });
  EXPECT_EQ(Device().GetSelectedTempIndex(), 0);
  EXPECT_EQ(Device().GetTempRanges()[0].selected, 0);
  EXPECT_EQ(Device().GetTempRanges()[0].voltRanges[0].selected, 1);
  EXPECT_TRUE(fx.Repo().IsModified());
  // Cancel leaves the remembered choices as they are.
  WhileShown([](TSysParamForm& d) { Choose(d.TempRangeCombo, "Extended"); });
  EXPECT_EQ(Device().GetSelectedTempIndex(), 0);
}

TEST_F(SystemParameters, ADeviceWithoutRangesShowsEmptyListsAndApplySelectsNothing) {
  WhileShown([](TSysParamForm& d) {
    EXPECT_TRUE(d.TempRangeCombo->Items.empty());
    EXPECT_TRUE(d.VoltRangeCombo->Items.empty());
    EXPECT_TRUE(d.FreqRangeCombo->Items.empty());
    Click(d, "ApplyBtn");
  });
  EXPECT_EQ(Device().GetSelectedTempIndex(), -1);
}

TEST_F(SystemParameters, OnlyAnotherListedPackageClosesTheDialogForAReload) {
  struct Case {
    const char* what;
    const char* package;  // chosen by a person; nullptr: set from code
    const char* code;
    bool closes;
  };
  const Case cases[] = {
      {"the package in use", "TQFP80", nullptr, false},
      {"another listed package", "TQFP64", nullptr, true},
      {"an empty choice", nullptr, "", false},
      {"a name the device does not list", nullptr, "QFN44", false},
  };
  for (const Case& c : cases) {
    host.pending.clear();
    bool closed = false;
    WhileShown([&](TSysParamForm& d) {
      if (c.package) {
        Choose(d.PackageTypeCombo, c.package);
      } else {
        d.PackageTypeCombo->SetText(c.code);
        d.PackageTypeComboChange(d.PackageTypeCombo);
      }
      Click(d, "ApplyBtn");
      closed = !d.ModalRunning();
    });
    EXPECT_EQ(closed, c.closes) << c.what;
    EXPECT_EQ(host.pending, c.closes ? c.package : "") << c.what;
  }
}

TEST_F(SystemParameters, ADebuggerChoiceClaimsItsPinsAndRedrawsThem) {
  WhileShown([](TSysParamForm& d) {
    EXPECT_TRUE(ControlOf<TRadioButton>(d, "noDebug")->Checked);
    EXPECT_FALSE(ControlOf<TRadioButton>(d, "inCircuitDebugger3")->Enabled);  // no such setting
    EXPECT_TRUE(ControlOf<TRadioButton>(d, "inCircuitDebugger1")->UserClick());
    EXPECT_FALSE(ControlOf<TRadioButton>(d, "noDebug")->Checked);
    Click(d, "ApplyBtn");
  });
  EXPECT_EQ(Setting(instance, "inCircuitDebugger1"), "enable");
  EXPECT_EQ(Setting(instance, "inCircuitDebugger"), "disable");
  EXPECT_EQ(Setting(instance, "inCircuitDebugger2"), "disable");
  EXPECT_EQ(host.redrawn, std::vector<std::string>{"System Parameters"});
  PinResource* pin = fx.Repo().FindPin("EMUC1");
  ASSERT_NE(pin, nullptr);
  EXPECT_EQ(pin->GetClaimants().Count(), 1u);
  // Opened again, the dialog shows the choice.
  WhileShown([](TSysParamForm& d) {
    EXPECT_TRUE(ControlOf<TRadioButton>(d, "inCircuitDebugger1")->Checked);
    EXPECT_FALSE(ControlOf<TRadioButton>(d, "noDebug")->Checked);
  });
}

}  // namespace
