// The settings every configuration dialog binds, checked on every bundled
// device as it stands after the load and the built-ins: each instance a
// dialog looks up has a setting of each control's Name, of the kind the
// control edits, with display texts the dialog's handlers and the
// calculators can read. A control that a device's hardware has no setting
// for is listed as unbound on purpose (the binding disables it).
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "builtins/InstallBuiltIns.h"
#include "loader/XMLContainer.h"
#include "model/DeviceFamily.h"
#include "model/Repository.h"
#include "platform/core/MessageBox.h"
#include "testsupport/BundledInstall.h"
#include "testsupport/MotorPwmControls.h"

namespace {

// K check box (values "enable" and "disable"), C list, E edit, R read-only
// edit a calculator fills. "{n}" in a Name stands for a pin, channel or slot
// number: the dialog makes a page or row for each that the device has.
struct Control {
  std::string name;
  char kind;
};

// Which instance names each dialog looks up (the placing table's names),
// on which family (None: both), and its setting controls in binding order.
struct Dialog {
  const char* instances;
  DeviceFamily family;
  const char* form;
  std::vector<Control> controls;
};

// The motor PWM dialog: the fifteen controls of each output pair, then the
// time base, dead time, special event, pin state and fault mode pages.
std::vector<Control> PwmControls() {
  std::vector<Control> out;
  for (int n = 1; n <= 4; ++n)
    for (const Control& c : std::vector<Control>{
             {"HiPinConfig", 'C'}, {"LoPinConfig", 'C'}, {"PinPairConfig", 'C'}, {"DesiredDuty", 'E'},
             {"DutyError", 'R'}, {"DeadTimeGoingActive", 'C'}, {"DeadTimeGoingInactive", 'C'}, {"HiOverride", 'C'},
             {"LoOverride", 'C'}, {"FaultAEnable", 'K'}, {"FaultAPinHiState", 'C'}, {"FaultAPinLoState", 'C'},
             {"FaultBEnable", 'K'}, {"FaultBPinHiState", 'C'}, {"FaultBPinLoState", 'C'}})
      out.push_back({"motorPwm" + std::to_string(n) + c.name, c.kind});
  for (const MotorPwmControl& c : kMotorPwmPageControls) out.push_back({c.name, c.kind});
  return out;
}

const std::vector<Control> kAtoDCommon = {
    {"enable", 'K'}, {"dataOutputFormat", 'C'}, {"voltageRef", 'C'}, {"operateDuringSleep", 'C'},
    {"operateDuringIdle", 'C'}};

const std::vector<Dialog>& Dialogs() {
  static const std::vector<Dialog> dialogs = [] {
    const auto none = DeviceFamily::None;
    std::vector<Dialog> d = {
        {"Oscillator", none, "TClockCfgForm",
         {{"clockFreq", 'E'}, {"fcy", 'R'}, {"showAdvanced", 'K'}, {"clockSource", 'C'}, {"enableFailsafe", 'K'},
          {"useClockDivider", 'C'}, {"aux32Khz", 'K'}, {"primaryMode", 'C'}, {"clockSwitching", 'K'}}},
        {"RTC", none, "TRTCCfgForm",
         {{"prescale", 'C'}, {"timerPeriod", 'E'}, {"timerFrequency", 'R'}, {"interruptEnable", 'K'},
          {"interruptPriority", 'C'}}},
        {"DSP", none, "TDSPCfgForm",
         {{"multmode", 'C'}, {"accRndmode", 'C'}, {"accSatmode", 'C'}, {"enableSatAccA", 'K'},
          {"enableSatAccB", 'K'}, {"enableSatDW", 'K'}}},
        {"PSP", none, "TPSPCfgForm", {{"enable", 'K'}, {"interruptEnable", 'K'}, {"interruptPriority", 'C'}}},
        {"EMI", none, "TEMICfgForm", {{"enable", 'K'}, {"byteWriteMode", 'C'}}},
        {"(8|16|32)bit(Zero)?Timer[0-9]", none, "TTimerCfgForm",
         {{"enable", 'K'}, {"prescale", 'C'}, {"postscale", 'C'}, {"timerPeriod", 'E'}, {"timerFrequency", 'R'},
          {"gatedTimeEnable", 'K'}, {"operateDuringIdle", 'C'}, {"interruptEnable", 'K'},
          {"interruptPriority", 'C'}}},
        {"16bitTimerQEI", none, "TQEITimerCfgForm",
         {{"enable", 'K'}, {"prescale", 'C'}, {"timerPeriod", 'E'}, {"timerFrequency", 'R'},
          {"gatedTimeEnable", 'K'}, {"countDirectionControl", 'C'}, {"operateDuringIdle", 'C'},
          {"interruptEnable", 'K'}, {"interruptPriority", 'C'}}},
        {"16bitCounterQEI", none, "TQEICounterCfgForm",
         {{"enable", 'K'}, {"prescale", 'C'}, {"countDirectionControl", 'C'}, {"operateDuringIdle", 'C'},
          {"interruptEnable", 'K'}, {"interruptPriority", 'C'}}},
        {"(8|16|32)bit(Zero|Sync|Async)Counter[0-9]", none, "TCounterCfgForm",
         {{"enable", 'K'}, {"prescale", 'C'}, {"postscale", 'C'}, {"timerPeriod", 'E'}, {"timerFrequency", 'R'},
          {"operateDuringIdle", 'C'}, {"externalFrequency", 'E'}, {"sourceEdge", 'C'}, {"interruptEnable", 'K'},
          {"interruptPriority", 'C'}}},
        {"QEI", none, "TQEICfgForm",
         {{"measMode", 'C'}, {"resetMode", 'C'}, {"enableQEABFilters", 'C'}, {"selectQEABFilters", 'C'},
          {"enableINDXFilters", 'C'}, {"selectINDXFilters", 'C'}, {"operateDuringIdle", 'C'}, {"posCountReset", 'C'},
          {"countDirection", 'C'}, {"swapAB", 'K'}, {"interruptEnable", 'K'}, {"interruptPriority", 'C'}}},
        {"U(S)?ART[0-9]", none, "TUARTCfgForm",
         {{"enable", 'K'}, {"baudRate", 'E'}, {"baudRateUnits", 'C'}, {"baudRateError", 'R'}, {"dataBits", 'C'},
          {"stopBits", 'C'}, {"parity", 'C'}, {"operateDuringSleep", 'C'}, {"operateDuringIdle", 'C'},
          {"loopback", 'K'}, {"alternatePins", 'K'}, {"autoBaud", 'K'}, {"addressDetectMode", 'K'},
          {"receiverInterruptEnable", 'K'}, {"receiverInterruptPriority", 'C'}, {"receiverInterruptConfig", 'C'},
          {"transmitEnable", 'K'}, {"transmitInterruptEnable", 'K'}, {"transmitInterruptPriority", 'C'},
          {"transmitInterruptConfig", 'C'}, {"singleRxMode", 'K'}, {"highBaudEn", 'K'}, {"receiverMode", 'C'},
          {"masterSlave", 'C'}}},
        {"CN1", none, "TPXCNForm",
         {{"changeNotificationCN{n}", 'C'}, {"CNPullupCN{n}", 'C'}, {"interruptEnable", 'K'},
          {"interruptPriority", 'C'}}},
        {"IOPort[A-HJK]", none, "TPXPortForm", {{"dataDirection{n}", 'C'}, {"initialValue{n}", 'C'}}},
        {"PWM", none, "TPWMCfgForm", PwmControls()},
        {"CCPPWM[0-9]", none, "TCCPPWMCfgForm",
         {{"enable", 'K'}, {"timeBase", 'C'}, {"desiredDuty", 'E'}, {"dutyError", 'R'}, {"interruptEnable", 'K'},
          {"interruptPriority", 'C'}}},
        {"CCPIC[0-9]", none, "TCCPICCfgForm",
         {{"mode", 'C'}, {"timeBase", 'C'}, {"interruptEnable", 'K'}, {"interruptPriority", 'C'}}},
        {"CCPOC[0-9]", none, "TCCPOCCfgForm",
         {{"mode", 'C'}, {"timeBase", 'C'}, {"compareValue", 'E'}, {"interruptEnable", 'K'},
          {"interruptPriority", 'C'}}},
        {"IC1", none, "TInputCaptureCfgForm",
         {{"timerSelection{n}", 'C'}, {"captureMode{n}", 'C'}, {"captureEvent{n}", 'C'},
          {"operateDuringIdle{n}", 'C'}, {"interruptEnable{n}", 'K'}, {"interruptPriority{n}", 'C'}}},
        {"OC1", none, "TOutputCompareCfgForm",
         {{"timerSelection{n}", 'C'}, {"compareMode{n}", 'C'}, {"operateDuringIdle{n}", 'C'}, {"setOCxR{n}", 'E'},
          {"setOCxRS{n}", 'E'}, {"interruptEnable{n}", 'K'}, {"interruptPriority{n}", 'C'}}},
        {"Comparator", none, "TComparatorCfgForm",
         {{"outputBit1", 'C'}, {"outputBit2", 'C'}, {"inputSwitch", 'C'}, {"mode", 'C'}, {"interruptEnable", 'K'},
          {"interruptPriority", 'C'}}},
        {"VoltageRef", none, "TVoltageRefCfgForm",
         {{"enable", 'K'}, {"outputEnable", 'K'}, {"range", 'C'}, {"source", 'C'}, {"value", 'C'},
          {"equation", 'E'}}},
        {"SPI[0-9]", none, "TSPICfgForm",
         {{"enable", 'K'}, {"enableSDOx", 'K'}, {"operateDuringIdle", 'C'}, {"dataFormat", 'C'},
          {"idleClockState", 'C'}, {"transmitClockEdge", 'C'}, {"SPIMode", 'C'}, {"dataInputPhase", 'C'},
          {"baudRate", 'R'}, {"prescaleA", 'C'}, {"prescaleB", 'C'}, {"interruptEnable", 'K'},
          {"interruptPriority", 'C'}}},
        {"I2C", none, "TI2CCfgForm",
         {{"enable", 'K'}, {"enableSlew", 'K'}, {"enableInputCheck", 'K'}, {"operateDuringIdle", 'C'},
          {"interruptEnable", 'K'}, {"interruptPriority", 'C'}, {"baudRate", 'E'}, {"baudRateUnits", 'C'},
          {"baudRateError", 'R'}, {"addrLen", 'C'}, {"nodeAddr", 'E'}, {"enableSWStretch", 'K'},
          {"enableGCADetect", 'K'}, {"enableIPMI", 'K'}, {"mode", 'C'}, {"enableSMBus", 'K'}}},
        {"CAN[0-9]", none, "TCANCfgForm",
         {{"operationModeStatus", 'C'}, {"baudRatePrescaler", 'C'}, {"multiplyFcy", 'C'}, {"baud", 'R'},
          {"operateDuringIdle", 'C'}, {"propagationTimeSegment", 'C'}, {"phaseBufferSegmentLength", 'C'},
          {"lineSampleRate", 'C'}, {"phaseBufferSegment2Length", 'C'}, {"phase2TimeSelect", 'C'},
          {"syncJumpWidth", 'C'}, {"enableEventCapture", 'K'}, {"filterWakeup", 'K'}, {"abortTransmissions", 'K'},
          {"TxRTRSet{n}", 'K'}, {"messageSendRequest{n}", 'K'}, {"dataCodeLengthTX{n}", 'C'},
          {"transmitPriority{n}", 'C'}, {"messageIDEN{n}", 'C'}, {"TXSID{n}", 'E'}, {"TXEID{n}", 'E'},
          {"doubleBufferEnable", 'K'}, {"receiveBufferOperatingMode", 'C'}, {"sid{n}", 'E'}, {"eid{n}", 'E'},
          {"eidEn{n}", 'K'}, {"sidMask{n}", 'E'}, {"eidMask{n}", 'E'}, {"eidMaskEn{n}", 'K'},
          {"interruptEnable", 'K'}, {"interruptPriority", 'C'}, {"invalidMessage", 'K'}, {"busWakeup", 'K'},
          {"receive0", 'K'}, {"receive1", 'K'}, {"transmit0", 'K'}, {"transmit1", 'K'}, {"transmit2", 'K'},
          {"RXTXErrors", 'K'}}},
        {"DCI", none, "TDCICfgForm",
         {{"enable", 'K'}, {"wordSize", 'C'}, {"frameLength", 'C'}, {"cSDOControl", 'C'}, {"underflowMode", 'C'},
          {"loopbackEnable", 'K'}, {"operateDuringIdle", 'C'}, {"clockSource", 'C'}, {"clockRate", 'E'},
          {"clockEdgeControl", 'C'}, {"frameSyncMode", 'C'}, {"frameSyncMaster", 'C'}, {"dataJustification", 'C'},
          {"bufferLength", 'C'}, {"slotTX{n}", 'K'}, {"slotRX{n}", 'K'}}},
        {"BOR", none, "TBrownoutCfgForm",
         {{"clearBits", 'K'}, {"enableBOR", 'K'}, {"BORThreshold", 'C'}, {"PORTimerDelay", 'C'}}},
        {"LVD", none, "TLVDCfgForm",
         {{"enable", 'K'}, {"threshold", 'C'}, {"interruptEnable", 'K'}, {"interruptPriority", 'C'}}},
        {"WDT", none, "TWatchdogCfgForm",
         {{"enable", 'K'}, {"period", 'R'}, {"prescaleA", 'C'}, {"prescaleB", 'C'}, {"postscale", 'C'},
          {"programEnable", 'C'}, {"wdtPeriod", 'C'}}},
    };
    // The three A/D converter dialogs: the DSP family's 10-bit one, the
    // 8-bit family's, and the 12-bit one.
    const std::vector<Control> sampling = {
        {"alternateSampAB", 'K'}, {"scanInputs", 'K'}, {"sampleMode", 'C'}, {"sampleAutoStart", 'C'},
        {"triggerSource", 'C'}, {"samplePeriod", 'E'}, {"samplePeriodError", 'R'}, {"conversionInt", 'C'},
        {"conversionPeriod", 'R'}, {"clockSource", 'C'}, {"bufferMode", 'C'}, {"{n}InputConfigured", 'K'},
        {"{n}InputScanned", 'K'}, {"sampleAPosInput", 'C'}, {"sampleANegInput", 'C'}, {"sampleBPosInput", 'C'},
        {"sampleBNegInput", 'C'}};
    const std::vector<Control> ch123 = {{"sampleAPosInput123", 'C'}, {"sampleANegInput123", 'C'},
                                        {"sampleBPosInput123", 'C'}, {"sampleBNegInput123", 'C'}};
    Dialog dsp10{"A2D10bit", DeviceFamily::Dsp, "TAToD10BitForm", kAtoDCommon};
    dsp10.controls.insert(dsp10.controls.end(), sampling.begin(), sampling.end());
    dsp10.controls.insert(dsp10.controls.end(), ch123.begin(), ch123.end());
    Dialog twelve{"A2D12bit", none, "TAToD12BitForm", kAtoDCommon};
    for (const Control& c : sampling)
      if (c.name != "sampleMode") twelve.controls.push_back(c);
    Dialog teq27{"A2D10bit", DeviceFamily::EightBit, "TAToD10BitTEQ27Form", kAtoDCommon};
    for (const Control& c : std::vector<Control>{{"samplePeriod", 'E'}, {"samplePeriodError", 'R'},
                                                {"clockSource", 'C'}, {"inputConfigured", 'C'},
                                                {"sampleAPosInput", 'C'}})
      teq27.controls.push_back(c);
    d.push_back(dsp10);
    d.push_back(twelve);
    d.push_back(teq27);
    return d;
  }();
  return dialogs;
}

// Controls that a family's hardware has no setting for: the binding leaves
// them disabled. Lists with one fixed behaviour have a one-value setting
// instead, so only check boxes are here.
struct Unbound {
  const char* instances;
  DeviceFamily family;
  const char* setting;
};

const std::vector<Unbound> kUnbound = {
    // The UARTs of the DSP family are asynchronous, with one divisor range.
    {"UART[0-9]", DeviceFamily::Dsp, "highBaudEn"},
    {"UART[0-9]", DeviceFamily::Dsp, "singleRxMode"},
    // The 8-bit family has no fail-safe clock monitor, no timer gate and a
    // USART without loopback, alternate pins or auto-baud.
    {"Oscillator", DeviceFamily::EightBit, "enableFailsafe"},
    {"(8|16)bit(Zero)?Timer[0-9]", DeviceFamily::EightBit, "gatedTimeEnable"},
    {"USART[0-9]", DeviceFamily::EightBit, "loopback"},
    {"USART[0-9]", DeviceFamily::EightBit, "alternatePins"},
    {"USART[0-9]", DeviceFamily::EightBit, "autoBaud"},
};

// Display texts the dialogs' handlers and the calculators parse: every value
// of the setting, at least one, or the last one (the A/D dependency takes the
// last clock source for the RC clock) holds the pattern.
enum class Holds { Every, Any, Last };

struct TextRule {
  const char* instances;
  const char* setting;
  const char* pattern;
  Holds holds;
};

const char* const kTimers = "(8|16|32)bit(Zero|Sync|Async)?(Timer|Counter)([0-9]|QEI)|16bitCounterQEI|RTC";
const std::vector<TextRule> kTextRules = {
    {"Oscillator", "clockSource", "Primary|\\([0-9]+[.]?[0-9]*.*[Hh][Zz].*\\)", Holds::Every},
    {"Oscillator", "clockSource", "Primary", Holds::Any},
    {"Oscillator", "primaryMode", " x[0-9]+", Holds::Any},
    {"Oscillator", "useClockDivider", "[1-9][0-9]*$", Holds::Every},
    {kTimers, "prescale", "^1:[1-9][0-9]*$", Holds::Every},
    {kTimers, "postscale", "^1:[1-9][0-9]*$", Holds::Every},
    {"WDT", "prescaleA", "^1:[1-9][0-9]*$", Holds::Every},
    {"WDT", "prescaleB", "^1:[1-9][0-9]*$", Holds::Every},
    {"WDT", "postscale", "^1:[1-9][0-9]*$", Holds::Every},
    {"WDT", "wdtPeriod", "^[0-9]+([.][0-9]+)?$", Holds::Every},
    {"SPI[0-9]", "prescaleA", "^1:[1-9][0-9]*$", Holds::Every},
    {"SPI[0-9]", "prescaleB", "^1:[1-9][0-9]*$", Holds::Every},
    {"PWM", "timebasePwmICPrescale", "^1:[1-9][0-9]*$", Holds::Every},
    {"PWM", "deadTimeAPrescale", "^1:[1-9][0-9]*$", Holds::Every},
    {"PWM", "deadTimeBPrescale", "^1:[1-9][0-9]*$", Holds::Every},
    {"U(S)?ART[0-9]|I2C", "baudRateUnits", "^k?bps$", Holds::Every},
    {"CCP(PWM|IC|OC)[0-9]", "timeBase", "^Timer [0-9]+$", Holds::Every},
    {"IC1", "captureMode{n}", "Disable", Holds::Any},
    {"IC1", "timerSelection{n}", "^Timer [23]$", Holds::Every},
    {"OC1", "compareMode{n}", "^Compare channel disabled$", Holds::Any},
    {"OC1", "timerSelection{n}", "^Timer [23]$", Holds::Every},
    {"Comparator", "mode", "4", Holds::Any},
    {"VoltageRef", "range", "32|24", Holds::Every},
    {"I2C", "mode", "[Mm]aster", Holds::Any},
    {"CAN[0-9]", "propagationTimeSegment", "^[0-9]+", Holds::Every},
    {"CAN[0-9]", "phaseBufferSegmentLength", "^[0-9]+", Holds::Every},
    {"CAN[0-9]", "phaseBufferSegment2Length", "^[0-9]+", Holds::Every},
    {"CAN[0-9]", "baudRatePrescaler", "[(][0-9]+", Holds::Every},
    {"CAN[0-9]", "multiplyFcy", "Fcy", Holds::Every},
    {"A2D1[02]bit", "clockSource", "RC", Holds::Last},
};

bool Matches(const char* pattern, const std::string& name) { return std::regex_match(name, std::regex(pattern)); }

// The settings of the instance that a control Name stands for: the one of
// that name, or every one that fits "{n}" with a number.
std::vector<UserControl*> SettingsFor(const FeatureInstance& instance, const std::string& name) {
  std::vector<UserControl*> out;
  const std::size_t at = name.find("{n}");
  if (at == std::string::npos) {
    if (UserControl* setting = instance.FindUserControl(name)) out.push_back(setting);
    return out;
  }
  const std::regex pattern(name.substr(0, at) + "[0-9]+" + name.substr(at + 3));
  for (UserControl* setting : instance.GetUserControls())
    if (std::regex_match(setting->GetName(), pattern)) out.push_back(setting);
  return out;
}

std::string KindProblem(UserControl* setting, char kind) {
  auto* choice = dynamic_cast<UserControlEnumeration*>(setting);
  switch (kind) {
    case 'K':
      if (setting->GetType() != UserControl::TypeCheckBox || !choice) return "is no check box setting";
      if (!choice->FindValue("enable") || !choice->FindValue("disable")) return "lacks enable or disable";
      break;
    case 'C':
      if (setting->GetType() != UserControl::TypeComboBox || !choice) return "is no list setting";
      if (!choice->CurrentValue()) return "has no current value";
      break;
    case 'E':
      if (setting->GetType() != UserControl::TypeEdit || !setting->IsEditable()) return "is no editable edit";
      break;
    case 'R':
      if (setting->GetType() != UserControl::TypeEdit) return "is no edit";
      break;
  }
  if (!setting->IsEnabled() || !setting->IsVisible()) return "is disabled or hidden";
  return "";
}

class BundledDialogSettings : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    DeleteRepository();
    TXMLContainer container;
    loaded_ = container.LoadDevice(GetOrCreateRepository(), GetParam());
    container.Close();
    if (loaded_) InstallBuiltIns();
  }
  void TearDown() override { DeleteRepository(); }
  DeviceFamily Family() const { return GetDeviceFamily(GetParam()); }
  std::vector<FeatureInstance*> Peripherals() const {
    std::vector<FeatureInstance*> out;
    for (FeatureInstance* instance : GetRepository()->GetFeatureInstances()->GetInstances())
      if (instance->GetName().rfind("<PX>", 0) != 0) out.push_back(instance);
    return out;
  }
  BundledInstallFolder install_;
  RecordingMessageSink sink_;
  bool loaded_ = false;
};

TEST_P(BundledDialogSettings, EveryControlOfEveryDialogFindsItsSetting) {
  ASSERT_TRUE(loaded_);
  for (FeatureInstance* instance : Peripherals()) {
    const std::string& name = instance->GetName();
    std::vector<const Dialog*> rows;
    for (const Dialog& d : Dialogs())
      if ((d.family == DeviceFamily::None || d.family == Family()) && Matches(d.instances, name)) rows.push_back(&d);
    ASSERT_EQ(rows.size(), 1u) << name << ": no dialog, or several, look it up";
    for (const Control& control : rows[0]->controls) {
      const std::vector<UserControl*> settings = SettingsFor(*instance, control.name);
      bool unbound = false;
      for (const Unbound& u : kUnbound)
        unbound = unbound || (u.family == Family() && control.name == u.setting &&
                              Matches(u.instances, name));
      const std::string where = name + " (" + rows[0]->form + ") " + control.name;
      if (unbound) {
        EXPECT_TRUE(settings.empty()) << where << " is listed as unbound but has a setting";
        continue;
      }
      EXPECT_FALSE(settings.empty()) << where << ": no setting";
      for (UserControl* setting : settings) {
        const std::string problem = KindProblem(setting, control.kind);
        EXPECT_EQ(problem, "") << where << ": " << setting->GetName() << " " << problem;
      }
    }
  }
  for (const MessageRecord& m : sink_.Messages()) ADD_FAILURE() << m.caption << ": " << m.text;
}

TEST_P(BundledDialogSettings, DisplayTextsAreWhatTheHandlersParse) {
  ASSERT_TRUE(loaded_);
  for (FeatureInstance* instance : Peripherals())
    for (const TextRule& rule : kTextRules) {
      if (!Matches(rule.instances, instance->GetName())) continue;
      const std::regex pattern(rule.pattern);
      for (UserControl* setting : SettingsFor(*instance, rule.setting)) {
        auto* choice = dynamic_cast<UserControlEnumeration*>(setting);
        ASSERT_NE(choice, nullptr) << instance->GetName() << "." << setting->GetName();
        const std::string where = instance->GetName() + "." + setting->GetName();
        bool any = false;
        bool last = false;
        for (UserAction* value : choice->GetOptions()) {
          last = std::regex_search(value->GetText(), pattern);
          any = any || last;
          if (rule.holds == Holds::Every) {
            EXPECT_TRUE(last) << where << ": \"" << value->GetText() << "\" does not hold " << rule.pattern;
          }
        }
        EXPECT_TRUE(any) << where << ": no value holds " << rule.pattern;
        if (rule.holds == Holds::Last) {
          EXPECT_TRUE(last) << where << ": the last value does not hold " << rule.pattern;
        }
      }
    }
}

// The dialogs that make a page per pin (ports, change notification, capture
// and compare channels) find every setting of every page they make: a page
// for each pin the package brings out, numbered 0 to last.
struct PinPages {
  const char* instances;
  const char* pin;  // the pin function before the number; "R" + the port letter for ports
  int last;
  std::vector<const char*> settings;  // "{n}" is the page's number
};

const std::vector<PinPages> kPinPages = {
    {"IOPort[A-HJK]", "R", 15, {"dataDirection{n}", "initialValue{n}"}},
    {"CN1", "CN", 21, {"changeNotificationCN{n}", "CNPullupCN{n}"}},
    {"IC1", "IC", 15,
     {"timerSelection{n}", "captureMode{n}", "captureEvent{n}", "operateDuringIdle{n}", "interruptEnable{n}",
      "interruptPriority{n}"}},
    {"OC1", "OC", 15,
     {"timerSelection{n}", "compareMode{n}", "operateDuringIdle{n}", "setOCxR{n}", "setOCxRS{n}", "interruptEnable{n}",
      "interruptPriority{n}"}},
};

TEST_P(BundledDialogSettings, EveryPinPageFindsItsSettings) {
  ASSERT_TRUE(loaded_);
  for (FeatureInstance* instance : Peripherals())
    for (const PinPages& pages : kPinPages) {
      if (!Matches(pages.instances, instance->GetName())) continue;
      const std::string prefix = pages.pin + (std::string(pages.pin) == "R" ? instance->GetInstanceText() : "");
      for (int n = 0; n <= pages.last; ++n) {
        if (!GetRepository()->FindPin(prefix + std::to_string(n))) continue;
        for (std::string setting : pages.settings) {
          setting.replace(setting.find("{n}"), 3, std::to_string(n));
          EXPECT_NE(instance->FindUserControl(setting), nullptr)
              << instance->GetName() << ": the page of " << prefix << n << " has no setting " << setting;
        }
      }
    }
}

// The DSP family's A/D dialogs make one row per input setting, so the inputs
// a package does not bring out have none: the rows are exactly the package's
// analog pins. (The 8-bit family configures its inputs in groups, by a list.)
TEST_P(BundledDialogSettings, AToDRowsAreTheAnalogInputsOfThePackage) {
  ASSERT_TRUE(loaded_);
  if (Family() != DeviceFamily::Dsp) return;
  for (FeatureInstance* instance : Peripherals()) {
    if (!instance->FindUserControl("applyButton")) continue;
    for (int n = 0; n < 16; ++n) {
      const std::string pin = "AN" + std::to_string(n);
      const bool broughtOut = GetRepository()->FindPin(pin) != nullptr;
      for (const char* row : {"InputConfigured", "InputScanned"})
        EXPECT_EQ(instance->FindUserControl(std::to_string(n) + row) != nullptr, broughtOut)
            << instance->GetName() << " " << n << row << " against the pin " << pin;
    }
  }
}

// What an edit starts with is what its rule accepts when typed back, and a
// reset returns to it: the defaults the installers set are the settings'.
TEST_P(BundledDialogSettings, EveryEditStartsWithAndResetsToAUsableText) {
  ASSERT_TRUE(loaded_);
  for (FeatureInstance* instance : Peripherals()) {
    for (UserControl* setting : instance->GetUserControls()) {
      auto* edit = dynamic_cast<UserControlEdit*>(setting);
      if (!edit || !edit->GetAction() || !edit->GetAction()->GetTextRule()) continue;
      const std::string where = instance->GetName() + "." + edit->GetName() + " \"" + edit->GetText() + "\"";
      EXPECT_EQ(edit->GetText(), edit->GetDefaultText()) << where;
      EXPECT_EQ(edit->Refusal(edit->GetText()).value_or(""), "") << where;
    }
    const std::vector<std::pair<UserControlEdit*, AnsiString>> before = [&] {
      std::vector<std::pair<UserControlEdit*, AnsiString>> texts;
      for (UserControl* setting : instance->GetUserControls())
        if (auto* edit = dynamic_cast<UserControlEdit*>(setting)) texts.emplace_back(edit, edit->GetText());
      return texts;
    }();
    instance->Reset();
    for (const auto& [edit, text] : before)
      EXPECT_EQ(edit->GetText(), text) << instance->GetName() << "." << edit->GetName() << " after a reset";
  }
  for (const MessageRecord& m : sink_.Messages()) ADD_FAILURE() << m.caption << ": " << m.text;
}

INSTANTIATE_TEST_SUITE_P(Devices, BundledDialogSettings, ::testing::ValuesIn(kBundledDevices));

}  // namespace
