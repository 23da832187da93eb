// The dialog pattern, run over every dialog through the factory: binding in
// the dialog's order, the messages for a missing instance, Apply, OK,
// Cancel, Help and the required-instance check.
#include "dialogs/ConfigDialog.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "dialogs/DialogFactory.h"
#include "dialogs/DialogTestSupport.h"
#include "dialogs/SimpleDialogs.h"
#include "model/Resources.h"
#include "platform/forms/Application.h"
#include "testsupport/ModelFixture.h"
#include "testsupport/MotorPwmControls.h"

namespace {

// A setting control: its Name and kind (C combo box, K check box, E edit,
// R read-only edit).
struct Bound {
  const char* name;
  char kind;
};

struct BindingCase {
  const char* dialogClass;
  const char* instance;  // the instance the dialog looks up
  const char* passed;    // the name the creator passes ("" none)
  std::vector<Bound> controls;  // in binding order
};

void PrintTo(const BindingCase& c, std::ostream* os) { *os << c.dialogClass; }

const std::vector<Bound> kUartControls = {
    {"enable", 'K'}, {"baudRate", 'E'}, {"baudRateUnits", 'C'}, {"baudRateError", 'R'}, {"dataBits", 'C'},
    {"stopBits", 'C'}, {"parity", 'C'}, {"operateDuringSleep", 'C'}, {"operateDuringIdle", 'C'},
    {"loopback", 'K'}, {"alternatePins", 'K'}, {"autoBaud", 'K'}, {"addressDetectMode", 'K'},
    {"receiverInterruptEnable", 'K'}, {"receiverInterruptPriority", 'C'}, {"receiverInterruptConfig", 'C'},
    {"transmitEnable", 'K'}, {"transmitInterruptEnable", 'K'}, {"transmitInterruptPriority", 'C'},
    {"transmitInterruptConfig", 'C'}, {"singleRxMode", 'K'}, {"highBaudEn", 'K'}, {"receiverMode", 'C'},
    {"masterSlave", 'C'}};

// The motor PWM dialog binds page by page; the pairs' pages in three orders.
std::vector<Bound> PwmControls() {
  const std::vector<Bound> faults = {{"FaultAEnable", 'K'}, {"FaultAPinHiState", 'C'}, {"FaultAPinLoState", 'C'},
                                     {"FaultBEnable", 'K'}, {"FaultBPinHiState", 'C'}, {"FaultBPinLoState", 'C'}};
  const Bound hi{"HiPinConfig", 'C'}, lo{"LoPinConfig", 'C'}, pair{"PinPairConfig", 'C'}, duty{"DesiredDuty", 'E'},
      error{"DutyError", 'R'}, active{"DeadTimeGoingActive", 'C'}, inactive{"DeadTimeGoingInactive", 'C'},
      hiOver{"HiOverride", 'C'}, loOver{"LoOverride", 'C'};
  auto withFaults = [&](std::vector<Bound> head, const std::vector<Bound>& tail) {
    head.insert(head.end(), faults.begin(), faults.end());
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  };
  const std::vector<Bound> pairs[] = {
      withFaults({hi, lo, pair, duty, error}, {active, inactive, hiOver, loOver}),
      withFaults({hi, lo, pair, duty, error, inactive, active, hiOver, loOver}, {}),
      withFaults({error, duty, pair, lo, hi, active, inactive, hiOver, loOver}, {}),
      withFaults({error, duty, pair, lo, hi, active, inactive, hiOver, loOver}, {}),
  };
  // The names are kept for the test's life.
  static std::deque<std::string> names;
  std::vector<Bound> out;
  for (int n = 0; n < 4; ++n)
    for (const Bound& b : pairs[n]) out.push_back({names.emplace_back("motorPwm" + std::to_string(n + 1) + b.name).c_str(), b.kind});
  for (const MotorPwmControl& c : kMotorPwmPageControls) out.push_back({c.name, c.kind});
  return out;
}

const BindingCase kBindingCases[] = {
    {"TTimerCfgForm", "16bitTimer2", "16bitTimer2",
     {{"enable", 'K'}, {"prescale", 'C'}, {"postscale", 'C'}, {"timerPeriod", 'E'}, {"timerFrequency", 'R'},
      {"gatedTimeEnable", 'K'}, {"operateDuringIdle", 'C'}, {"interruptEnable", 'K'}, {"interruptPriority", 'C'}}},
    {"TRTCCfgForm", "RTC", "",
     {{"prescale", 'C'}, {"timerPeriod", 'E'}, {"timerFrequency", 'R'}, {"interruptEnable", 'K'},
      {"interruptPriority", 'C'}}},
    {"TDSPCfgForm", "DSP", "",
     {{"multmode", 'C'}, {"accRndmode", 'C'}, {"accSatmode", 'C'}, {"enableSatAccA", 'K'}, {"enableSatAccB", 'K'},
      {"enableSatDW", 'K'}}},
    {"TPSPCfgForm", "PSP", "PSP", {{"enable", 'K'}, {"interruptEnable", 'K'}, {"interruptPriority", 'C'}}},
    {"TEMICfgForm", "EMI", "EMI", {{"enable", 'K'}, {"byteWriteMode", 'C'}}},
    {"TQEITimerCfgForm", "16bitTimerQEI", "",
     {{"enable", 'K'}, {"prescale", 'C'}, {"timerPeriod", 'E'}, {"timerFrequency", 'R'}, {"gatedTimeEnable", 'K'},
      {"countDirectionControl", 'C'}, {"operateDuringIdle", 'C'}, {"interruptEnable", 'K'},
      {"interruptPriority", 'C'}}},
    {"TQEICounterCfgForm", "16bitCounterQEI", "",
     {{"enable", 'K'}, {"prescale", 'C'}, {"countDirectionControl", 'C'}, {"operateDuringIdle", 'C'},
      {"interruptEnable", 'K'}, {"interruptPriority", 'C'}}},
    {"TCounterCfgForm", "16bitSyncCounter1", "16bitSyncCounter1",
     {{"enable", 'K'}, {"prescale", 'C'}, {"postscale", 'C'}, {"timerPeriod", 'E'}, {"timerFrequency", 'R'},
      {"operateDuringIdle", 'C'}, {"externalFrequency", 'E'}, {"sourceEdge", 'C'}, {"interruptEnable", 'K'},
      {"interruptPriority", 'C'}}},
    {"TQEICfgForm", "QEI", "",
     {{"measMode", 'C'}, {"resetMode", 'C'}, {"enableQEABFilters", 'C'}, {"selectQEABFilters", 'C'},
      {"enableINDXFilters", 'C'}, {"selectINDXFilters", 'C'}, {"operateDuringIdle", 'C'}, {"posCountReset", 'C'},
      {"countDirection", 'C'}, {"swapAB", 'K'}, {"interruptEnable", 'K'}, {"interruptPriority", 'C'}}},
    {"TUARTCfgForm", "UART1", "", kUartControls},
    // The change-notification dialog's own controls, after its pages (a
    // device without pins has none).
    {"TPXCNForm", "CN1", "CN1", {{"interruptEnable", 'K'}, {"interruptPriority", 'C'}}},
    {"TPWMCfgForm", "PWM", "", PwmControls()},
    {"TCCPPWMCfgForm", "CCPPWM1", "CCPPWM1",
     {{"enable", 'K'}, {"timeBase", 'C'}, {"desiredDuty", 'E'}, {"dutyError", 'R'}, {"interruptEnable", 'K'},
      {"interruptPriority", 'C'}}},
    {"TCCPICCfgForm", "CCPIC2", "CCPIC2",
     {{"mode", 'C'}, {"timeBase", 'C'}, {"interruptEnable", 'K'}, {"interruptPriority", 'C'}}},
    {"TCCPOCCfgForm", "CCPOC1", "CCPOC1",
     {{"mode", 'C'}, {"timeBase", 'C'}, {"compareValue", 'E'}, {"interruptEnable", 'K'}, {"interruptPriority", 'C'}}},
    {"TComparatorCfgForm", "Comparator", "Comparator",
     {{"outputBit1", 'C'}, {"outputBit2", 'C'}, {"inputSwitch", 'C'}, {"mode", 'C'}, {"interruptEnable", 'K'},
      {"interruptPriority", 'C'}}},
    {"TVoltageRefCfgForm", "VoltageRef", "VoltageRef",
     {{"enable", 'K'}, {"outputEnable", 'K'}, {"range", 'C'}, {"source", 'C'}, {"value", 'C'}, {"equation", 'E'}}},
    {"TSPICfgForm", "SPI2", "",
     {{"enable", 'K'}, {"enableSDOx", 'K'}, {"operateDuringIdle", 'C'}, {"dataFormat", 'C'}, {"idleClockState", 'C'},
      {"transmitClockEdge", 'C'}, {"SPIMode", 'C'}, {"dataInputPhase", 'C'}, {"baudRate", 'R'}, {"prescaleA", 'C'},
      {"prescaleB", 'C'}, {"interruptEnable", 'K'}, {"interruptPriority", 'C'}}},
    {"TI2CCfgForm", "I2C", "",
     {{"enable", 'K'}, {"enableSlew", 'K'}, {"enableInputCheck", 'K'}, {"operateDuringIdle", 'C'},
      {"interruptEnable", 'K'}, {"interruptPriority", 'C'}, {"baudRate", 'E'}, {"baudRateUnits", 'C'},
      {"baudRateError", 'R'}, {"addrLen", 'C'}, {"nodeAddr", 'E'}, {"enableSWStretch", 'K'}, {"enableGCADetect", 'K'},
      {"enableIPMI", 'K'}, {"mode", 'C'}, {"enableSMBus", 'K'}}},
    {"TCANCfgForm", "CAN1", "",
     {{"operationModeStatus", 'C'}, {"baudRatePrescaler", 'C'}, {"multiplyFcy", 'C'}, {"baud", 'R'},
      {"operateDuringIdle", 'C'}, {"propagationTimeSegment", 'C'}, {"phaseBufferSegmentLength", 'C'},
      {"lineSampleRate", 'C'}, {"phaseBufferSegment2Length", 'C'}, {"phase2TimeSelect", 'C'},
      {"syncJumpWidth", 'C'}, {"enableEventCapture", 'K'}, {"filterWakeup", 'K'}, {"abortTransmissions", 'K'},
      {"TxRTRSet0", 'K'}, {"messageSendRequest0", 'K'}, {"dataCodeLengthTX0", 'C'}, {"transmitPriority0", 'C'},
      {"messageIDEN0", 'C'}, {"TXSID0", 'E'}, {"TXEID0", 'E'},
      {"TxRTRSet1", 'K'}, {"messageSendRequest1", 'K'}, {"dataCodeLengthTX1", 'C'}, {"transmitPriority1", 'C'},
      {"messageIDEN1", 'C'}, {"TXSID1", 'E'}, {"TXEID1", 'E'},
      {"TxRTRSet2", 'K'}, {"messageSendRequest2", 'K'}, {"dataCodeLengthTX2", 'C'}, {"transmitPriority2", 'C'},
      {"messageIDEN2", 'C'}, {"TXSID2", 'E'}, {"TXEID2", 'E'},
      {"doubleBufferEnable", 'K'}, {"receiveBufferOperatingMode", 'C'},
      {"sid0", 'E'}, {"sid1", 'E'}, {"sid2", 'E'}, {"sid3", 'E'}, {"sid4", 'E'}, {"sid5", 'E'},
      {"eid0", 'E'}, {"eid1", 'E'}, {"eid2", 'E'}, {"eid3", 'E'}, {"eid4", 'E'}, {"eid5", 'E'},
      {"eidEn0", 'K'}, {"eidEn1", 'K'}, {"eidEn2", 'K'}, {"eidEn3", 'K'}, {"eidEn4", 'K'}, {"eidEn5", 'K'},
      {"sidMask0", 'E'}, {"eidMask0", 'E'}, {"eidMaskEn0", 'K'}, {"sidMask1", 'E'}, {"eidMask1", 'E'},
      {"eidMaskEn1", 'K'}, {"interruptEnable", 'K'}, {"interruptPriority", 'C'}}},
    {"TDCICfgForm", "DCI", "",
     {{"enable", 'K'}, {"wordSize", 'C'}, {"frameLength", 'C'}, {"cSDOControl", 'C'}, {"underflowMode", 'C'},
      {"loopbackEnable", 'K'}, {"operateDuringIdle", 'C'}, {"clockSource", 'C'}, {"clockRate", 'E'},
      {"clockEdgeControl", 'C'}, {"frameSyncMode", 'C'}, {"frameSyncMaster", 'C'}, {"dataJustification", 'C'},
      {"bufferLength", 'C'}}},
    {"TAToD10BitForm", "A2D10bit", "",
     {{"enable", 'K'}, {"dataOutputFormat", 'C'}, {"voltageRef", 'C'}, {"operateDuringSleep", 'C'},
      {"operateDuringIdle", 'C'}, {"alternateSampAB", 'K'}, {"scanInputs", 'K'}, {"sampleMode", 'C'},
      {"sampleAutoStart", 'C'}, {"triggerSource", 'C'}, {"samplePeriod", 'E'}, {"samplePeriodError", 'R'},
      {"conversionInt", 'C'}, {"conversionPeriod", 'R'}, {"clockSource", 'C'}, {"bufferMode", 'C'},
      {"sampleAPosInput", 'C'}, {"sampleANegInput", 'C'}, {"sampleBPosInput", 'C'}, {"sampleBNegInput", 'C'},
      {"sampleAPosInput123", 'C'}, {"sampleANegInput123", 'C'}, {"sampleBPosInput123", 'C'},
      {"sampleBNegInput123", 'C'}}},
    {"TAToD12BitForm", "A2D12bit", "",
     {{"enable", 'K'}, {"dataOutputFormat", 'C'}, {"voltageRef", 'C'}, {"operateDuringSleep", 'C'},
      {"operateDuringIdle", 'C'}, {"alternateSampAB", 'K'}, {"scanInputs", 'K'}, {"sampleAutoStart", 'C'},
      {"triggerSource", 'C'}, {"samplePeriod", 'E'}, {"samplePeriodError", 'R'}, {"conversionInt", 'C'},
      {"conversionPeriod", 'R'}, {"clockSource", 'C'}, {"bufferMode", 'C'}, {"sampleAPosInput", 'C'},
      {"sampleANegInput", 'C'}, {"sampleBPosInput", 'C'}, {"sampleBNegInput", 'C'}}},
    {"TAToD10BitTEQ27Form", "A2D10bit", "",
     {{"enable", 'K'}, {"dataOutputFormat", 'C'}, {"voltageRef", 'C'}, {"operateDuringSleep", 'C'},
      {"operateDuringIdle", 'C'}, {"samplePeriod", 'E'}, {"samplePeriodError", 'R'}, {"clockSource", 'C'},
      {"inputConfigured", 'C'}, {"sampleAPosInput", 'C'}}},
    {"TBrownoutCfgForm", "BOR", "",
     {{"clearBits", 'K'}, {"enableBOR", 'K'}, {"BORThreshold", 'C'}, {"PORTimerDelay", 'C'}}},
    {"TLVDCfgForm", "LVD", "",
     {{"enable", 'K'}, {"threshold", 'C'}, {"interruptEnable", 'K'}, {"interruptPriority", 'C'}}},
    {"TWatchdogCfgForm", "WDT", "",
     {{"enable", 'K'}, {"period", 'R'}, {"prescaleA", 'C'}, {"prescaleB", 'C'}, {"postscale", 'C'},
      {"programEnable", 'C'}, {"wdtPeriod", 'C'}}},
};

bool IsKind(TControl* control, char kind) {
  switch (kind) {
    case 'C': return dynamic_cast<TComboBox*>(control) != nullptr;
    case 'K': return dynamic_cast<TCheckBox*>(control) != nullptr;
    case 'E': return dynamic_cast<TEdit*>(control) && !dynamic_cast<TEdit*>(control)->ReadOnly;
    case 'R': return dynamic_cast<TEdit*>(control) && dynamic_cast<TEdit*>(control)->ReadOnly;
  }
  return false;
}

class SimpleDialogBinding : public ::testing::TestWithParam<BindingCase> {
 protected:
  // An instance with a setting for every control but the one left out:
  // choices without values (binding one says its value is NULL, so the
  // messages tell the binding order) and texts "t-" + name.
  FeatureInstance* MakeInstance(const BindingCase& c, const std::string& leftOut = "") {
    Feature* feature = fx.AddFeature(c.instance);
    for (const Bound& b : c.controls) {
      if (b.name == leftOut) continue;
      if (b.kind == 'C' || b.kind == 'K') fx.AddChoice(feature, b.name, b.kind == 'C' ? 1 : 2, {});
      else fx.AddEdit(feature, b.name, std::string("t-") + b.name);
    }
    return fx.AddInstance(feature, "");
  }
  std::unique_ptr<TForm> Make(const BindingCase& c) {
    node.name = c.instance;
    return std::unique_ptr<TForm>(CreateConfigDialog(c.dialogClass, nullptr, &node, c.passed));
  }

  ModelFixture fx;
  PlacedPeripheral node;
};

TEST_P(SimpleDialogBinding, BindsItsControlsInOrder) {
  const BindingCase& c = GetParam();
  FeatureInstance* instance = MakeInstance(c);
  std::unique_ptr<TForm> dialog = Make(c);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(node.fi, instance);
  std::vector<std::string> expected;
  for (const Bound& b : c.controls) {
    TControl* control = ControlOf<TControl>(*dialog, b.name);
    ASSERT_NE(control, nullptr) << b.name;
    EXPECT_TRUE(IsKind(control, b.kind)) << b.name;
    EXPECT_TRUE(control->Enabled) << b.name;
    if (b.kind == 'C' || b.kind == 'K')
      expected.push_back("ERROR: Current value of control " + std::string(b.name) + " is NULL.");
    else
      EXPECT_EQ(dynamic_cast<TEdit*>(control)->Text, std::string("t-") + b.name);
  }
  EXPECT_EQ(fx.MessageTexts(), expected);
}

TEST_P(SimpleDialogBinding, AControlWithoutItsSettingIsDisabled) {
  const BindingCase& c = GetParam();
  const std::string missing = c.controls.back().name;
  MakeInstance(c, missing);
  std::unique_ptr<TForm> dialog = Make(c);
  for (const Bound& b : c.controls)
    EXPECT_EQ(ControlOf<TControl>(*dialog, b.name)->Enabled, b.name != missing) << b.name;
}

INSTANTIATE_TEST_SUITE_P(Dialogs, SimpleDialogBinding, ::testing::ValuesIn(kBindingCases));

// What every dialog says without its instance: at construction, on Apply,
// on OK (which still closes), and the help it asks for.
struct PatternCase {
  const char* dialogClass;
  const char* constructionMessage;  // nullptr: silent
  const char* applyMessage;
  int helpContext;
};

void PrintTo(const PatternCase& c, std::ostream* os) { *os << c.dialogClass; }

const PatternCase kPatternCases[] = {
    {"TTimerCfgForm", nullptr, "Invalid uiFeature->fi found", 4},
    {"TRTCCfgForm", "Couldn't get RTC instance.", "Invalid uiFeature->fi found", 4},
    {"TDSPCfgForm", "Couldn't get DSP instance.", "Invalid uiFeature->fi found", 4},
    {"TPSPCfgForm", nullptr, "Invalid PSP Instance found.  Skipping Apply", 0},
    {"TEMICfgForm", nullptr, "Invalid EMI Instance found.  Skipping Apply", 0},
    {"TQEITimerCfgForm", "Couldn't get QEITimer instance.", "Invalid uiFeature->fi found", 4},
    {"TQEICounterCfgForm", "Couldn't get QEICounter instance.", "Invalid uiFeature->fi found", 4},
    {"TCounterCfgForm", "Couldn't get Counter instance.", "Invalid uiFeature->fi found", 4},
    {"TQEICfgForm", "Couldn't get QEI instance.", "Invalid uiFeature->fi found", 4},
    {"TUARTCfgForm", "Couldn't get UART instance.", "Invalid uartFeature->fi found", 4},
    {"TClockCfgForm", "Couldn't get Oscillator instance.", "Invalid uiFeature->fi found", 2},
    {"TIntTrapCfgForm", "Couldn't get <PX>_INTERRUPT_INSTANCE instance.", "Invalid uiFeature->fi found", 3},
    {"TSysParamForm", "Couldn't get <PX>_SYSTEM_INSTANCE instance.", "Invalid uiFeature->fi found", 4},
    {"TPXCNForm", "Couldn't get CN instance.", "Invalid uiFeature->fi found", 0},
    {"TPXPortForm", nullptr, "Invalid uiFeature->fi found", 4},
    {"TPWMCfgForm", "Couldn't get PWM instance.", "Invalid uiFeature->fi found", 4},
    {"TCCPPWMCfgForm", nullptr, "Invalid PWM Instance found.  Skipping Apply", 0},
    {"TCCPICCfgForm", nullptr, "Invalid CCP IC Instance found.  Skipping Apply", 0},
    {"TCCPOCCfgForm", nullptr, "Invalid CCP OC Instance found.  Skipping Apply", 0},
    {"TComparatorCfgForm", nullptr, "Invalid Comparator Instance found.  Skipping Apply", 0},
    {"TVoltageRefCfgForm", nullptr, "Invalid VoltageRef Instance found.  Skipping Apply", 0},
    {"TSPICfgForm", "Couldn't get SPI instance.", "Invalid uiFeature->fi found", 4},
    {"TI2CCfgForm", "Couldn't get I2C instance.", "Invalid I2C Instance found.  Skipping Apply", 4},
    {"TCANCfgForm", "Couldn't get CAN instance.", "Invalid uiFeature->fi found", 4},
    {"TDCICfgForm", "Couldn't get DCI instance.", "Invalid uiFeature->fi found", 4},
    {"TAToD10BitForm", "Couldn't get AtoD10Bit instance.", "Invalid aToD10BitFeature->fi found", 4},
    {"TAToD12BitForm", "Couldn't get AtoD12Bit instance.", "Invalid aToD12BitFeature->fi found", 4},
    {"TAToD10BitTEQ27Form", "Couldn't get AtoD10Bit instance.", "Invalid aToD10BitFeature->fi found", 0},
    {"TBrownoutCfgForm", "Couldn't get Brownout instance.", "Invalid uiFeature->fi found", 4},
    {"TLVDCfgForm", "Couldn't get LVD instance.", "Invalid uiFeature->fi found", 4},
    {"TWatchdogCfgForm", "Couldn't get WDT instance.", "Invalid uiFeature->fi found", 4},
};

class DialogPattern : public ::testing::TestWithParam<PatternCase> {};

TEST_P(DialogPattern, WithoutItsInstanceNothingIsBoundOrApplied) {
  const PatternCase& c = GetParam();
  ModelFixture fx;
  FakeDialogHost host;
  PlacedPeripheral node;
  node.name = "Oscillator";
  node.fi = reinterpret_cast<FeatureInstance*>(&node);  // the constructor overwrites it
  TForm* dialog = CreateConfigDialog(c.dialogClass, nullptr, &node, "NoSuchInstance");
  ASSERT_NE(dialog, nullptr);
  if (std::string(c.dialogClass) != "TSysParamForm") {
    EXPECT_EQ(node.fi, nullptr);  // the system parameters have no node
  }
  std::vector<std::string> expected;
  if (c.constructionMessage) expected.push_back(std::string("ERROR: ") + c.constructionMessage);
  EXPECT_EQ(fx.MessageTexts(), expected);

  // Apply shows its message and applies nothing; Help asks for the form's
  // context; OK shows the message again and closes the dialog.
  ScriptedModalDriver modal;
  std::vector<std::string> afterApply;
  modal.QueueModal([&](TForm& d) {
    fx.Messages().Clear();
    Click(d, "ApplyBtn");
    afterApply = fx.MessageTexts();
    Click(d, "HelpBtn");
    fx.Messages().Clear();
    Click(d, "OkBtn");
  });
  dialog->ShowModal();
  const std::vector<std::string> applyMessage{std::string("ERROR: ") + c.applyMessage};
  EXPECT_EQ(afterApply, applyMessage);
  EXPECT_TRUE(host.applies.empty());
  EXPECT_FALSE(dialog->Visible);
  EXPECT_EQ(fx.MessageTexts(), applyMessage);
  EXPECT_EQ(TApplication::Instance().LastHelpContext(), c.helpContext);
  // The system parameters free themselves on closing; the others are shown
  // again and cancelled.
  if (Screen::ProcessReleases() > 0) return;
  modal.QueueModal([](TForm& d) { Click(d, "CancelBtn"); });
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
  EXPECT_FALSE(dialog->Visible);
  delete dialog;
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogPattern, ::testing::ValuesIn(kPatternCases));

TEST(DialogPattern, CancelWritesNothingAndTheNextApplyWritesWhatTheControlsHold) {
  ModelFixture fx;
  FakeDialogHost host;
  Feature* timer = fx.AddFeature("16bitTimer");
  fx.AddEdit(timer, "timerPeriod", "1.0");
  FeatureInstance* instance = fx.AddInstance(timer, "2");
  PlacedPeripheral node;
  std::unique_ptr<TForm> dialog(CreateConfigDialog("TTimerCfgForm", nullptr, &node, "16bitTimer2"));
  instance->SetPlacedPeripheral(&node);  // as placing does
  auto* period = ControlOf<TEdit>(*dialog, "timerPeriod");
  ScriptedModalDriver modal;
  modal.QueueModal([&](TForm& d) {
    EXPECT_TRUE(period->UserSetText("2.5"));
    Click(d, "CancelBtn");
  });
  dialog->ShowModal();
  auto* setting = dynamic_cast<UserControlEdit*>(instance->FindUserControl("timerPeriod"));
  EXPECT_EQ(setting->GetText(), "1.0");
  EXPECT_TRUE(host.applies.empty());
  // Shown again, the field still holds what was typed; Apply writes it.
  modal.QueueModal([](TForm& d) { Click(d, "ApplyBtn"); Click(d, "CancelBtn"); });
  dialog->ShowModal();
  EXPECT_EQ(period->Text, "2.5");
  EXPECT_EQ(setting->GetText(), "2.5");
  ASSERT_EQ(host.applies.size(), 1u);
  EXPECT_EQ(host.applies[0], std::make_pair(&node, true));
  EXPECT_TRUE(instance->IsInUse());
}

// A dialog that needs another peripheral warns about it on Apply.
class NeedsATimer : public TConfigDialog {
 public:
  NeedsATimer(PlacedPeripheral* node, const DialogSpec& spec) : TConfigDialog(nullptr, node, spec) {}
  void Check() const { RequiredInstanceCheck("16bitTimer3", "16 bit Timer 3"); }
};

TEST(DialogPattern, TheRequiredInstanceCheckSaysTheFirstProblemOnly) {
  struct Case {
    const char* what;
    bool exists, attached, inUse, conflict;
    const char* message;  // nullptr: none
  };
  const Case cases[] = {
      {"missing", false, false, false, false, "Error: 16 bit Timer 3 is required but does not exist"},
      {"not placed", true, false, false, true, "Error: 16 bit Timer 3 is required but not dragged onto chip"},
      {"not configured", true, true, false, true, "Error: 16 bit Timer 3 is required but not configured"},
      {"in conflict", true, true, true, true, "Error: 16 bit Timer 3 is required but has conflicts"},
      {"ready", true, true, true, false, nullptr},
  };
  for (const Case& c : cases) {
    ModelFixture fx;
    FeatureInstance* timer = c.exists ? fx.AddInstance(fx.AddFeature("16bitTimer"), "3") : nullptr;
    ConflictList conflict;
    if (timer) {
      timer->SetAttached(c.attached);
      timer->SetInUse(c.inUse);
      if (c.conflict) timer->AddConflict(&conflict);
    }
    PlacedPeripheral node;
    NeedsATimer dialog(&node, *FindSimpleDialogSpec("TPSPCfgForm"));
    dialog.Check();
    EXPECT_EQ(fx.MessageTexts(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
        << c.what;
    if (timer && c.conflict) timer->RemoveConflict(&conflict);
  }
}

}  // namespace
