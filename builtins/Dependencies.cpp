#include "builtins/Dependencies.h"

#include <algorithm>
#include <cmath>

#include "builtins/CalculatorSupport.h"
#include "builtins/DspFamily.h"
#include "builtins/InstructionClock.h"
#include "builtins/TextNumbers.h"
#include "builtins/NumberInput.h"
#include "model/FeatureInstance.h"
#include "model/MessageBoxes.h"
#include "model/Repository.h"
#include "model/RegisterInfo.h"

namespace {

// The display text of a sibling list setting's current value; empty when
// the setting is missing.
AnsiString SiblingText(const UserControl* setting, const char* name) {
  return pxcalc::CurrentText(pxcalc::FindSibling(setting, name));
}

}  // namespace

std::optional<double> ClockGeneratorQuotient(double rateKHz) {
  const double rate = rateKHz * 1000.0;
  const double x = 0.000001 * GetTcy() * rate * 2.0;
  if (x == 0.0) return std::nullopt;
  return pxcalc::SnapCount(1.0 / x - 1.0);
}

std::uint32_t CalcClockGeneratorCSM::GetValue(UserControl* setting) {
  double rate = 0.0;
  AnsiString text;
  UserControl* clockRate = pxcalc::FindSibling(setting, "clockRate");
  if (clockRate) {
    text = pxcalc::EditText(clockRate);
    if (auto* control = dynamic_cast<TEdit*>(clockRate->GetControl())) text = control->Text;
    if (auto v = pxcalc::ParseFloat(text)) rate = *v;
    else pxcalc::Message("Can't convert " + text + " to a number.", "Error");
  } else {
    pxcalc::Message("Can't find clockRate control", "Error");
  }
  const std::optional<double> divider = ClockGeneratorQuotient(rate);
  if (!divider) return 0;
  const double quotient = *divider;
  // A rate above the fastest the generator gives (the clock was lowered
  // after it was typed) leaves the divider at 0: said with the rates the
  // edit accepts at this clock. A divider too large for its field is said
  // by the claim.
  if (quotient < 0.0) {
    if (auto* edit = dynamic_cast<UserControlEdit*>(clockRate))
      if (const std::optional<AnsiString> refusal = edit->Refusal(text)) pxcalc::Message(*refusal, "Error");
  }
  return pxcalc::SaturateU32(pxcalc::TruncCount(quotient));
}

bool CalcCANDependancy::Apply(UserControl* setting) {
  const double segments = LeadingNumber(SiblingText(setting, "propagationTimeSegment")).value_or(0) +
                          LeadingNumber(SiblingText(setting, "phaseBufferSegmentLength")).value_or(0) +
                          LeadingNumber(SiblingText(setting, "phaseBufferSegment2Length")).value_or(0) + 1.0;
  const double prescaler = ParenNumber(SiblingText(setting, "baudRatePrescaler")).value_or(0);
  double clock = (1.0 / GetTcy()) * 1000000.0;
  const double m = FcyMultiple(SiblingText(setting, "multiplyFcy"));
  if (m > 0.0) clock *= m;
  const double quantum = (prescaler + 1.0) * 2.0 / clock;
  const double rate = (1.0 / (segments * quantum)) * 0.001;
  pxcalc::ShowResult(setting, pxcalc::Fixed2(rate));
  return false;
}

bool CalcSPIDependancy::Apply(UserControl* setting) {
  long long factors[2] = {1, 1};
  const char* names[2] = {"prescaleA", "prescaleB"};
  for (int i = 0; i < 2; ++i) {
    if (UserControl* prescale = pxcalc::FindSibling(setting, names[i]))
      factors[i] = TrailingNumber(pxcalc::CurrentText(prescale)).value_or(0);
    else
      showErrorBox(AnsiString(names[i]) + " not found in SPI object", "Error");
  }
  const long long divisor = factors[0] * factors[1];
  if (divisor == 0) {
    if (auto* control = dynamic_cast<TEdit*>(setting ? setting->GetControl() : nullptr)) control->Text.clear();
    return false;
  }
  const double rate = ((1.0 / GetTcy()) * 1000.0) / static_cast<double>(divisor);
  pxcalc::ShowResult(setting, pxcalc::Fixed2(rate));
  return false;
}

CalcA2D12BitDependancy::CalcA2D12BitDependancy()
    : samc_(new CalcA2D12BitRegConfigSource(0)), samcClaim_(new ResourceName("i1_SAMC"), samc_) {}

bool CalcA2D12BitDependancy::Apply(UserControl* setting) {
  FeatureInstance* instance = setting ? setting->GetFeatureInstance() : nullptr;
  if (!instance) return false;
  const double tcy = GetTcy();

  // Conversion timing: the divider index of the selected clock source; the
  // last source (not a divider of the cycle clock) gives none.
  if (auto* source = dynamic_cast<UserControlEnumeration*>(instance->FindUserControl("clockSource"))) {
    int index = source->GetSelectedIndex();
    if (index >= 0 && static_cast<std::uint32_t>(index) + 1 == source->GetOptions().Count()) index = -1;
    else if (!IsDspFamily() && index > 1) index = 0;
    if (index >= 0) {
      adcs_.SetValue(static_cast<std::uint32_t>(index));
      lastAdcs_[instance->GetName()] = static_cast<std::uint32_t>(index);
      if (IsDspFamily()) {
        const double conversion = 13.0 * ((index + 1) * tcy * 0.5);
        pxcalc::ShowResult(setting, "conversionPeriod", pxcalc::Fixed2(conversion, 2));
      }
    }
  }

  // Sample timing with this instance's divider.
  auto* samplePeriod = pxcalc::AsEdit(instance->FindUserControl("samplePeriod"));
  if (!samplePeriod) return false;
  std::optional<double> typed = pxcalc::ParseFloat(samplePeriod->GetText());
  if (!typed) return false;
  auto last = lastAdcs_.find(instance->GetName());
  const std::uint32_t adcs = last != lastAdcs_.end() ? last->second : 0;
  const double tad = (adcs + 1.0) * (tcy * 0.000001) * 0.5;
  auto countOf = [&](double us) { return pxcalc::SaturateU32(pxcalc::TruncCount(us * 0.000001 / tad)); };
  // A period whose count the field cannot hold is refused: the period
  // computed last stays (the feature's default before any).
  const BitField* field = GetRepository() ? GetRepository()->FindBitField(samcClaim_.GetNameSource()->GetName()) : nullptr;
  const std::uint32_t most =
      field ? pxcalc::ClampToBits(~0ull, field->GetHighestBit() - field->GetLowestBit() + 1) : 0xFFFFFFFFu;
  auto& usable = lastSample_.try_emplace(instance->GetName(), samplePeriod->GetDefaultText()).first->second;
  if (countOf(*typed) > most) {
    pxcalc::Message(UnusableNumberMessage("Sample Period (usec, at this clock)", samplePeriod->GetText(),
                                          {0.0, (most + 1.0) * tad * 1000000.0, false, false, true}),
                    "Error");
    samplePeriod->SetText(usable);
    typed = pxcalc::ParseFloat(usable).value_or(0.0);
  }
  usable = samplePeriod->GetText();
  const double sample = *typed * 0.000001;
  const std::uint32_t count = std::min(countOf(*typed), most);
  const double actual = count * tad;
  samc_->SetValue(count);
  samcClaim_.Apply(setting);
  pxcalc::ShowResult(setting, "samplePeriodError", pxcalc::Fixed2(pxcalc::ErrorPercent(actual, sample, actual)));
  return false;
}

void CalcA2D12BitDependancy::Release(UserControl* setting) { samcClaim_.Release(setting); }
