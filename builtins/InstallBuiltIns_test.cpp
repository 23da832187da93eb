#include "builtins/InstallBuiltIns.h"

#include <gtest/gtest.h>

#include <map>

#include "builtins/BaudRate.h"
#include "builtins/InstructionClock.h"
#include "builtins/OscillatorClock.h"
#include "builtins/CalculatorTestSupport.h"
#include "builtins/SimpleCalculators.h"
#include "loader/XMLContainer.h"
#include "testsupport/BundledInstall.h"

namespace {

std::vector<std::string> Describe(const UserAction* value) {
  std::vector<std::string> texts;
  for (FeatureConstraint* c : value->GetConstraints()) texts.push_back(c->Describe());
  return texts;
}

TEST(Installers, OutputCompareReportsEachMissingSetting) {
  ModelFixture fixture;
  Feature* oc = fixture.AddFeature("OC");
  for (int k = 1; k <= 4; ++k) {
    fixture.AddEdit(oc, "setOCxR" + std::to_string(k), "ffff");
    fixture.AddEdit(oc, "setOCxRS" + std::to_string(k), "ffff");
  }
  FeatureInstance* oc1 = fixture.AddInstance(oc, "1");
  InstallOutputCompareCalculators();
  std::vector<std::string> expected;
  for (int missing = 0; missing < 5; ++missing) {  // k = 0 and 5 to 8
    expected.push_back("Error: OCxR setting control not found in OC1 feature instance");
    expected.push_back("Error: OCxRS setting control not found in OC1 feature instance");
  }
  EXPECT_EQ(fixture.MessageTexts(), expected);
  EXPECT_EQ(fixture.Messages().Messages()[0].kind, MessageKind::Error);
  EXPECT_EQ(Describe(EditOf(oc1, "setOCxR3")->GetAction()), std::vector<std::string>{"ClaimRegister(i%instance%_OCR_3,OCPeriodCSM)"});
  EXPECT_EQ(TextOf(oc1, "setOCxRS4"), "0000");
  EXPECT_EQ(dynamic_cast<UserControlEdit*>(oc->FindUserControl("setOCxR1"))->GetText(), "0000");
}

TEST(Installers, CanIdentifierClaims) {
  ModelFixture fixture;
  Feature* can = fixture.AddFeature("CAN");
  fixture.AddEdit(can, "baud", "");
  for (int i = 0; i <= 2; ++i) {
    if (i != 1) fixture.AddEdit(can, "TXSID" + std::to_string(i), "0");
    fixture.AddEdit(can, "TXEID" + std::to_string(i), "0");
  }
  for (int j = 0; j <= 5; ++j) {
    fixture.AddEdit(can, "sid" + std::to_string(j), "0");
    fixture.AddEdit(can, "eid" + std::to_string(j), "0");
  }
  fixture.AddEdit(can, "sidMask0", "0");
  fixture.AddChoice(can, "sidMask1", 1, {{"a", "A", {}}});
  fixture.AddEdit(can, "eidMask0", "0");
  fixture.AddEdit(can, "eidMask1", "0");
  InstallCanCalculators();
  EXPECT_EQ(fixture.MessageTexts(), (std::vector<std::string>{"Error: TXSID1 not found in CAN object",
                                                              "Error: sidMask1 is not an edit control."}));
  auto actionOf = [can](const char* name) { return dynamic_cast<UserControlEdit*>(can->FindUserControl(name))->GetAction(); };
  EXPECT_EQ(Describe(actionOf("TXSID2")), (std::vector<std::string>{"ClaimRegister(i%instance%_SID05_00_TX2,HexToIntCSM)",
                                                                    "ClaimRegister(i%instance%_SID10_06_TX2,HexToIntCSM)"}));
  EXPECT_EQ(actionOf("TXEID0")->GetConstraints().Count(), 4u);
  EXPECT_EQ(Describe(actionOf("sid5")), std::vector<std::string>{"ClaimRegister(i%instance%_SID10_00_RX_F5,HexToIntCSM)"});
  EXPECT_EQ(actionOf("eidMask1")->GetConstraints().Count(), 3u);
  EXPECT_EQ(Describe(actionOf("baud")), std::vector<std::string>{"CalcCANDependancy"});
}

TEST(Installers, TheIdentifierClaimsTakeTheirBitsOfTheHexadecimalText) {
  ModelFixture fixture;
  fixture.SetRegisters({Register16("C1TX0SID", {{"i1_SID10_06_TX0", 0xF800}, {"i1_SID05_00_TX0", 0x00FC}})});
  Feature* can = fixture.AddFeature("CAN");
  fixture.AddEdit(can, "TXSID0", "0");
  FeatureInstance* can1 = fixture.AddInstance(can, "1");
  RecordingMessageSink ignoreMissing;
  InstallCanCalculators();
  SetText(can1, "TXSID0", "7C5");  // 111 1100 0101: high five 11111, low six 000101
  can1->Apply();
  EXPECT_EQ(FieldValue("i1_SID10_06_TX0"), 0x1Fu);
  EXPECT_EQ(FieldValue("i1_SID05_00_TX0"), 0x05u);
}

TEST(Installers, MissingFeaturesAreSilentAndMissingSettingsAreReported) {
  ModelFixture fixture;
  InstallCanCalculators();
  InstallSpiDependency();
  InstallDciCalculator();
  InstallCcpCalculators();
  InstallPwmCalculators();
  InstallUartCalculator();
  InstallI2CCalculators();
  InstallA2D12BitDependency();
  EXPECT_TRUE(fixture.MessageTexts().empty());

  for (const char* name : {"SPI", "A2D12bit", "A2D10bit", "CCPIC", "CAN"}) fixture.AddEdit(fixture.AddFeature(name), "other", "");
  InstallSpiDependency();
  InstallA2D12BitDependency();
  InstallA2D10BitDependency();
  InstallCcpTimeBase("CCPIC");
  EXPECT_EQ(fixture.MessageTexts(), (std::vector<std::string>{"Error: baudRate not found in SPI object",
                                                              "Error: applyButton not found in A2D12Bit object",
                                                              "Error: applyButton not found in A2D10Bit object",
                                                              "Error: timeBase setting control not found in CCP feature instance"}));
  fixture.Messages().Clear();
  InstallCanCalculators();
  EXPECT_EQ(fixture.MessageTexts().front(), "Error: baud not found in CAN object");
  EXPECT_EQ(fixture.MessageTexts().size(), 1u + 3 * 2 + 6 * 2 + 2 * 2);  // and every identifier setting
}

TEST(Installers, SerialGeneratorsFollowTheFamily) {
  for (bool dsp : {true, false}) {
    ScopedDspFamily family(dsp);
    ModelFixture fixture;
    Feature* uart = fixture.AddFeature("UART");
    fixture.AddEdit(uart, "baudRate", "9600");
    Feature* usart = fixture.AddFeature("USART");
    fixture.AddEdit(usart, "baudRate", "9600");
    Feature* i2c = fixture.AddFeature("I2C");
    fixture.AddEdit(i2c, "baudRate", "100");
    UserControlEdit* node = fixture.AddEdit(i2c, "nodeAddr", "12");
    node->SetEnabled(false);
    node->SetVisible(false);
    FeatureInstance* i2c1 = fixture.AddInstance(i2c, "1");
    InstallUartCalculator();
    InstallUsartCalculator();
    InstallI2CCalculators();
    auto sourceOf = [](Feature* feature, const char* setting) {
      UserAction* action = dynamic_cast<UserControlEdit*>(feature->FindUserControl(setting))->GetAction();
      return dynamic_cast<ClaimRegister*>(action->GetConstraints().GetFirst())->GetValueSource();
    };
    EXPECT_EQ(dynamic_cast<BaudRateCSM*>(sourceOf(uart, "baudRate"))->GetMultiplier(), dsp ? 16u : 8u);
    EXPECT_EQ(dynamic_cast<BaudRateCSM*>(sourceOf(usart, "baudRate"))->GetMultiplier(), 8u);
    EXPECT_EQ(dynamic_cast<BaudRateCSM*>(sourceOf(i2c, "baudRate"))->GetMultiplier(), 8u);
    // The node address: 10 bits on the DSP family, 8 otherwise; typed by
    // the user, so it is editable, shown and enabled in the instances too.
    UserControlEdit* nodeAddr = EditOf(i2c1, "nodeAddr");
    nodeAddr->SetText("5000");
    EXPECT_EQ(sourceOf(i2c, "nodeAddr")->GetValue(nodeAddr), dsp ? 1023u : 255u);
    nodeAddr->SetText("0");
    for (UserControl* s : {static_cast<UserControl*>(node), static_cast<UserControl*>(nodeAddr)}) {
      EXPECT_TRUE(s->IsEnabled());
      EXPECT_TRUE(s->IsVisible());
      EXPECT_TRUE(s->IsEditable());
    }
    EXPECT_EQ(node->GetText(), "0");
    EXPECT_TRUE(fixture.MessageTexts().empty());
  }
}

TEST(InstallBuiltIns, InstallsEverythingOnceAndAppliesTheInterruptDefaults) {
  const struct {
    const char* device;
    bool dsp;
  } cases[] = {{"sxTEQ41F0001", true}, {"TEQ27F0001", false}};
  for (const auto& c : cases) {
    ScopedDspFamily family(!c.dsp);
    ModelFixture fixture;
    fixture.Repo().GetDeviceInfo().SetIdentity(c.device, "A", "f", "t");
    fixture.SetPins({{"RB0", {"INT0"}, 1}});
    fixture.SetRegisters({Register16("INTCON", {{"i1_ALTIVT", 0x8000}, {"i1_NSTDIS", 0x4000}, {"i1_INT0IE", 0x1},
                                                {"i1_INT0IP", 0x70}, {"i1_INT0EP", 0x2}, {"i1_IPL210", 0x0700},
                                                {"i1_OVATE", 0x08}, {"i1_OVBTE", 0x04}, {"i1_COVTE", 0x80}},
                                     "1111111111111111"),
                          Register16("PR1", {{"i1_PR", 0xFFFF}})});
    fixture.AddInstance(fixture.AddFeature("RTC"), "");
    fixture.Repo().SetModified(false);
    InstallBuiltIns();
    EXPECT_EQ(IsDspFamily(), c.dsp);
    EXPECT_TRUE(fixture.MessageTexts().empty()) << c.device;
    EXPECT_FALSE(fixture.Repo().IsModified());
    ASSERT_NE(fixture.Repo().FindFeatureInstance("<PX>_SYSTEM_INSTANCE"), nullptr);
    ASSERT_NE(fixture.Repo().FindFeatureInstance("<PX>_INTERRUPT_INSTANCE"), nullptr);
    EXPECT_EQ(TextOf(fixture.Repo().FindFeatureInstance("RTC"), "timerPeriod"), "1000");
    // The interrupt defaults hold their bits though the instance was never
    // placed: everything 0 except the external interrupt's priority.
    RegisterBits value(16);
    fixture.Repo().FindRegister("INTCON")->GetInitValue(value);
    const std::uint32_t priority = c.dsp ? 4 : 1;
    EXPECT_EQ(FieldValue("i1_ALTIVT"), 0u);
    EXPECT_EQ(FieldValue("i1_NSTDIS"), 0u);
    EXPECT_EQ(FieldValue("i1_IPL210"), 0u);
    EXPECT_EQ(FieldValue("i1_INT0IE"), 0u);
    EXPECT_EQ(FieldValue("i1_INT0EP"), 0u);
    EXPECT_EQ(FieldValue("i1_INT0IP"), priority);
    EXPECT_EQ(value.Get(11), 1);  // an unclaimed bit keeps its power-on value
  }
}

TEST(InstallBuiltIns, TheInstructionClockOutlivesTheRepository) {
  ScopedFcy clock(5.0);
  for (int load = 0; load < 2; ++load) {
    ModelFixture fixture;  // a new Repository each time
    fixture.Repo().GetDeviceInfo().SetIdentity("TEQ27F0001", "A", "f", "t");
    InstallBuiltIns();
    EXPECT_DOUBLE_EQ(GetTcy(), 0.2);
  }
}

// The devices installed with the plug-in.
class BundledDevices : public ::testing::TestWithParam<const char*> {
 protected:
  void TearDown() override { DeleteRepository(); }
  BundledInstallFolder install_;
};

TEST_P(BundledDevices, InstallWithoutMessagesAndFindEveryNameOnApply) {
  RecordingMessageSink sink;
  DeleteRepository();
  Repository* repository = GetOrCreateRepository();
  TXMLContainer container;
  ASSERT_TRUE(container.LoadDevice(repository, GetParam()));
  container.Close();
  ASSERT_TRUE(sink.Messages().empty());
  InstallBuiltIns();
  for (const MessageRecord& m : sink.Messages()) ADD_FAILURE() << "install: " << m.caption << ": " << m.text;
  sink.Clear();
  // Applying every instance's defaults finds every setting, pin and bit
  // field the calculators look up. (A default may still be out of range,
  // such as a period of 0 ms, and say so.)
  Vector<FeatureInstance*>& instances = repository->GetFeatureInstances()->GetInstances();
  for (std::uint32_t i = 0; i < instances.Size(); ++i) {
    instances[i]->Apply();
    for (const MessageRecord& m : sink.Messages())
      if (m.text.find("find") != std::string::npos || m.text.find("not found") != std::string::npos)
        ADD_FAILURE() << instances[i]->GetName() << ": " << m.caption << ": " << m.text;
    sink.Clear();
  }
}

// An oscillator never applied holds the clock the first load counts with,
// as its dialog shows it: what the setup report prints and a save keeps,
// also after a reset.
TEST_P(BundledDevices, AnOscillatorNeverAppliedHoldsTheClockInEffect) {
  RecordingMessageSink sink;
  ScopedFcy clock(1.0);
  DeleteRepository();
  Repository* repository = GetOrCreateRepository();
  TXMLContainer container;
  ASSERT_TRUE(container.LoadDevice(repository, GetParam()));
  container.Close();
  InstallBuiltIns();
  ASSERT_TRUE(EstablishClockFromOscillator(repository));
  FeatureInstance* oscillator = repository->FindFeatureInstance("Oscillator");
  ASSERT_NE(oscillator, nullptr);
  for (int reset = 0; reset < 2; ++reset) {
    EXPECT_EQ(TextOf(oscillator, "clockFreq"), "20.0");
    EXPECT_EQ(TextOf(oscillator, "fcy"), "5.00");
    EXPECT_DOUBLE_EQ(GetFcy(), 5.0);
    oscillator->Reset();
  }
  EXPECT_TRUE(sink.Messages().empty());
}

// A fresh repository of the bundled device with the built-ins installed;
// null when the device does not load.
Repository* LoadWithBuiltIns(const char* device) {
  DeleteRepository();
  Repository* repository = GetOrCreateRepository();
  TXMLContainer container;
  if (!container.LoadDevice(repository, device)) return nullptr;
  container.Close();
  InstallBuiltIns();
  return repository;
}

// A typed number the calculator would clamp, wrap or turn into nothing is
// refused with what the field takes, as the dialog's write-back does it: the
// setting keeps its last usable text and the register its value.
TEST(InstallBuiltIns, NumbersACalculatorCannotUseAreRefusedWithTheirRange) {
  BundledInstallFolder install;
  RecordingMessageSink sink;
  ScopedFcy clock(5.0);  // the first load's clock
  Repository* repository = LoadWithBuiltIns("sxTEQ41F7250");
  ASSERT_NE(repository, nullptr);
  ASSERT_TRUE(SetFcy(5.0));
  Select(repository->FindFeatureInstance("DCI"), "clockSource", "internal");
  const char kDuty[] = "from 0 to 200";
  const char kTrigger[] = "from 0 to 32767";
  const char kDciRate[] = "above 0.610202587 up to 2500";
  const struct {
    const char* instance;
    const char* setting;
    const char* typed;
    const char* shown;    // the setting's text afterwards
    const char* field;
    std::uint32_t value;  // of the field after the Apply
    const char* takes;    // what the refusal says the field takes; empty: accepted
  } cases[] = {
      // period 0.05 ms: 249 counts
      {"PWM", "motorPwm1DesiredDuty", "50", "50", "i1_PDC_1", 124, ""},
      {"PWM", "motorPwm1DesiredDuty", "200", "200", "i1_PDC_1", 498, ""},
      {"PWM", "motorPwm1DesiredDuty", "1e308", "200", "i1_PDC_1", 498, kDuty},
      {"PWM", "motorPwm1DesiredDuty", "-1", "200", "i1_PDC_1", 498, kDuty},
      {"PWM", "specialEventTriggerPoint", "32767", "32767", "i1_SEVTCMP", 32767, ""},
      {"PWM", "specialEventTriggerPoint", "-1", "32767", "i1_SEVTCMP", 32767, kTrigger},
      {"PWM", "specialEventTriggerPoint", "32768", "32767", "i1_SEVTCMP", 32767, kTrigger},
      {"16bitAsyncCounter1", "externalFrequency", "1000", "1000", nullptr, 0, ""},
      {"16bitAsyncCounter1", "externalFrequency", "-1", "1000", nullptr, 0, "of at least 0"},
      // the bit clock divider: trunc(1 / (0.002 x 0.2 x rate) - 1), 12 bits
      {"DCI", "clockRate", "256", "256", "i1_BCG", 8, ""},
      {"DCI", "clockRate", "2500", "2500", "i1_BCG", 0, ""},
      {"DCI", "clockRate", "0.62", "0.62", "i1_BCG", 4031, ""},
      {"DCI", "clockRate", "1e308", "0.62", "i1_BCG", 4031, kDciRate},
      {"DCI", "clockRate", "2501", "0.62", "i1_BCG", 4031, kDciRate},
      {"DCI", "clockRate", "0.6", "0.62", "i1_BCG", 4031, kDciRate},
      {"DCI", "clockRate", "0", "0.62", "i1_BCG", 4031, kDciRate},
  };
  const std::map<std::string, std::string> captions = {{"motorPwm1DesiredDuty", "Desired Duty"},
                                                       {"specialEventTriggerPoint", "Trigger Count"},
                                                       {"externalFrequency", "Ext. Source Frequency"},
                                                       {"clockRate", "Clock Rate"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.setting) + " " + c.typed);
    FeatureInstance* instance = repository->FindFeatureInstance(c.instance);
    ASSERT_NE(instance, nullptr);
    UserControlEdit* edit = EditOf(instance, c.setting);
    ASSERT_NE(edit, nullptr);
    const std::optional<AnsiString> refusal = edit->Refusal(c.typed);
    const std::string expected = *c.takes ? captions.at(c.setting) + ": \"" + c.typed +
                                                "\" cannot be used.\nEnter a number " + c.takes + "."
                                          : "";
    EXPECT_EQ(refusal.value_or(""), expected);
    if (!refusal) edit->SetText(c.typed);
    instance->Apply();
    EXPECT_EQ(edit->GetText(), c.shown);
    if (c.field) {
      EXPECT_EQ(FieldValue(c.field), c.value);
    }
  }
  for (const MessageRecord& m : sink.Messages()) ADD_FAILURE() << m.caption << ": " << m.text;
  DeleteRepository();
}

// A DCI rate typed at one clock and left as it is while the clock changes:
// a rate above the fastest the generator gives at the new clock (divider 0)
// is said with the rates the edit takes there, and a divider too large for
// its field by the claim's warning; both write what the field can hold.
TEST(InstallBuiltIns, ADciRateAClockChangePutsOutOfReachIsSaid) {
  BundledInstallFolder install;
  RecordingMessageSink sink;
  ScopedFcy clock(5.0);
  Repository* repository = LoadWithBuiltIns("sxTEQ41F7250");
  ASSERT_NE(repository, nullptr);
  FeatureInstance* dci = repository->FindFeatureInstance("DCI");
  ASSERT_NE(dci, nullptr);
  Select(dci, "clockSource", "internal");
  const struct {
    double fcy;        // MHz, set after the rate was typed
    const char* rate;  // kHz
    std::uint32_t value;
    const char* message;  // empty: none
  } cases[] = {
      // trunc(1 / (0.002 x Tcy x rate) - 1)
      {5.0, "2500", 0, ""},
      {4.0, "2000", 0, ""},
      {4.0, "2500", 0, "Error: Clock Rate: \"2500\" cannot be used.\nEnter a number above 0.48816207 up to 2000."},
      // the secondary oscillator: Fcy 32.768 kHz / 4, Tcy 122.0703125 usec
      {0.008192, "10", 0,
       "Error: Clock Rate: \"10\" cannot be used.\nEnter a number above 0.000999756 up to 4.096."},
      // 40 MHz with the PLL x16: divider 7999, of which the field keeps 0xF3F
      {160.0, "10", 0xF3F,
       "Warning: Value 7999 does not fit in register field 'i1_BCG' claimed in control clockSource.\n"
       "Only the bits of the field are set."},
      {160.0, "20", 3999, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.rate) + " kHz at Fcy " + std::to_string(c.fcy));
    ASSERT_TRUE(SetFcy(5.0));
    UserControlEdit* edit = EditOf(dci, "clockRate");
    ASSERT_NE(edit, nullptr);
    ASSERT_FALSE(edit->Refusal(c.rate).has_value());
    edit->SetText(c.rate);
    ASSERT_TRUE(SetFcy(c.fcy));
    sink.Clear();
    dci->Apply();
    EXPECT_EQ(FieldValue("i1_BCG"), c.value);
    std::vector<std::string> messages;
    for (const MessageRecord& m : sink.Messages()) messages.push_back(m.caption + ": " + m.text);
    EXPECT_EQ(messages, *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
  }
  DeleteRepository();
}

INSTANTIATE_TEST_SUITE_P(Devices, BundledDevices, ::testing::ValuesIn(kBundledDevices));

}  // namespace
