#include "builtins/TextRules.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "builtins/CalculatorSupport.h"
#include "builtins/Dependencies.h"
#include "builtins/DspFamily.h"
#include "builtins/InstructionClock.h"
#include "builtins/OscillatorClock.h"
#include "builtins/SimpleCalculators.h"
#include "model/Feature.h"
#include "model/RegisterInfo.h"
#include "model/Repository.h"
#include "platform/forms/Controls.h"

NumberRule::NumberRule(AnsiString field, AcceptedNumbers range) : field_(std::move(field)), range_(range) {}

std::optional<AnsiString> NumberRule::Refusal(const UserControlEdit&, const AnsiString& text) const {
  if (ParseAcceptedNumber(text, range_)) return std::nullopt;
  return UnusableNumberMessage(field_, text, range_);
}

bool NumberRule::Readable(const AnsiString& text) const { return ParseAcceptedNumber(text, range_).has_value(); }

std::optional<AnsiString> BaudRateRule::Refusal(const UserControlEdit& setting, const AnsiString& text) const {
  AnsiString unit;
  if (UserControl* units = pxcalc::FindSibling(&setting, "baudRateUnits")) {
    unit = pxcalc::CurrentText(units);
    if (auto* list = dynamic_cast<const TComboBox*>(units->GetControl()); list && list->ItemIndex() >= 0)
      unit = list->Text();
  }
  const AcceptedNumbers range{SameText(unit, "kbps") ? 0.001 : 1.0, HUGE_VAL};
  if (ParseAcceptedNumber(text, range)) return std::nullopt;
  return UnusableNumberMessage("Baud Rate", text, range);
}

UserControl* BaudRateRule::JudgedIn(const UserControlEdit& setting) const {
  return pxcalc::FindSibling(&setting, "baudRateUnits");
}

namespace {

// A saved rate is read as a number above 0, the least rate its unit and the
// clock allow being the calculation's, or as the "0" that a configuration
// saved before the rates had defaults holds for an untouched rate; a zero
// written any other way ("-00", " 00") is no text either kind of save writes.
bool ReadableRate(const AnsiString& text) {
  return text == "0" || ParseAcceptedNumber(text, {0.0, HUGE_VAL, true}).has_value();
}

}  // namespace

bool BaudRateRule::Readable(const AnsiString& text) const { return ReadableRate(text); }

ClockFrequencyRule::ClockFrequencyRule(std::vector<AnsiString> sourceFrequencies)
    : sourceFrequencies_(std::move(sourceFrequencies)) {}

std::optional<AnsiString> ClockFrequencyRule::Refusal(const UserControlEdit&, const AnsiString& text) const {
  if (Readable(text)) return std::nullopt;
  return UnusableNumberMessage(kClockFrequencyField, text, {0.0, kMaxClockFrequency});
}

bool ClockFrequencyRule::Readable(const AnsiString& text) const {
  return ParseAcceptedNumber(text, {0.0, kMaxClockFrequency}) ||
         std::find(sourceFrequencies_.begin(), sourceFrequencies_.end(), text) != sourceFrequencies_.end();
}

namespace {

// The frequencies the oscillator's sources that are not primary name, as
// they put them into the frequency field.
std::vector<AnsiString> SourceFrequencies(Feature* oscillator) {
  std::vector<AnsiString> frequencies;
  auto* sources = oscillator ? dynamic_cast<UserControlEnumeration*>(oscillator->FindUserControl("clockSource"))
                             : nullptr;
  if (!sources) return frequencies;
  for (const UserAction* source : sources->GetOptions()) {
    if (IsPrimarySource(source->GetText())) continue;
    AnsiString number;
    double unit = kMHzFactor;
    ParseFrequencyText(source->GetText(), number, unit);
    frequencies.push_back(number);
  }
  return frequencies;
}

// The largest value of the loaded device's bit field; the fallback when the
// device has no such field.
double FieldMax(const char* name, double fallback) {
  const BitField* field = GetRepository() ? GetRepository()->FindBitField(name) : nullptr;
  return field ? pxcalc::ClampToBits(~0ull, field->GetHighestBit() - field->GetLowestBit() + 1) : fallback;
}

}  // namespace

std::optional<AnsiString> DciClockRateRule::Refusal(const UserControlEdit&, const AnsiString& text) const {
  // The divider is trunc(1 / x - 1) with x = 0.002 x Tcy x rate (Tcy in
  // usec): the rates above 500 / (Tcy x (most + 2)) up to 500 / Tcy.
  const double tcy = GetTcy();
  const double most = FieldMax("i1_BCG", 0xFFFFFFFFu);
  if (const std::optional<double> rate = ParseAcceptedNumber(text, {0.0, HUGE_VAL, true})) {
    // A rate above the fastest gives a quotient between -1 and 0, which the
    // generator truncates to the fastest divider: refused as well.
    const std::optional<double> quotient = ClockGeneratorQuotient(*rate);
    if (quotient && *quotient >= 0.0 && pxcalc::TruncCount(*quotient) <= most) return std::nullopt;
  }
  return UnusableNumberMessage("Clock Rate", text, {500.0 / (tcy * (most + 2.0)), 500.0 / tcy, true});
}

bool DciClockRateRule::Readable(const AnsiString& text) const { return ReadableRate(text); }

HexRule::HexRule(AnsiString field, std::uint32_t bits, bool prefixAllowed)
    : field_(std::move(field)), bits_(bits), prefixAllowed_(prefixAllowed) {}

std::optional<std::uint64_t> HexRule::Value(const AnsiString& text) const {
  std::string_view digits = text;
  if (prefixAllowed_ && digits.size() >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
    digits.remove_prefix(2);
  const std::uint64_t cap = std::uint64_t{1} << bits_;
  std::uint64_t value = 0;
  for (char c : digits) {
    const int digit = HexDigitValue(c);
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<std::uint64_t>(digit);
    if (value > cap) value = cap;  // beyond the field whatever follows
  }
  return value;
}

std::optional<AnsiString> HexRule::Refusal(const UserControlEdit&, const AnsiString& text) const {
  const std::optional<std::uint64_t> value = Value(text);
  if (value && *value < (std::uint64_t{1} << bits_)) return std::nullopt;
  const AnsiString highest = Format("%llX", static_cast<unsigned long long>((std::uint64_t{1} << bits_) - 1));
  return field_ + ": " + QuotedInput(text) + " cannot be used.\nEnter hexadecimal digits of a value from 0 to " +
         highest + ".";
}

bool HexRule::Readable(const AnsiString& text) const {
  const std::optional<std::uint64_t> value = Value(text);
  return value && *value < (std::uint64_t{1} << bits_);
}

namespace {

void SetRule(Feature* feature, const AnsiString& settingName, std::shared_ptr<const TextRule> rule) {
  UserControl* setting = feature ? feature->FindUserControl(settingName) : nullptr;
  if (!setting || setting->GetType() != UserControl::TypeEdit) return;
  if (UserAction* value = setting->CurrentValue()) value->SetTextRule(std::move(rule));
}

constexpr AcceptedNumbers kAny{-HUGE_VAL, HUGE_VAL};
constexpr AcceptedNumbers kNotNegative{0.0, HUGE_VAL};

std::shared_ptr<const TextRule> Number(const char* field, AcceptedNumbers range = kAny) {
  return std::make_shared<NumberRule>(field, range);
}

}  // namespace

void InstallTextRules() {
  Repository* repository = GetRepository();
  if (!repository) return;
  auto feature = [&](const char* name) { return repository->FindFeature(name); };

  // The oscillator's dialog keeps its frequency within the field's range
  // and refuses what gives no clock itself; it shows Fcy as a number.
  SetRule(feature("Oscillator"), "clockFreq",
          std::make_shared<ClockFrequencyRule>(SourceFrequencies(feature("Oscillator"))));
  SetRule(feature("Oscillator"), "fcy", Number("Fcy (MHz)", kNotNegative));
  for (const char* name : {"UART", "USART", "I2C"})
    SetRule(feature(name), "baudRate", std::make_shared<BaudRateRule>());
  const double addressLimit = IsDspFamily() ? 1023.0 : 255.0;
  SetRule(feature("I2C"), "nodeAddr",
          std::make_shared<NumberRule>("Node Address", AcceptedNumbers{0.0, addressLimit, false, true}));
  for (const char* name : {"A2D10bit", "A2D12bit"})
    SetRule(feature(name), "samplePeriod", Number("Sample Period", kNotNegative));
  SetRule(feature("DCI"), "clockRate", std::make_shared<DciClockRateRule>());
  // 0 leaves the timer on its input clock; below that is no frequency.
  for (Feature* any : repository->GetFeatures())
    SetRule(any, "externalFrequency", Number("Ext. Source Frequency", kNotNegative));

  Feature* pwm = feature("PWM");
  SetRule(pwm, "motorPwmDesiredPeriod", Number("Desired Period"));
  SetRule(pwm, "desiredDeadTimeA", Number("Desired Dead Time A"));
  SetRule(pwm, "desiredDeadTimeB", Number("Desired Dead Time B"));
  SetRule(pwm, "specialEventTriggerPoint", Number("Trigger Count", {0.0, FieldMax("i1_SEVTCMP", 65535.0)}));
  // Percent of a period count of at most 7FFF: up to 200 the duty count
  // fits the 16-bit duty register.
  for (int n = 1; n <= 4; ++n)
    SetRule(pwm, "motorPwm" + IntToAnsiString(n) + "DesiredDuty", Number("Desired Duty", {0.0, 200.0}));

  Feature* compare = feature("OC");
  for (int n = 0; n <= 8; ++n) {
    const AnsiString k = IntToAnsiString(n);
    SetRule(compare, "setOCxR" + k, std::make_shared<HexRule>("OC" + k + "R", 16, true));
    SetRule(compare, "setOCxRS" + k, std::make_shared<HexRule>("OC" + k + "RS", 16, true));
  }
  SetRule(feature("CCPPWM"), "desiredDuty", Number("Desired Duty"));
  SetRule(feature("CCPOC"), "compareValue",
          std::make_shared<NumberRule>("Compare Value", AcceptedNumbers{0.0, 65535.0, false, true}));

  // The identifiers of CAN: standard ones of 11 bits, extended ones of 18.
  Feature* can = feature("CAN");
  const struct {
    const char* setting;
    const char* field;  // {n} stands for the buffer, filter or mask number
    int count;
    std::uint32_t bits;
  } identifiers[] = {
      {"TXSID", "Transmit Buffer {n} SID", 3, 11}, {"TXEID", "Transmit Buffer {n} EID", 3, 18},
      {"sid", "Filter {n} SID", 6, 11},            {"eid", "Filter {n} EID", 6, 18},
      {"sidMask", "Mask {n} SID", 2, 11},          {"eidMask", "Mask {n} EID", 2, 18},
  };
  for (const auto& id : identifiers) {
    for (int n = 0; n < id.count; ++n) {
      AnsiString field = id.field;
      field.replace(field.find("{n}"), 3, IntToAnsiString(n));
      SetRule(can, id.setting + IntToAnsiString(n), std::make_shared<HexRule>(field, id.bits));
    }
  }
}
