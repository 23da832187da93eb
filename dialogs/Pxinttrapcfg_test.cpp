#include "dialogs/Pxinttrapcfg.h"

#include <gtest/gtest.h>

#include <memory>

#include "dialogs/DialogFactory.h"
#include "dialogs/DialogTestSupport.h"
#include "model/Resources.h"
#include "testsupport/ModelFixture.h"

namespace {

constexpr std::uint8_t kExternal = 2;

// Values of a priority choice: index i is priority i.
std::vector<ValueSpec> Priorities(const char* field) {
  std::vector<ValueSpec> values;
  for (int p = 7; p >= 0; --p)
    values.push_back({std::to_string(p), std::to_string(p), {ClaimSpec::Register(field, static_cast<std::uint32_t>(p))}});
  return values;
}

// A timer with its interrupt enable and priority, the built-in interrupt
// instance with the external interrupt INT0 and a trap.
class InterruptsDialog : public ::testing::Test {
 protected:
  void SetUp() override { Build("sxTEQ41F7250"); }
  void Build(const char* device) {
    fx.Repo().GetDeviceInfo().GetPackageInfo().deviceName = device;
    fx.SetRegisters({{"IEC0", std::string(32, '0'), {{"T1IE", 0x8}, {"INT0IE", 0x1}, {"OSCIE", 0x2}}},
                     {"IPC0", std::string(32, '0'), {{"T1IP", 0x7000}, {"INT0IP", 0x7}}},
                     {"INTCON2", std::string(32, '0'), {{"INT0EP", 0x1}}}});
    fx.SetInterrupts({{"T1Interrupt", 3}, {"INT0Interrupt", 0}, {"U1RXInterrupt", 27}, {"OscFail", 2}});
    Describe("T1Interrupt", "T1IE", "T1IP", "", 3, "_T1Interrupt", "0x1A");
    Describe("INT0Interrupt", "INT0IE", "INT0IP", "INT0EP", kExternal, "_INT0Interrupt", "0x14");
    Describe("U1RXInterrupt", "U1RXIE", "U1RXIP", "", 3, "", "");
    Describe("OscFail", "OSCIE", "", "", 3, "", "");
    fx.Repo().FindInterrupt("OscFail")->GetInterruptInfo().SetTrap(true);

    Feature* timer = fx.AddFeature("16bitTimer");
    timerEnable = fx.AddCheck(timer, "interruptEnable", {ClaimSpec::Register("T1IE", 1)}, {ClaimSpec::Register("T1IE", 0)});
    fx.AddChoice(timer, "interruptPriority", 1, Priorities("T1IP"));
    timer1 = fx.AddInstance(timer, "1");

    Feature* interrupts = fx.AddFeature("<PX>_INTERRUPT_INSTANCE");
    fx.AddChoice(interrupts, "vectorTable", 1, {{"standard", "Standard"}, {"alternate", "Alternate"}});
    fx.AddCheck(interrupts, "int0Enable", {ClaimSpec::Register("INT0IE", 1)}, {ClaimSpec::Register("INT0IE", 0)});
    fx.AddChoice(interrupts, "int0Priority", 1, Priorities("INT0IP"));
    fx.AddChoice(interrupts, "int0Edge", 1,
                 {{"falling", "falling", {ClaimSpec::Register("INT0EP", 1)}},
                  {"rising", "rising", {ClaimSpec::Register("INT0EP", 0)}}});
    fx.AddCheck(interrupts, "oscTrap", {ClaimSpec::Register("OSCIE", 1)}, {ClaimSpec::Register("OSCIE", 0)});
    fx.AddCheck(interrupts, "globalInterruptEnabled", {});
    builtIn = fx.AddInstance(interrupts, "");
    timer1->Apply();
    builtIn->Apply();
    timerEnableBox.Name = "interruptEnable";
    associateControl(timer1, &timerEnableBox);  // the timer's own dialog shows the enable

    node.name = "Interrupts and Traps";
    dialog.reset(dynamic_cast<TIntTrapCfgForm*>(CreateConfigDialog("TIntTrapCfgForm", nullptr, &node, "")));
    ASSERT_NE(dialog, nullptr);
  }
  void Describe(const char* name, const char* enable, const char* priority, const char* edge, std::uint8_t kind,
                const char* isr, const char* address) {
    InterruptInfo& info = fx.Repo().FindInterrupt(name)->GetInterruptInfo();
    info.SetEnableBitName(enable);
    info.SetPriorityBitName(priority);
    info.SetEdgePolarityBitName(edge);
    info.SetKind(kind);
    info.SetISRHandler(ISRHandler(isr, address));
  }
  void WhileShown(const std::function<void(TIntTrapCfgForm&)>& act) {
    ScriptedModalDriver modal;
    modal.QueueModal([&](TForm&) {
      act(*dialog);
      Click(*dialog, "CancelBtn");
    });
    dialog->ShowModal();
  }
  static void Pick(TListBox* list, const char* item) {
    ASSERT_GE(list->IndexOf(item), 0) << item;
    EXPECT_TRUE(list->UserSelect(list->IndexOf(item)));
  }
  static std::string Value(FeatureInstance* fi, const char* name) {
    return fi->FindUserControl(name)->CurrentValue()->GetName();
  }

  ModelFixture fx;
  FakeDialogHost host;
  UserControlEnumeration* timerEnable = nullptr;
  FeatureInstance* timer1 = nullptr;
  FeatureInstance* builtIn = nullptr;
  TCheckBox timerEnableBox{nullptr};
  PlacedPeripheral node;
  std::unique_ptr<TIntTrapCfgForm> dialog;
};

TEST_F(InterruptsDialog, ListsTheClaimedInterruptsButNoTrap) {
  WhileShown([](TIntTrapCfgForm& d) {
    // Every enable is "disable" as it starts; an interrupt no setting
    // claimed (U1RX) and the trap are not listed.
    EXPECT_EQ(d.availableInterruptsLB->Items, (std::vector<std::string>{"T1Interrupt", "INT0Interrupt"}));
    EXPECT_TRUE(d.enabledInterruptsLB->Items.empty());
    EXPECT_EQ(d.availableInterruptsLB->ItemIndex(), 0);
    // Nothing is selected among the enabled ones: the details are disabled.
    EXPECT_EQ(d.SelectedInterrupt(), nullptr);
    for (const char* name : {"isrNameLL", "isrAddrLL", "isrNameL", "isrAddrL", "priorityCB", "priorityL", "polarityCB",
                             "polarityL"})
      EXPECT_FALSE(ControlOf<TControl>(d, name)->Enabled) << name;
  });
}

TEST_F(InterruptsDialog, EnablingAndDisablingChangeThePeripheralsSettingAtOnce) {
  WhileShown([&](TIntTrapCfgForm& d) {
    Pick(d.availableInterruptsLB, "T1Interrupt");
    Click(d, "enableInterruptBtn");
    EXPECT_EQ(Value(timer1, "interruptEnable"), "enable");
    EXPECT_TRUE(timerEnableBox.Checked);  // the timer dialog's box follows
    EXPECT_EQ(d.availableInterruptsLB->Items, std::vector<std::string>{"INT0Interrupt"});
    EXPECT_EQ(d.availableInterruptsLB->ItemIndex(), 0);
    EXPECT_EQ(d.enabledInterruptsLB->Text(), "T1Interrupt");
    EXPECT_EQ(d.SelectedInterrupt()->GetInterruptInfo().GetName(), "T1Interrupt");
    EXPECT_EQ(d.priorityCB->Text(), "7");
    EXPECT_FALSE(d.polarityCB->Enabled);  // not an external interrupt
    EXPECT_EQ(d.isrNameL->Caption, "_T1Interrupt");
    EXPECT_EQ(d.isrAddrL->Caption, "0x1A");
    Click(d, "disableInterruptBtn");
    EXPECT_EQ(Value(timer1, "interruptEnable"), "disable");
    EXPECT_FALSE(timerEnableBox.Checked);
    EXPECT_EQ(d.availableInterruptsLB->Items, (std::vector<std::string>{"INT0Interrupt", "T1Interrupt"}));
    EXPECT_EQ(d.availableInterruptsLB->Text(), "T1Interrupt");
    EXPECT_TRUE(d.enabledInterruptsLB->Items.empty());
    EXPECT_EQ(d.SelectedInterrupt(), nullptr);
  });
  // Shown again, the lists are built from the claims as they stand.
  setEnumerationValue(timer1->FindUserControl("interruptEnable"), "enable");
  WhileShown([](TIntTrapCfgForm& d) {
    EXPECT_EQ(d.enabledInterruptsLB->Items, std::vector<std::string>{"T1Interrupt"});
    EXPECT_EQ(d.SelectedInterrupt()->GetInterruptInfo().GetName(), "T1Interrupt");
  });
}

TEST_F(InterruptsDialog, PriorityAndPolarityChoicesApplyThePeripheralsValue) {
  WhileShown([&](TIntTrapCfgForm& d) {
    Pick(d.availableInterruptsLB, "T1Interrupt");
    Click(d, "enableInterruptBtn");
    EXPECT_TRUE(d.priorityCB->UserSelect(d.priorityCB->IndexOf("3")));
    EXPECT_EQ(Value(timer1, "interruptPriority"), "3");
    EXPECT_EQ(TIntTrapCfgForm::FindBitFieldClaim("T1IP")->GetValue().GetField(12, 14), 3u);
    Pick(d.availableInterruptsLB, "INT0Interrupt");
    Click(d, "enableInterruptBtn");
    EXPECT_TRUE(d.polarityCB->Enabled);
    EXPECT_EQ(d.polarityCB->Text(), "Falling Edge");  // its edge bit is set
    // The items stand for the setting's values in their order: rising first.
    EXPECT_TRUE(d.polarityCB->UserSelect(d.polarityCB->IndexOf("Rising Edge")));
    EXPECT_EQ(Value(builtIn, "int0Edge"), "rising");
    d.enabledInterruptsLBClick(d.enabledInterruptsLB);
    EXPECT_EQ(d.polarityCB->Text(), "Rising Edge");
  });
}

TEST_F(InterruptsDialog, ChoicesWithoutAClaimOrAValueChangeNothing) {
  WhileShown([&](TIntTrapCfgForm& d) {
    Pick(d.availableInterruptsLB, "T1Interrupt");
    Click(d, "enableInterruptBtn");
    // A priority text that is not among the items names no value.
    d.priorityCB->SetText("9");
    d.priorityCBChange(d.priorityCB);
    EXPECT_EQ(Value(timer1, "interruptPriority"), "7");
    // An enable claim that no setting made cannot be switched here.
    TIntTrapCfgForm::FindBitFieldClaim("T1IE")->SetUserControl(nullptr);
    Click(d, "disableInterruptBtn");
    EXPECT_EQ(d.enabledInterruptsLB->Items, std::vector<std::string>{"T1Interrupt"});
    EXPECT_EQ(Value(timer1, "interruptEnable"), "enable");
  });
}

TEST_F(InterruptsDialog, OnTheDspFamilyTheGlobalEnablesStayDisabled) {
  EXPECT_EQ(dialog->priorityCB->Items.size(), 8u);
  EXPECT_FALSE(ControlOf<TCheckBox>(*dialog, "globalInterruptEnable")->Enabled);
  EXPECT_FALSE(ControlOf<TCheckBox>(*dialog, "peripheralInterruptEnable")->Enabled);
}

class InterruptsDialog8Bit : public InterruptsDialog {
 protected:
  void SetUp() override { Build("TEQ27F452"); }
};

TEST_F(InterruptsDialog8Bit, TwoPrioritiesAndTheGlobalEnableEditsItsSetting) {
  EXPECT_EQ(dialog->priorityCB->Items, (std::vector<std::string>{"0", "1"}));
  auto* global = ControlOf<TCheckBox>(*dialog, "globalInterruptEnable");
  EXPECT_TRUE(global->Enabled);
  EXPECT_FALSE(global->Checked);
  EXPECT_FALSE(ControlOf<TCheckBox>(*dialog, "peripheralInterruptEnable")->Enabled);  // no such setting here
  WhileShown([&](TIntTrapCfgForm& d) {
    EXPECT_TRUE(global->UserClick());
    Click(d, "ApplyBtn");
  });
  EXPECT_EQ(Value(builtIn, "globalInterruptEnabled"), "enable");
}

}  // namespace
