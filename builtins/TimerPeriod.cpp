#include "builtins/TimerPeriod.h"

#include <cmath>

#include "builtins/CalculatorSupport.h"
#include "builtins/InstructionClock.h"

namespace {

// The prescale or postscale factor shown as "1:n"; 1 when there is no such
// setting or its text gives no factor of at least 1.
double ScaleOf(const UserControl* setting, const char* name) {
  UserControl* scaler = pxcalc::FindSibling(setting, name);
  if (!scaler) return 1.0;
  const int n = pxcalc::ReadScale(pxcalc::CurrentText(scaler));
  return n >= 1 ? n : 1.0;
}

}  // namespace

double Timer16FrequencyFromPeriodCSM::GetInputClock() const { return 1.0 / GetTcy(); }

std::uint32_t FrequencyFromPeriodCSM::GetValue(UserControl* setting) {
  const double scale = ScaleOf(setting, "prescale") * ScaleOf(setting, "postscale");

  double period = 1.0;
  if (auto typed = pxcalc::ParseFloat(pxcalc::EditText(setting))) period = *typed;
  else pxcalc::Message("Invalid value in requested timer period.", "Error");

  double inputMHz = GetInputClock();
  if (UserControl* external = pxcalc::FindSibling(setting, "externalFrequency")) {
    std::optional<double> kHz = pxcalc::ParseFloat(pxcalc::EditText(external));
    if (!kHz) pxcalc::Message("Error converting externel input frequency", "Error");
    else if (*kHz > 0.0) inputMHz = *kHz * 0.001;
  }
  const double clockHz = inputMHz * 1000000.0;

  const double seconds = 0.001 * period;
  const double exact = pxcalc::TruncCount(seconds * clockHz / scale);
  const double minimumUs = (clockHz > 0.0 ? scale / clockHz : 0.0) * 1000000.0 + 1.0;
  const std::uint32_t bits = GetRegisterBits();
  const double maxCount = std::ldexp(1.0, static_cast<int>(bits < 32 ? bits : 32)) - 1.0;

  std::uint32_t count;
  if (exact > maxCount) {
    pxcalc::Message("Requested timer period cannot be serviced.\n"
                    "Value does not fit in period register.  Try a larger prescale",
                    "Error");
    count = static_cast<std::uint32_t>(maxCount);
  } else {
    count = pxcalc::SaturateU32(exact);
    // A minimum beyond what a 64-bit count holds is shown as that count's
    // largest value rather than wrapped.
    if (count == 0)
      pxcalc::Message("Requested timer period cannot be serviced.\nValue is less than zero.  Try a period >=" +
                          IntToAnsiString(pxcalc::SaturateI64(std::trunc(minimumUs))) + "usec",
                      "Error");
  }

  if (UserControl* frequency = pxcalc::FindSibling(setting, "timerFrequency")) {
    AnsiString text = "0.0";
    if (count != 0) {
      const double t = count * scale / clockHz;
      text = pxcalc::General(t > 0.0 ? 1.0 / (t * 1000.0) : 0.0);
    }
    pxcalc::ShowResult(frequency, text);
  }
  return count;
}
