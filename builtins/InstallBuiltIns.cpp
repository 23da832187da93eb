#include "builtins/InstallBuiltIns.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "builtins/BaudRate.h"
#include "builtins/BuiltInFeatures.h"
#include "builtins/CalculatorSupport.h"
#include "builtins/CompareCalculators.h"
#include "builtins/Dependencies.h"
#include "builtins/DspFamily.h"
#include "builtins/MotorPwm.h"
#include "builtins/OscillatorClock.h"
#include "builtins/SimpleCalculators.h"
#include "builtins/TextNumbers.h"
#include "builtins/TextRules.h"
#include "builtins/TimerPeriod.h"
#include "model/Constraints.h"
#include "model/Feature.h"
#include "model/FeatureInstance.h"
#include "model/MessageBoxes.h"
#include "model/Repository.h"

namespace {

Feature* FindFeature(const char* name) {
  Repository* repository = GetRepository();
  return repository ? repository->FindFeature(name) : nullptr;
}

UserControlEdit* FindEdit(Feature* feature, const AnsiString& name) {
  UserControl* setting = feature ? feature->FindUserControl(name) : nullptr;
  return setting && setting->GetType() == UserControl::TypeEdit ? dynamic_cast<UserControlEdit*>(setting) : nullptr;
}

// Adds a claim of the bit field, with a copy of the calculator, to the
// action of the feature's edit setting; false when there is no such setting.
bool ClaimOnAction(Feature* feature, const AnsiString& settingName, const AnsiString& field,
                   const RegisterConfigSource& source) {
  UserControlEdit* edit = FindEdit(feature, settingName);
  if (!edit || !edit->GetAction()) return false;
  edit->GetAction()->GetConstraints().Add(MakeRegisterClaim(field, source));
  return true;
}

// The current value of the feature's setting, to which a dependency is
// added; null when the feature is missing (silently) or the setting is
// (with the message).
UserAction* DependencyTarget(const char* featureName, const char* settingName, const char* missing) {
  Feature* feature = FindFeature(featureName);
  if (!feature) return nullptr;
  UserControl* setting = feature->FindUserControl(settingName);
  UserAction* value = setting ? setting->CurrentValue() : nullptr;
  if (!value) showErrorBox(missing, "Error");
  return value;
}

// An edit setting that an installer adds to one instance: unlike the clones
// of a feature's settings, it owns its value and the value's constraints.
class InstanceEdit : public UserControlEdit {
 public:
  using UserControlEdit::UserControlEdit;
  // The copy (for the same instance of a copied device) owns a copy of the
  // value with its claims, in the same order.
  UserControl* Clone(ObjectPool* = nullptr) const override {
    auto* copy = new InstanceEdit(GetName(), GetGroupName(), GetType());
    copy->SetCaption(GetCaption());
    copy->SetEditable(IsEditable());
    copy->SetEnabled(IsEnabled());
    copy->SetVisible(IsVisible());
    copy->SetFeatureInstance(GetFeatureInstance());
    if (UserAction* action = GetAction()) {
      auto* value = new UserAction(action->GetName());
      value->SetText(action->GetText());
      value->SetTextRule(action->GetSharedTextRule());
      std::vector<FeatureConstraint*> claims;
      for (FeatureConstraint* constraint : action->GetConstraints()) {
        auto* claim = static_cast<ClaimRegister*>(constraint);
        claims.push_back(MakeRegisterClaim(claim->GetNameSource()->GetName(), *claim->GetValueSource()));
        claims.back()->SetApplyAlways(claim->IsApplyAlways());
      }
      for (auto claim = claims.rbegin(); claim != claims.rend(); ++claim) value->GetConstraints().Add(*claim);
      copy->SetAction(value);
    }
    // The first text set becomes the default, as it did here.
    copy->SetText(GetDefaultText());
    copy->SetText(GetText());
    return copy;
  }
  ~InstanceEdit() override {
    UserAction* action = GetAction();
    if (!action) return;
    RemoveAll();
    for (FeatureConstraint* constraint : action->GetConstraints()) delete constraint;
    delete action;
  }
};

// The period setting of a timer-like instance with its claims, at a period
// its clock can count (0.02 ms unless given).
void InstallPeriodSetting(const AnsiString& instanceName,
                          const std::vector<std::pair<AnsiString, const RegisterConfigSource*>>& claims,
                          const char* period = "0.02") {
  Repository* repository = GetRepository();
  FeatureInstance* instance = repository ? repository->FindFeatureInstance(instanceName) : nullptr;
  if (!instance || instance->FindUserControl("timerPeriod")) return;
  auto* setting = new InstanceEdit("timerPeriod", "none", UserControl::TypeEdit);
  auto* value = new UserAction("timerPeriod");
  static const auto rule = std::make_shared<const NumberRule>("Timer Period", AcceptedNumbers{-HUGE_VAL, HUGE_VAL});
  value->SetTextRule(rule);
  for (const auto& [field, source] : claims) value->GetConstraints().Add(MakeRegisterClaim(field, *source));
  setting->SetAction(value);
  setting->SetText(period);
  setting->SetFeatureInstance(instance);
  instance->GetUserControls().Add(setting);
}

AnsiString TimerText(const AnsiString& instanceName) {
  FeatureInstance* instance = GetRepository() ? GetRepository()->FindFeatureInstance(instanceName) : nullptr;
  const AnsiString text = instance ? instance->GetInstanceText() : AnsiString();
  return text.empty() ? AnsiString("1") : text;
}

// Makes a text the default of the feature's edit setting and of every
// instance's copy, so that a reset returns to it.
void SetDefaultEverywhere(Feature* feature, const AnsiString& settingName, const AnsiString& text) {
  if (UserControlEdit* edit = FindEdit(feature, settingName)) edit->SetDefaultText(text);
  Repository* repository = GetRepository();
  FeatureInstances* instances = repository ? repository->GetFeatureInstances() : nullptr;
  if (!instances) return;
  for (std::uint32_t i = 0; i < instances->GetInstances().Size(); ++i) {
    FeatureInstance* instance = instances->GetInstances()[i];
    if (instance->GetFeature() != feature) continue;
    UserControl* setting = instance->FindUserControl(settingName);
    if (setting && setting->GetType() == UserControl::TypeEdit)
      if (auto* edit = dynamic_cast<UserControlEdit*>(setting)) edit->SetDefaultText(text);
  }
}

}  // namespace

void InstallRtcPeriodCalculator(const AnsiString& instanceName) {
  const FrequencyFromPeriodCSM rtc(16);
  // The 32 kHz crystal counts less than once in 0.02 ms: a second, 32000
  // counts, is a period its 16-bit register holds.
  InstallPeriodSetting(instanceName, {{"i" + TimerText(instanceName) + "_PR", &rtc}}, "1000");
}

void InstallTimerPeriodCalculator(const AnsiString& instanceName) {
  // The 8-bit timers of the 8-bit family have an 8-bit period register.
  const bool eightBit = !IsDspFamily() && instanceName.compare(0, 4, "8bit") == 0;
  const Timer16FrequencyFromPeriodCSM timer(eightBit ? 8 : 16);
  const AnsiString field =
      instanceName.find("QEI") != AnsiString::npos ? AnsiString("i1_MAXCNT") : "i" + TimerText(instanceName) + "_PR";
  InstallPeriodSetting(instanceName, {{field, &timer}});
}

void InstallTimer32PeriodCalculator(const AnsiString& instanceName, int n) {
  const ShiftAndMaskCSM low(new Timer32FrequencyFromPeriodCSM, 0, 0xFFFF);
  const ShiftAndMaskCSM high(new Timer32FrequencyFromPeriodCSM, 16, 0xFFFF);
  InstallPeriodSetting(instanceName, {{"i" + IntToAnsiString(n) + "_PR", &low},
                                      {"i" + IntToAnsiString(n + 1) + "_PR", &high}});
}

void InstallUartCalculator() {
  ClaimOnAction(FindFeature("UART"), "baudRate", "i%instance%_U%instance%BRG", BaudRateCSM(IsDspFamily() ? 16 : 8));
}

void InstallUsartCalculator() {
  ClaimOnAction(FindFeature("USART"), "baudRate", "i%instance%_U%instance%BRG", BaudRateCSM(8));
}

void InstallI2CCalculators() {
  Feature* feature = FindFeature("I2C");
  if (!feature) return;
  ClaimOnAction(feature, "baudRate", "i%instance%_I2CBRG", BaudRateCSM(8));
  if (!ClaimOnAction(feature, "nodeAddr", "i1_I2CADD", AddressCSM(IsDspFamily() ? 10 : 8))) return;
  // The address is typed by the user: editable, shown and enabled in the
  // feature and in every instance.
  auto unlock = [](UserControl* setting) {
    setting->SetEditable(true);
    setting->SetVisible(true);
    setting->SetEnabled(true);
  };
  unlock(feature->FindUserControl("nodeAddr"));
  FeatureInstances* instances = GetRepository()->GetFeatureInstances();
  for (std::uint32_t i = 0; instances && i < instances->GetInstances().Size(); ++i)
    if (instances->GetInstances()[i]->GetFeature() == feature)
      if (UserControl* setting = instances->GetInstances()[i]->FindUserControl("nodeAddr")) unlock(setting);
  SetDefaultEverywhere(feature, "nodeAddr", "0");
}

void InstallSpiDependency() {
  if (UserAction* value = DependencyTarget("SPI", "baudRate", "baudRate not found in SPI object"))
    value->GetConstraints().Add(new CalcSPIDependancy);
}

void InstallA2D12BitDependency() {
  if (UserAction* value = DependencyTarget("A2D12bit", "applyButton", "applyButton not found in A2D12Bit object"))
    value->GetConstraints().Add(new CalcA2D12BitDependancy);
}

void InstallA2D10BitDependency() {
  if (UserAction* value = DependencyTarget("A2D10bit", "applyButton", "applyButton not found in A2D10Bit object"))
    value->GetConstraints().Add(new CalcA2D12BitDependancy);
}

void InstallDciCalculator() {
  Feature* feature = FindFeature("DCI");
  if (!feature) return;
  auto* clockSource = dynamic_cast<UserControlEnumeration*>(feature->FindUserControl("clockSource"));
  if (!clockSource) {
    showErrorBox("clockSource not found in DCI feature instance", "Error");
    return;
  }
  if (UserAction* internal = clockSource->FindValue("internal"))
    internal->GetConstraints().Add(MakeRegisterClaim("i1_BCG", CalcClockGeneratorCSM()));
}

void InstallPwmCalculators() {
  Feature* feature = FindFeature("PWM");
  if (!feature) return;
  ClaimOnAction(feature, "specialEventTriggerPoint", "i%instance%_SEVTCMP", PWMSETriggerPointCSM());
  ClaimOnAction(feature, "motorPwmDesiredPeriod", "i%instance%_PTPER", PWMDesiredPeriodCSM());
  ClaimOnAction(feature, "desiredDeadTimeA", "i%instance%_DTA", PWMDeadTimeCSM("deadTimeAPrescale", "deadTimeAError"));
  ClaimOnAction(feature, "desiredDeadTimeB", "i%instance%_DTB", PWMDeadTimeCSM("deadTimeBPrescale", "deadTimeBError"));
  for (int i = 1; i <= 4; ++i) {
    const AnsiString n = IntToAnsiString(i);
    ClaimOnAction(feature, "motorPwm" + n + "DesiredDuty", "i%instance%_PDC_" + n,
                  PWMDesiredDutyCSM("motorPwm" + n + "DutyError"));
  }
  // A period of 0 is shorter than one count of any clock: the time base
  // starts at 0.05 ms (20 kHz), some hundreds of counts at the clocks the
  // oscillators start with.
  SetDefaultEverywhere(feature, "motorPwmDesiredPeriod", "0.05");
}

void InstallOutputCompareCalculators() {
  Feature* feature = FindFeature("OC");
  if (!feature) return;
  for (int k = 0; k <= 8; ++k) {
    const AnsiString n = IntToAnsiString(k);
    const struct {
      AnsiString setting, field, missing;
      const RegisterConfigSource& source;
    } rows[] = {
        {"setOCxR" + n, "i%instance%_OCR_" + n, "OCxR setting control not found in OC1 feature instance", OCxRCSM()},
        {"setOCxRS" + n, "i%instance%_OCRS_" + n, "OCxRS setting control not found in OC1 feature instance",
         OCxRSCSM()},
    };
    for (const auto& row : rows) {
      // The edit texts are not shared with the instances: each gets its own.
      if (ClaimOnAction(feature, row.setting, row.field, row.source))
        SetDefaultEverywhere(feature, row.setting, "0000");
      else
        showErrorBox(row.missing, "Error");
    }
  }
}

namespace {

// The CAN feature's identifier setting, or null after the message that it
// is missing or not an edit setting.
UserControl* CanIdentifierSetting(Feature* feature, const AnsiString& name) {
  UserControl* setting = feature ? feature->FindUserControl(name) : nullptr;
  if (!setting) showErrorBox(name + " not found in CAN object", "Error");
  else if (setting->GetType() != UserControl::TypeEdit) showErrorBox(name + " is not an edit control.", "Error");
  else return setting;
  return nullptr;
}

struct HexField {
  const char* prefix;  // of the bit field, before the buffer, filter or mask number
  std::uint32_t shift;
  std::uint32_t mask;
};

// The claims of one identifier setting; a missing setting is reported once.
void AddCanIdentifier(Feature* feature, const AnsiString& setting, const AnsiString& number,
                      const std::vector<HexField>& fields) {
  if (!CanIdentifierSetting(feature, setting)) return;
  for (const HexField& f : fields) AddCanHexClaim(feature, setting, f.prefix + number, f.shift, f.mask);
}

}  // namespace

void AddCanHexClaim(Feature* feature, const AnsiString& settingName, const AnsiString& bitFieldName,
                    std::uint32_t shift, std::uint32_t mask) {
  UserControl* setting = CanIdentifierSetting(feature, settingName);
  if (UserAction* value = setting ? setting->CurrentValue() : nullptr)
    value->GetConstraints().Add(MakeRegisterClaim(bitFieldName, HexToIntCSM(shift, mask)));
}

void InstallCanCalculators() {
  Feature* feature = FindFeature("CAN");
  if (!feature) return;
  if (UserAction* value = DependencyTarget("CAN", "baud", "baud not found in CAN object"))
    value->GetConstraints().Add(new CalcCANDependancy);

  for (int i = 0; i <= 2; ++i) {
    const AnsiString n = IntToAnsiString(i);
    AddCanIdentifier(feature, "TXSID" + n, n,
                     {{"i%instance%_SID10_06_TX", 6, 0x1F}, {"i%instance%_SID05_00_TX", 0, 0x3F}});
    AddCanIdentifier(feature, "TXEID" + n, n,
                     {{"i%instance%_EID17_16_TX", 16, 0x3},
                      {"i%instance%_EID15_14_TX", 14, 0x3},
                      {"i%instance%_EID13_06_TX", 6, 0xFF},
                      {"i%instance%_EID05_00_TX", 0, 0x3F}});
  }
  for (int j = 0; j <= 5; ++j) {
    const AnsiString n = IntToAnsiString(j);
    AddCanIdentifier(feature, "sid" + n, n, {{"i%instance%_SID10_00_RX_F", 0, 0x7FF}});
    AddCanIdentifier(feature, "eid" + n, n,
                     {{"i%instance%_EID17_16_RX_F", 16, 0x3},
                      {"i%instance%_EID15_06_RX_F", 6, 0x3FF},
                      {"i%instance%_EID05_00_RX_F", 0, 0x3F}});
  }
  for (int m = 0; m <= 1; ++m) {
    const AnsiString n = IntToAnsiString(m);
    AddCanIdentifier(feature, "sidMask" + n, n, {{"i%instance%_SID10_00_RX_M", 0, 0x7FF}});
    AddCanIdentifier(feature, "eidMask" + n, n,
                     {{"i%instance%_EID17_16_RX_M", 16, 0x3},
                      {"i%instance%_EID15_06_RX_M", 6, 0x3FF},
                      {"i%instance%_EID05_00_RX_M", 0, 0x3F}});
  }
}

void InstallCcpTimeBase(const AnsiString& featureName) {
  Repository* repository = GetRepository();
  Feature* feature = repository ? repository->FindFeature(featureName) : nullptr;
  if (!feature) return;
  auto* timeBase = dynamic_cast<UserControlEnumeration*>(feature->FindUserControl("timeBase"));
  if (!timeBase) {
    showErrorBox("timeBase setting control not found in CCP feature instance", "Error");
    return;
  }
  for (UserAction* value : timeBase->GetOptions()) {
    std::optional<int> timer = TrailingNumber(value->GetName());
    if (!timer)
      showErrorBox("timeBase value '" + value->GetName() + "' of " + featureName +
                       " ends in no timer number; Timer 1 is used.",
                   "Error");
    const bool timer3 = timer && (*timer == 3 || *timer == 4);
    value->GetConstraints().Add(MakeRegisterClaim("i3_T3CCP1", CCPRegisterCSM("i3_T3CCP1", "i3_T3CCP2", timer3)));
    value->GetConstraints().Add(
        MakeRegisterClaim("i3_T3CCP2", CCPRegisterCSM_field2("i3_T3CCP1", "i3_T3CCP2", timer3)));
  }
}

void InstallCcpPwmDuty(const AnsiString& featureName) {
  Repository* repository = GetRepository();
  Feature* feature = repository ? repository->FindFeature(featureName) : nullptr;
  ClaimOnAction(feature, "desiredDuty", "i%instance%_CCPR%instance%L",
                ShiftAndMaskCSM(new CCPPWMDesiredDutyCSM, 2, 0xFF));
  ClaimOnAction(feature, "desiredDuty", "i%instance%_DC%instance%B10", ShiftAndMaskCSM(new CCPPWMDesiredDutyCSM, 0, 3));
}

void InstallCcpCompareValue(const AnsiString& featureName) {
  Repository* repository = GetRepository();
  Feature* feature = repository ? repository->FindFeature(featureName) : nullptr;
  ClaimOnAction(feature, "compareValue", "i%instance%_CCPR%instance%H",
                ShiftAndMaskCSM(new CCPOCCompareValueCSM, 8, 0xFF));
  ClaimOnAction(feature, "compareValue", "i%instance%_CCPR%instance%L",
                ShiftAndMaskCSM(new CCPOCCompareValueCSM, 0, 0xFF));
}

void InstallCcpCalculators() {
  for (const char* name : {"CCPIC", "CCPOC", "CCPPWM"}) InstallCcpTimeBase(name);
  InstallCcpPwmDuty("CCPPWM");
  InstallCcpCompareValue("CCPOC");
}

void InstallRateDefaults() {
  // A rate of 0 (what the loader gives an edit its document leaves empty)
  // reaches nothing and is refused when typed: such a rate starts at a
  // usual one, in the unit the feature starts with.
  const struct {
    const char* feature;
    const char* setting;
    const char* inBps;
    const char* inKbps;  // also the text of a setting without units
  } rates[] = {
      {"UART", "baudRate", "9600", "9.6"},
      {"USART", "baudRate", "9600", "9.6"},
      {"I2C", "baudRate", "100000", "100"},
      {"DCI", "clockRate", "256", "256"},  // kHz
  };
  for (const auto& rate : rates) {
    Feature* feature = FindFeature(rate.feature);
    UserControlEdit* edit = FindEdit(feature, rate.setting);
    if (!edit || TryStrToFloat(edit->GetText()).value_or(0.0) > 0.0) continue;
    UserControl* units = feature->FindUserControl("baudRateUnits");
    const bool bps = units && units->CurrentValue() && SameText(pxcalc::CurrentText(units), "bps");
    SetDefaultEverywhere(feature, rate.setting, bps ? rate.inBps : rate.inKbps);
  }
}

void InstallOscillatorDefaults() {
  // An oscillator never applied counts with the frequency its dialog shows:
  // its settings hold that clock and its Fcy from the start, so that the
  // setup report, a save and the code all state the clock in effect.
  Repository* repository = GetRepository();
  FeatureInstance* oscillator = repository ? repository->FindFeatureInstance("Oscillator") : nullptr;
  const std::optional<UnusedClock> unused = oscillator ? UnusedOscillatorClock(*oscillator) : std::nullopt;
  if (!unused) return;
  Feature* feature = oscillator->GetFeature();
  // A source that is not primary names its own frequency; the typed one
  // stays as the document gives it.
  if (IsPrimarySource(unused->texts.clockSource)) SetDefaultEverywhere(feature, "clockFreq", unused->texts.clockFreq);
  SetDefaultEverywhere(feature, "fcy", unused->fcy);
}

void InstallBuiltIns() {
  Repository* repository = GetRepository();
  if (!repository) return;
  // Installing changes no user setting: the texts it writes are defaults.
  const bool modified = repository->IsModified();

  SetDspFamilyOf(*repository);
  InstallSystemFeature();
  InstallInterruptFeature();

  InstallRtcPeriodCalculator("RTC");
  for (const char* name : {"8bitZeroTimer0", "8bitZeroCounter0", "8bitTimer2", "8bitTimer4"})
    InstallTimerPeriodCalculator(name);
  for (const char* name : {"16bitZeroTimer0", "16bitZeroCounter0", "16bitAsyncCounter1", "16bitSyncCounter1",
                           "16bitAsyncCounter3", "16bitSyncCounter3", "16bitTimerQEI", "16bitTimer0", "16bitTimer1",
                           "16bitTimer2", "16bitTimer3", "16bitTimer4", "16bitTimer5", "16bitSyncCounter2",
                           "16bitSyncCounter4", "16bitSyncCounter5"})
    InstallTimerPeriodCalculator(name);
  InstallTimer32PeriodCalculator("32bitTimer2", 2);
  InstallTimer32PeriodCalculator("32bitTimer4", 4);
  InstallTimer32PeriodCalculator("32bitSyncCounter2", 2);
  InstallTimer32PeriodCalculator("32bitSyncCounter4", 4);

  InstallPwmCalculators();
  InstallSpiDependency();
  InstallUartCalculator();
  InstallUsartCalculator();
  InstallI2CCalculators();
  InstallA2D12BitDependency();
  InstallA2D10BitDependency();
  InstallOutputCompareCalculators();
  InstallDciCalculator();
  InstallCanCalculators();
  InstallCcpCalculators();
  InstallRateDefaults();
  InstallOscillatorDefaults();
  InstallTextRules();

  if (FeatureInstances* instances = repository->GetFeatureInstances())
    if (FeatureInstance* interrupts = instances->Find("<PX>_INTERRUPT_INSTANCE")) interrupts->Apply();
  repository->SetModified(modified);
}
