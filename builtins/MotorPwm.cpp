#include "builtins/MotorPwm.h"

#include <cmath>

#include "builtins/CalculatorSupport.h"
#include "builtins/InstructionClock.h"
#include "platform/regex/Regexp.h"

namespace {

const char kNotAFloat[] = "' to a floating point value in Timebase Desired Period field.";
const char kZeroPrescale[] = "Prescale value is reported as a 0 multiplier.";

// The typed time in ms, or 1.0 after the message when it is no number.
double DesiredOrOne(UserControl* setting) {
  const AnsiString text = pxcalc::EditText(setting);
  if (auto v = pxcalc::ParseFloat(text)) return *v;
  pxcalc::Message("Unable to convert '" + text + kNotAFloat, "Error");
  return 1.0;
}

// A prescale read from a "1:n" text; below 1 it is reported and taken as 1.
// Checked after the typed time has been read, so its message comes second.
double UsablePrescale(double n) {
  if (n >= 1.0) return n;
  pxcalc::Message(kZeroPrescale, "Error");
  return 1.0;
}

bool IsUpDown(const UserControl* setting) {
  UserControl* mode = pxcalc::FindSibling(setting, "motorPwmTimeBaseMode");
  if (!mode) return false;
  static const TRegexp upDown("[Uu]p[Dd]own");
  auto m = upDown.Find(pxcalc::CurrentName(mode));
  return m && m->length > 0;
}

}  // namespace

TimeBasePeriod ComputeTimeBasePeriod(UserControl* periodSetting) {
  TimeBasePeriod tb;
  tb.upDown = IsUpDown(periodSetting);
  if (UserControl* prescale = pxcalc::FindSibling(periodSetting, "timebasePwmICPrescale")) {
    tb.prescale = pxcalc::ReadScale(pxcalc::CurrentText(prescale));
  } else {
    pxcalc::Message("Can't find timebasePwmICPrescale control.", "Error");
  }
  const AnsiString text = pxcalc::EditText(periodSetting);
  double desired = 1.0;
  if (auto v = pxcalc::ParseFloat(text)) desired = tb.upDown ? *v / 2.0 : *v;
  else pxcalc::Message("Unable to convert '" + text + kNotAFloat, "Error");
  tb.prescale = UsablePrescale(tb.prescale);

  tb.desired = desired * 0.001;
  tb.tcy = GetTcy() * 0.000001;
  double period = pxcalc::SnapCount(tb.desired / (tb.tcy * tb.prescale) - 1.0);
  if (period > 32767.0) {
    pxcalc::Message("Calculated period too large for register, cap off at 7FFF.", "Error");
    period = 32767.0;
  } else if (period < 0.0) {
    pxcalc::Message("Calculated period shorter than one count, set to 0.", "Error");
    period = 0.0;
  }
  tb.count = static_cast<std::uint32_t>(std::trunc(period)) & 0x7FFFu;
  return tb;
}

std::uint32_t PWMDesiredPeriodCSM::GetValue(UserControl* setting) {
  const TimeBasePeriod tb = ComputeTimeBasePeriod(setting);
  // The count and the desired time are both of the half period in up/down
  // mode, so they compare directly.
  const double actual = (tb.count + 1.0) * tb.tcy * tb.prescale;
  pxcalc::ShowResult(setting, "motorPeriodError", pxcalc::Fixed2(pxcalc::ErrorPercent(actual, tb.desired, actual)));
  return tb.count;
}

std::uint32_t PWMDesiredDutyCSM::GetValue(UserControl* setting) {
  UserControl* periodSetting = pxcalc::FindSibling(setting, "motorPwmDesiredPeriod");
  if (!periodSetting) return 0;
  const TimeBasePeriod tb = ComputeTimeBasePeriod(periodSetting);
  std::optional<double> duty = pxcalc::ParseFloat(pxcalc::EditText(setting));
  if (!duty) return 0;
  const std::uint32_t value =
      pxcalc::ClampToBits(pxcalc::SaturateU32(pxcalc::TruncCount(tb.count * *duty * 0.01)), 16);
  const double actualPercent = tb.count == 0 ? 0.0 : static_cast<double>(value) / tb.count * 100.0;
  // A duty that leaves no count is 100 % off, 0 % asked for included.
  const double error = actualPercent == 0.0 ? 100.0 : pxcalc::ErrorPercent(actualPercent, *duty, *duty);
  pxcalc::ShowResult(setting, errorSetting_, pxcalc::Fixed2(error));
  return value;
}

std::uint32_t PWMDeadTimeCSM::GetValue(UserControl* setting) {
  double prescale = 1.0;
  if (UserControl* p = pxcalc::FindSibling(setting, prescaleSetting_)) {
    prescale = pxcalc::ReadScale(pxcalc::CurrentText(p));
  } else {
    pxcalc::Message("Can't find " + prescaleSetting_ + " control.", "Error");
  }
  const double desired = DesiredOrOne(setting) * 0.001;
  prescale = UsablePrescale(prescale);
  const double tcy = GetTcy() * 0.000001;
  double deadTime = pxcalc::SnapCount(desired / (tcy * prescale));
  if (deadTime > 63.0) {
    pxcalc::Message("Calculated period too large for register, cap off at 3F.", "Error");
    deadTime = 63.0;
  } else if (deadTime < 1.0 && desired != 0.0) {
    pxcalc::Message("Calculated dead time shorter than one count, set to 0.", "Error");
    deadTime = 0.0;
  }
  const std::uint32_t value = static_cast<std::uint32_t>(std::trunc(deadTime)) & 0x3Fu;
  const double actual = value * tcy * prescale;
  pxcalc::ShowResult(setting, errorSetting_, pxcalc::Fixed2(pxcalc::ErrorPercent(actual, desired, actual)));
  return value;
}

std::uint32_t PWMSETriggerPointCSM::GetValue(UserControl* setting) {
  std::optional<double> v = pxcalc::ParseFloat(pxcalc::EditText(setting));
  return v ? pxcalc::SaturateU32(std::trunc(*v)) : 0;
}
