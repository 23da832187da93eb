#include "builtins/CompareCalculators.h"

#include <cmath>

#include "builtins/CalculatorSupport.h"
#include "builtins/InstructionClock.h"
#include "model/Feature.h"
#include "model/FeatureInstance.h"
#include "model/Repository.h"

namespace {

// The compare value of an output-compare setting, with "0x" put in front
// when missing; 0 after the message when the text is no hexadecimal number.
std::uint32_t CompareValue(UserControl* setting) {
  const AnsiString text = pxcalc::EditText(setting);
  const bool prefixed = text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  const AnsiString withPrefix = prefixed ? text : "0x" + text;
  std::optional<unsigned long long> v = TryHexToUInt(std::string_view(withPrefix).substr(2));
  if (!v || *v > 0xFFFFFFFFull) {
    pxcalc::Message("Couldn't convert value '" + withPrefix + "' to as a 16 bit hex value in " +
                        (setting ? setting->GetCaption() : AnsiString()) + ".",
                    "Error");
    return 0;
  }
  return static_cast<std::uint32_t>(*v) & 0xFFFFu;
}

void ShowInControl(UserControl* setting, const AnsiString& text) {
  if (auto* control = dynamic_cast<TEdit*>(setting ? setting->GetControl() : nullptr)) control->Text = text;
}

// The present value of a bit field: its register's value (the claimed bits
// over the power-on value) at the field's lowest bit; 0 for a missing field.
std::uint8_t PresentBit(const AnsiString& name) {
  Repository* repository = GetRepository();
  BitField* field = repository ? repository->FindBitField(name) : nullptr;
  if (!field || !field->GetRegister()) return 0;
  RegisterBits value(32);
  field->GetRegister()->GetInitValue(value);
  return value.Get(field->GetLowestBit());
}

// The low eight bits of a register's present value; 0 when it is missing.
std::uint32_t PresentLowByte(const AnsiString& registerName) {
  Repository* repository = GetRepository();
  RegisterResource* reg = repository ? repository->FindRegister(registerName) : nullptr;
  if (!reg) return 0;
  RegisterBits value(16);
  reg->GetInitValue(value);
  return value.GetField(0, 7);
}

}  // namespace

std::uint32_t OCxRCSM::GetValue(UserControl* setting) {
  const std::uint32_t value = CompareValue(setting);
  const AnsiString text = Format("%04x", value);
  if (UserControlEdit* edit = pxcalc::AsEdit(setting)) {
    // The rewritten text is the same value: it does not mark the
    // configuration modified.
    Repository* repository = GetRepository();
    const bool modified = repository && repository->IsModified();
    edit->SetText(text);
    if (repository) repository->SetModified(modified);
  }
  ShowInControl(setting, text);
  return value;
}

std::uint32_t OCxRSCSM::GetValue(UserControl* setting) {
  const std::uint32_t value = CompareValue(setting);
  ShowInControl(setting, pxcalc::EditText(setting));
  return value;
}

std::uint32_t CCPOCCompareValueCSM::GetValue(UserControl* setting) {
  UserControl* compare = pxcalc::FindSibling(setting, "compareValue");
  if (!compare) return 0;
  std::optional<long long> v = TryStrToInt64(pxcalc::EditText(compare));
  if (!v) return 0;
  if (*v < 0 || *v >= 65536) return 65535;
  return static_cast<std::uint32_t>(*v);
}

CcpPwmDuty CcpPwmDutyCount(UserControl* dutySetting) {
  CcpPwmDuty r;
  Repository* repository = GetRepository();
  Feature* feature = repository ? repository->FindFeature("CCPPWM") : nullptr;
  if (!feature) return r;

  // The time base that this instance selects; the feature's own setting
  // stands in when the instance has none.
  UserControl* timeBase = pxcalc::FindSibling(dutySetting, "timeBase");
  if (!timeBase) timeBase = feature->FindUserControl("timeBase");
  AnsiString timerNumber = "2";
  FeatureInstance* timer = nullptr;
  if (!timeBase) {
    pxcalc::Message("Can't find timebase control.", "Error");
  } else {
    if (pxcalc::CurrentText(timeBase).find('4') != AnsiString::npos) timerNumber = "4";
    timer = repository->FindFeatureInstance("8bitTimer" + timerNumber);
  }

  // A missing timer is told once for the timer and once more for its
  // prescale setting, which it then lacks as well.
  if (!timer) pxcalc::Message("Can't find prescale control.", "Error");
  UserControl* prescale = timer ? timer->FindUserControl("prescale") : nullptr;
  if (prescale) r.prescale = pxcalc::ReadScale(pxcalc::CurrentText(prescale));
  else pxcalc::Message("Can't find prescale control.", "Error");

  r.tcy = GetTcy();
  r.periodCount = PresentLowByte("PR" + timerNumber);
  if (r.periodCount == 0) r.periodCount = 1;

  AnsiString text = "1";
  if (UserControl* duty = pxcalc::FindSibling(dutySetting, "desiredDuty")) text = pxcalc::EditText(duty);
  else pxcalc::Message("Can't find desiredDuty control.", "Error");
  r.duty = 100.0;
  if (auto v = pxcalc::ParseFloat(text)) r.duty = *v;
  else pxcalc::Message("Unable to convert '" + text + "' to a floating point value in Timebase Desired Period field.", "Error");
  r.duty *= 0.01;

  if (r.prescale == 0.0) {
    pxcalc::Message("Prescale value is reported as a 0 multiplier.", "Error");
    r.prescale = 1.0;
  }
  r.tcy *= 0.000001;

  // Taken as the count it stands for before the bound is checked, so that a
  // product just below 1024 is capped instead of wrapping to 0.
  double x = pxcalc::SnapCount(r.periodCount * r.duty * 4.0);
  if (x >= 1024.0) {
    // The largest duty in percent that the 10-bit register holds.
    const double limit = 1024.0 / (r.periodCount * 4.0) * 100.0;
    pxcalc::Message("Calculated period too large for register, try < " + pxcalc::Fixed2(limit), "Error");
    x = 1023.0;
  }
  r.value = pxcalc::SaturateU32(std::trunc(x)) & 0x3FFu;
  return r;
}

std::uint32_t CCPPWMDesiredDutyCSM::GetValue(UserControl* setting) {
  if (!pxcalc::FindSibling(setting, "desiredDuty")) return 0;
  const CcpPwmDuty r = CcpPwmDutyCount(setting);
  const double actual = r.value / (r.periodCount * 4.0);
  pxcalc::ShowResult(setting, "dutyError", pxcalc::Fixed2(std::fabs(pxcalc::ErrorPercent(actual, r.duty, r.duty))));
  return r.value;
}

void CCPRegisterCSM::Calculate(UserControl* setting) {
  FeatureInstance* instance = setting ? setting->GetFeatureInstance() : nullptr;
  const int n = instance ? TryStrToInt(instance->GetInstanceText()).value_or(0) : 0;
  bitA_ = PresentBit(bitNameA_);
  bitB_ = PresentBit(bitNameB_);
  if (useTimer3_) {
    if (n == 1) {
      bitA_ = 1;
      bitB_ = 1;
    } else if (n == 2) {
      bitA_ = 1;
    } else if (n >= 3 && n <= 5 && bitA_ == 0 && bitB_ == 0) {
      bitA_ = 1;
    }
  } else {
    if (n == 1) {
      if (bitA_ == 1 && bitB_ == 1) bitA_ = 0;
    } else if (n == 2) {
      bitA_ = 0;
    } else if (n >= 3 && n <= 5) {
      bitA_ = 0;
      bitB_ = 0;
    }
  }
}

std::uint32_t CCPRegisterCSM::GetValue(UserControl* setting) {
  Calculate(setting);
  return GetBitA();
}

std::uint32_t CCPRegisterCSM_field2::GetValue(UserControl* setting) {
  Calculate(setting);
  return GetBitB();
}
