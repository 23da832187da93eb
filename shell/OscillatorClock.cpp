#include "shell/OscillatorClock.h"

#include <cmath>

#include "builtins/InstructionClock.h"
#include "model/FeatureInstance.h"
#include "model/Repository.h"
#include "model/UserControl.h"
#include "platform/regex/Regexp.h"

namespace {

const char kOscillatorInstance[] = "Oscillator";

AnsiString Match(const char* pattern, const AnsiString& text) {
  TRegexp re(pattern);
  auto m = re.Find(text);
  return m ? text.substr(m->position, m->length) : AnsiString();
}

// The text a setting shows: an edit's text, or the chosen value's caption.
bool SettingText(const FeatureInstance& instance, const char* name, AnsiString& text) {
  UserControl* setting = instance.FindUserControl(name);
  if (!setting) return false;
  if (auto* edit = dynamic_cast<UserControlEdit*>(setting)) {
    text = edit->GetText();
    return true;
  }
  UserAction* value = setting->CurrentValue();
  if (!value) return false;
  text = value->GetText().empty() ? value->GetName() : value->GetText();
  return true;
}

}  // namespace

double FrequencyUnitFactor(const AnsiString& word) {
  if (SameText(word, "khz")) return kKHzFactor;
  if (SameText(word, "mhz")) return kMHzFactor;
  if (SameText(word, "hz")) return kHzFactor;
  return 1.0;
}

void ParseFrequencyText(const AnsiString& text, AnsiString& number, double& unitFactor) {
  AnsiString match = Match("([0-9]+[.]?[0-9]*.*[Hh][Zz].*)", text);
  if (match.empty()) {
    number = "0.0";
    unitFactor = kMHzFactor;
    return;
  }
  number = Match("[0-9]+[.]?[0-9]*", match);
  unitFactor = FrequencyUnitFactor(Match("[a-zA-Z]+", match));
}

double ParsePllMultiplier(const AnsiString& text) {
  AnsiString m = Match(" x[0-9]+", text);
  if (m.empty()) return 1.0;
  return TryStrToFloat(m.substr(2)).value_or(1.0);
}

double ParseTrailingNumber(const AnsiString& text) {
  AnsiString m = Match("[0-9]+$", text);
  if (m.empty()) return 1.0;
  return TryStrToFloat(m).value_or(1.0);
}

bool ComputeFcy(const FeatureInstance& oscillator, double& fcy) {
  AnsiString source, freq, mode, divide;
  if (!SettingText(oscillator, "clockSource", source) || !SettingText(oscillator, "clockFreq", freq)) return false;
  AnsiString number;
  double unit = kMHzFactor;
  ParseFrequencyText(source, number, unit);
  bool primary = source.find("Primary") != AnsiString::npos;
  if (!primary) freq = number;  // the source fixes the frequency
  double multiplier = 1.0;
  if (primary && SettingText(oscillator, "primaryMode", mode)) multiplier = ParsePllMultiplier(mode);
  double divider = 1.0;
  if (SettingText(oscillator, "useClockDivider", divide)) divider = std::trunc(ParseTrailingNumber(divide));
  double f = TryStrToFloat(freq).value_or(1.0);
  fcy = f * multiplier * (unit / 1.0e6) / (divider * 4.0);
  return true;
}

bool EstablishClockFromOscillator(Repository* repository) {
  FeatureInstance* oscillator = repository ? repository->FindFeatureInstance(kOscillatorInstance) : nullptr;
  double fcy = 0.0;
  if (!oscillator || !oscillator->IsInUse() || !ComputeFcy(*oscillator, fcy)) return false;
  // An oscillator that was never given a frequency names no clock: the
  // current clock stays, and only the oscillator's own dialog complains.
  if (!(fcy > 0.0) || !std::isfinite(fcy)) return false;
  return SetFcy(fcy);
}
