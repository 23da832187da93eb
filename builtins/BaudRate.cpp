#include "builtins/BaudRate.h"

#include <cmath>

#include "builtins/CalculatorSupport.h"
#include "builtins/DspFamily.h"
#include "builtins/InstructionClock.h"

double UnitsMultiplier(const AnsiString& text) {
  if (SameText(text, "kbps")) return 1000.0;
  if (SameText(text, "bps")) return 1.0;
  pxcalc::Message("Unknown units '" + text + "'found", "Warning");
  return 1.0;
}

BaudRateResult CalculateBaudRate(double clockHz, std::uint32_t desired, std::uint32_t k, double scale) {
  BaudRateResult r;
  if (k == 0 || !(scale > 0.0) || !(clockHz > 0.0) || desired == 0) return r;  // no rate to reach
  const double counts = std::ldexp(1.0, static_cast<int>(k < 32 ? k : 32));  // register values 0 .. counts - 1
  const double ks = k * scale;
  const double D = desired;
  const double rateMax = clockHz / ks;             // register value 0
  const double rateMin = clockHz / (counts * ks);  // the largest register value
  if (D > rateMax) {
    r.outOfBounds = true;
    r.bound = pxcalc::SaturateI64(std::trunc(rateMax));
    r.registerValue = 0;
    r.actual = static_cast<double>(r.bound);
  } else if (D < rateMin) {
    // The largest register value. Its error is measured against the rate of
    // the count the request falls on when that rate still reaches the bound
    // shown to the user (a request just below the slowest rate), else
    // against that bound.
    r.outOfBounds = true;
    r.bound = pxcalc::SaturateI64(std::trunc(rateMin));
    r.registerValue = static_cast<std::uint32_t>(counts - 1.0);
    const double bound = static_cast<double>(r.bound);
    const double n = pxcalc::TruncCount(clockHz / (D * ks) - 1.0);
    const double a1 = std::fmax(clockHz / ((n + 1.0) * ks), bound);
    r.actual = std::fabs(std::trunc(a1 - D)) > std::fabs(std::trunc(D - bound)) ? bound : a1;
  } else {
    // The two register values around the request; the closer rate wins, a
    // tie keeps the faster one.
    double n = pxcalc::TruncCount(clockHz / (D * ks) - 1.0);
    if (n < 0.0) n = 0.0;
    if (n > counts - 1.0) n = counts - 1.0;
    const double a1 = clockHz / ((n + 1.0) * ks);
    r.registerValue = static_cast<std::uint32_t>(n);
    r.actual = a1;
    if (n + 1.0 < counts) {
      const double a2 = clockHz / ((n + 2.0) * ks);
      if (std::fabs(std::trunc(a1 - D)) > std::fabs(std::trunc(D - a2))) {
        r.registerValue = static_cast<std::uint32_t>(n + 1.0);
        r.actual = a2;
      }
    }
  }
  r.errorPercent = std::fabs((r.actual - D) / D * 100.0);
  return r;
}

BaudRateCSM::BaudRateCSM() : k_(IsDspFamily() ? 16 : 8) {}

std::uint32_t BaudRateCSM::GetValue(UserControl* setting) {
  double scale = 1.0;
  if (!IsDspFamily()) {
    UserControl* highBaud = pxcalc::FindSibling(setting, "highBaudEn");
    if (!highBaud) scale = 0.125;
    else scale = pxcalc::CurrentName(highBaud).find("enable") != AnsiString::npos ? 0.5 : 2.0;
  }
  double units = 1.0;
  UserControl* unitsSetting = pxcalc::FindSibling(setting, "baudRateUnits");
  if (unitsSetting && unitsSetting->CurrentValue()) units = UnitsMultiplier(pxcalc::CurrentText(unitsSetting));

  const double clockHz = 1000000.0 / GetTcy();
  const double typed = pxcalc::ParseFloat(pxcalc::EditText(setting)).value_or(0.0);
  const std::uint32_t desired = pxcalc::SaturateU32(std::trunc(units * typed));
  if (desired == 0) return pxcalc::ClaimedValue(setting, this).value_or(0);

  const BaudRateResult r = CalculateBaudRate(clockHz, desired, k_, scale);
  if (r.outOfBounds) pxcalc::Message("Baud Rate out of bounds.\nActual value = " + IntToAnsiString(r.bound), "Error");
  pxcalc::ShowResult(setting, "baudRateError", pxcalc::Fixed2(r.errorPercent));
  return r.registerValue;
}
