#include "builtins/BuiltInFeatures.h"

#include <gtest/gtest.h>

#include "builtins/CalculatorTestSupport.h"

namespace {

std::vector<std::string> Names(const LinkedList<UserControl>& settings) {
  std::vector<std::string> names;
  for (UserControl* s : settings) names.push_back(s->GetName());
  return names;
}

std::vector<std::string> ValueNames(UserControl* setting) {
  std::vector<std::string> names;
  for (UserAction* v : dynamic_cast<UserControlEnumeration*>(setting)->GetOptions()) names.push_back(v->GetName());
  return names;
}

std::vector<std::string> Claims(UserAction* value) {
  std::vector<std::string> texts;
  for (FeatureConstraint* c : value->GetConstraints()) texts.push_back(c->Describe());
  return texts;
}

// A device with the external interrupt pins given and, for every bit field
// the interrupt settings claim, a register of its own.
struct InterruptDevice {
  InterruptDevice(bool dsp, int intPins, std::vector<std::string> extraFields) : family(dsp) {
    std::vector<PinSpec> pins;
    std::vector<RegisterSpec> registers;
    std::vector<std::string> fields = {"i1_ALTIVT", "i1_IPL210", "i1_NSTDIS", "i1_OVATE", "i1_OVBTE", "i1_COVTE"};
    fields.insert(fields.end(), extraFields.begin(), extraFields.end());
    for (int k = 0; k < intPins; ++k) {
      const std::string pin = "INT" + std::to_string(k);
      pins.push_back({"RB" + std::to_string(k), {pin, "RB" + std::to_string(k)}, k + 1});
      for (const char* key : {"IE", "IP", "EP"}) fields.push_back("i" + std::to_string(k + 1) + "_" + pin + key);
    }
    for (const std::string& f : fields)
      registers.push_back(Register16("R_" + f, {{f, f.find("IP") != std::string::npos ? 0x7u : 0x1u}}));
    fixture.SetPins(pins);
    fixture.SetRegisters(registers);
  }
  ScopedDspFamily family;
  ModelFixture fixture;
};

TEST(InterruptFeature, SettingsOfEachFamily) {
  const struct {
    bool dsp;
    int pins;
    std::vector<std::string> extra;
    std::vector<std::string> settings;  // in the feature's visiting order
  } cases[] = {
      {false, 3, {"i1_GIE", "i1_PEIE"},
       {"accumBit39OverflowTrap", "accumBOverflowTrap", "accumAOverflowTrap", "peripheralInterruptEnabled",
        "globalInterruptEnabled", "interruptNesting", "initialCPUIntPrio", "vectorTable", "i3_INT2Polarity",
        "i3_INT2Priority", "i3_INT2Enable", "i2_INT1Polarity", "i2_INT1Priority", "i2_INT1Enable", "i1_INT0Polarity",
        "i1_INT0Priority", "i1_INT0Enable"}},
      {true, 5, {"i1_MCLREN"},
       {"accumBit39OverflowTrap", "accumBOverflowTrap", "accumAOverflowTrap", "mclrEnabled", "interruptNesting",
        "initialCPUIntPrio", "vectorTable", "i5_INT4Polarity", "i5_INT4Priority", "i5_INT4Enable", "i4_INT3Polarity",
        "i4_INT3Priority", "i4_INT3Enable", "i3_INT2Polarity", "i3_INT2Priority", "i3_INT2Enable", "i2_INT1Polarity",
        "i2_INT1Priority", "i2_INT1Enable", "i1_INT0Polarity", "i1_INT0Priority", "i1_INT0Enable"}},
      {true, 0, {},
       {"accumBit39OverflowTrap", "accumBOverflowTrap", "accumAOverflowTrap", "interruptNesting", "initialCPUIntPrio",
        "vectorTable"}},
  };
  for (const auto& c : cases) {
    InterruptDevice device(c.dsp, c.pins, c.extra);
    InstallInterruptFeature();
    Feature* feature = device.fixture.Repo().FindFeature("<PX>_INTERRUPT_FEATURE");
    ASSERT_NE(feature, nullptr);
    EXPECT_EQ(Names(feature->GetUserControls()), c.settings);
    EXPECT_EQ(feature->GetInitFile(), "<no init file set>");
    EXPECT_EQ(feature->GetHeaderFile(), "<no header file set>");
    EXPECT_EQ(feature->GetTemplateFile(), "<no template file set>");
    FeatureInstance* instance = device.fixture.Repo().FindFeatureInstance("<PX>_INTERRUPT_INSTANCE");
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->GetGroupName(), "<px>interrupts");
    EXPECT_EQ(instance->GetInstanceText(), "1");
    EXPECT_EQ(instance->GetUserControls().Count(), c.settings.size());
    EXPECT_TRUE(device.fixture.MessageTexts().empty());
  }
}

TEST(InterruptFeature, PrioritiesAndFlagsFollowTheFamily) {
  const struct {
    bool dsp;
    std::vector<std::string> external;
    std::string externalDefault;
    std::vector<std::string> initial;
    bool dspOnlyEnabled;
  } cases[] = {
      {false, {"Low", "High"}, "High", {"0", "1"}, false},
      {true, {"Low", "1", "2", "3", "4", "5", "6", "High"}, "4", {"0", "1", "2", "3", "4", "5", "6", "7"}, true},
  };
  for (const auto& c : cases) {
    InterruptDevice device(c.dsp, 1, {"i1_GIE"});
    InstallInterruptFeature();
    Feature* feature = device.fixture.Repo().FindFeature("<PX>_INTERRUPT_FEATURE");
    UserControl* priority = feature->FindUserControl("i1_INT0Priority");
    EXPECT_EQ(ValueNames(priority), c.external);
    EXPECT_EQ(priority->CurrentValue()->GetName(), c.externalDefault);
    EXPECT_EQ(priority->CurrentValue()->GetText(), c.externalDefault);
    EXPECT_EQ(priority->GetCaption(), "Low");
    EXPECT_EQ(ValueNames(feature->FindUserControl("initialCPUIntPrio")), c.initial);
    EXPECT_EQ(feature->FindUserControl("initialCPUIntPrio")->CurrentValue()->GetName(), "0");
    EXPECT_EQ(ValueNames(feature->FindUserControl("vectorTable")),
              (std::vector<std::string>{"Interrupt", "AlternateInterrupt", "Both"}));
    EXPECT_EQ(feature->FindUserControl("vectorTable")->CurrentValue()->GetText(), "Interrupt");
    for (const char* name : {"vectorTable", "interruptNesting", "accumAOverflowTrap", "accumBit39OverflowTrap"})
      EXPECT_EQ(feature->FindUserControl(name)->IsEnabled(), c.dspOnlyEnabled) << name;
    EXPECT_EQ(feature->FindUserControl("globalInterruptEnabled")->IsEnabled(), !c.dspOnlyEnabled);
    for (const char* name : {"i1_INT0Enable", "i1_INT0Priority", "i1_INT0Polarity"}) {
      UserControl* s = feature->FindUserControl(name);
      EXPECT_FALSE(s->IsEditable()) << name;
      EXPECT_FALSE(s->IsVisible()) << name;
      EXPECT_TRUE(s->IsEnabled()) << name;
      EXPECT_EQ(s->GetGroupName(), "ExternalInterrupts");
    }
    EXPECT_EQ(Claims(dynamic_cast<UserControlEnumeration*>(feature->FindUserControl("i1_INT0Enable"))->FindValue("enable")),
              (std::vector<std::string>{"ClaimRegister(i1_INT0IE,1)", "ClaimPin(INT0,OUTPUT)"}));
  }
}

TEST(InterruptFeature, DefaultsClaimTheirBitsAndEnableSwitchesInterruptsOn) {
  InterruptDevice device(false, 2, {"i1_GIE", "i1_PEIE"});
  InstallInterruptFeature();
  FeatureInstance* instance = device.fixture.Repo().FindFeatureInstance("<PX>_INTERRUPT_INSTANCE");
  instance->Apply();
  const struct {
    const char* field;
    std::uint32_t value;
  } defaults[] = {{"i1_ALTIVT", 0}, {"i1_IPL210", 0}, {"i1_NSTDIS", 0}, {"i1_INT0IE", 0}, {"i1_INT0IP", 1},
                  {"i1_INT0EP", 0}, {"i2_INT1IE", 0}, {"i2_INT1IP", 1}, {"i1_GIE", 0},    {"i1_PEIE", 0}};
  for (const auto& d : defaults) EXPECT_EQ(FieldValue(d.field), d.value) << d.field;
  EXPECT_TRUE(device.fixture.Repo().FindPin("INT0")->GetClaimants().IsEmpty());

  const struct {
    const char* setting;
    const char* value;
    const char* field;
    std::uint32_t claimed;
  } choices[] = {
      {"globalInterruptEnabled", "enable", "i1_GIE", 1},     {"globalInterruptEnabled", "disable", "i1_GIE", 0},
      {"peripheralInterruptEnabled", "enable", "i1_PEIE", 1}, {"vectorTable", "Both", "i1_ALTIVT", 1},
      {"vectorTable", "AlternateInterrupt", "i1_ALTIVT", 1}, {"initialCPUIntPrio", "1", "i1_IPL210", 1},
      {"i1_INT0Polarity", "falling", "i1_INT0EP", 1},        {"i2_INT1Priority", "Low", "i2_INT1IP", 0},
      {"i1_INT0Enable", "enable", "i1_INT0IE", 1},
  };
  for (const auto& c : choices) {
    Select(instance, c.setting, c.value);
    instance->Apply();
    EXPECT_EQ(FieldValue(c.field), c.claimed) << c.setting << " " << c.value;
  }
  EXPECT_EQ(device.fixture.Repo().FindPin("INT0")->GetClaimants().Count(), 1u);
  EXPECT_EQ(device.fixture.Repo().FindPin("INT0")->GetClaimants().GetFirst()->GetDirection(), 1);
  EXPECT_TRUE(device.fixture.MessageTexts().empty());
}

// A device with the debugger pins given as aliases.
void SetDebuggerPins(ModelFixture& fixture, const std::vector<std::string>& names) {
  std::vector<PinSpec> pins;
  for (std::size_t i = 0; i < names.size(); ++i) pins.push_back({"P" + std::to_string(i), {names[i]}, 0});
  fixture.SetPins(pins);
}

TEST(SystemFeature, DebuggerSettingsClaimThePinsTheDeviceHas) {
  const struct {
    std::vector<std::string> pins;
    std::vector<std::string> settings;
    std::vector<std::vector<std::string>> claims;  // of each setting's "enable", in settings order
  } cases[] = {
      {{"EMUD2"}, {"inCircuitDebugger", "inCircuitDebugger2"}, {{}, {"ClaimPin(EMUD2,Unknown(2))"}}},
      {{}, {"inCircuitDebugger"}, {{}}},
      {{"EMUC1", "EMUD1", "EMUC3", "PGC", "PGD", "ZDBG"},
       {"inCircuitDebugger", "inCircuitDebugger3", "inCircuitDebugger1"},
       {{"ClaimPin(PGD,Unknown(2))", "ClaimPin(PGC,Unknown(2))", "ClaimPin(ZDBG,INPUT)"},
        {"ClaimPin(EMUC3,Unknown(2))"},
        {"ClaimPin(EMUD1,Unknown(2))", "ClaimPin(EMUC1,Unknown(2))"}}},
  };
  for (const auto& c : cases) {
    ModelFixture fixture;
    SetDebuggerPins(fixture, c.pins);
    InstallSystemFeature();
    Feature* feature = fixture.Repo().FindFeature("<PX>_SYSTEM_FEATURE");
    ASSERT_NE(feature, nullptr);
    EXPECT_EQ(Names(feature->GetUserControls()), c.settings);
    for (std::size_t i = 0; i < c.settings.size(); ++i) {
      auto* setting = dynamic_cast<UserControlEnumeration*>(feature->FindUserControl(c.settings[i]));
      EXPECT_EQ(ValueNames(setting), (std::vector<std::string>{"disable", "enable"}));
      EXPECT_EQ(setting->CurrentValue()->GetName(), "disable");
      EXPECT_EQ(setting->GetType(), 2);
      EXPECT_EQ(setting->GetGroupName(), "I" + c.settings[i].substr(1));
      EXPECT_EQ(Claims(setting->FindValue("enable")), c.claims[i]) << c.settings[i];
      EXPECT_TRUE(setting->FindValue("disable")->GetConstraints().IsEmpty());
    }
    FeatureInstance* instance = fixture.Repo().FindFeatureInstance("<PX>_SYSTEM_INSTANCE");
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->GetGroupName(), "<px>system");
    instance->Apply();
    EXPECT_TRUE(instance->GetClaimedPins().IsEmpty());
  }
}

TEST(SystemFeature, EnablingTheDebuggerMakesAPeripheralOnItsPinsConflict) {
  ModelFixture fixture;
  SetDebuggerPins(fixture, {"EMUC1", "EMUD1"});
  Feature* uart = fixture.AddFeature("UART");
  fixture.AddCheck(uart, "enable", {ClaimSpec::Pin("EMUD1", 1)});
  FeatureInstance* uart1 = fixture.AddInstance(uart, "1");
  InstallSystemFeature();
  FeatureInstance* system = fixture.Repo().FindFeatureInstance("<PX>_SYSTEM_INSTANCE");
  Select(uart1, "enable", "enable");
  uart1->Apply();
  EXPECT_FALSE(uart1->HasConflicts());
  Select(system, "inCircuitDebugger1", "enable");
  system->Apply();
  EXPECT_TRUE(uart1->HasConflicts());
  EXPECT_TRUE(system->HasConflicts());
  EXPECT_EQ(ClaimPinIfPresent("EMUC2", 2), nullptr);
}

}  // namespace
