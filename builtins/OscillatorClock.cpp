#include "builtins/OscillatorClock.h"

#include <cmath>
#include <map>
#include <string_view>

#include "builtins/InstructionClock.h"
#include "builtins/NumberInput.h"
#include "model/FeatureInstance.h"
#include "model/Repository.h"
#include "model/UserControl.h"
#include "platform/regex/Regexp.h"

namespace {

const char kOscillatorInstance[] = "Oscillator";
constexpr const char* kClockSettings[] = {"clockFreq", "clockSource", "primaryMode", "useClockDivider", "fcy"};

// The first match of the pattern in the text; each pattern is compiled once,
// as the dialog parses the frequency texts on every change.
AnsiString Match(const char* pattern, const AnsiString& text) {
  static std::map<std::string_view, TRegexp> compiled;
  const TRegexp& re = compiled.try_emplace(pattern, pattern).first->second;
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

int DecimalsFor(double unitFactor) {
  if (unitFactor == kMHzFactor) return 2;
  if (unitFactor == kKHzFactor) return 4;
  return 7;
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

bool IsPrimarySource(const AnsiString& sourceText) { return sourceText.find("Primary") != AnsiString::npos; }

std::span<const char* const> ClockSettingNames() { return kClockSettings; }

FcyResult ComputeFcy(const ClockTexts& texts) {
  FcyResult result;
  AnsiString number;
  ParseFrequencyText(texts.clockSource, number, result.unitFactor);
  const bool primary = IsPrimarySource(texts.clockSource);
  const double multiplier = primary ? ParsePllMultiplier(texts.primaryMode) : 1.0;
  const double divider = std::trunc(ParseTrailingNumber(texts.clockDivide));
  // Below 1 Hz a clock is no more usable than one of 0.
  const double lowest = 1.0 / result.unitFactor;
  const AcceptedNumbers typed{lowest, kMaxClockFrequency};
  const std::optional<double> f =
      primary ? ParseAcceptedNumber(texts.clockFreq, typed) : ParseAcceptedNumber(number, {lowest, HUGE_VAL});
  if (!f) {
    result.why = primary ? UnusableNumberMessage(kClockFrequencyField, texts.clockFreq, typed)
                         : "The clock source \"" + texts.clockSource + "\" names no frequency of 1 Hz or more.";
    return result;
  }
  if (divider == 0.0) {
    result.why = "The clock divider \"" + texts.clockDivide + "\" divides by 0.";
    return result;
  }
  result.fcy = *f * multiplier * (result.unitFactor / 1.0e6) / (divider * 4.0);
  if (std::isfinite(result.fcy) && result.fcy > 0.0) result.ok = true;
  else result.why = "The clock settings give no finite instruction clock.";
  return result;
}

AnsiString FcyText(const FcyResult& clock) {
  return FormatFixed(clock.fcy, DecimalsFor(clock.unitFactor), 7);
}

bool OscillatorClockTexts(const FeatureInstance& oscillator, ClockTexts& texts) {
  if (!SettingText(oscillator, "clockSource", texts.clockSource) ||
      !SettingText(oscillator, "clockFreq", texts.clockFreq))
    return false;
  if (!oscillator.IsInUse()) texts.clockFreq = kUnusedClockFrequency;
  SettingText(oscillator, "primaryMode", texts.primaryMode);
  SettingText(oscillator, "useClockDivider", texts.clockDivide);
  return true;
}

std::optional<UnusedClock> UnusedOscillatorClock(const FeatureInstance& oscillator) {
  UnusedClock unused;
  if (oscillator.IsInUse() || !OscillatorClockTexts(oscillator, unused.texts)) return std::nullopt;
  const FcyResult clock = ComputeFcy(unused.texts);
  if (!clock.ok) return std::nullopt;
  unused.fcy = FcyText(clock);
  return unused;
}

void HoldUnusedClockTexts(FeatureInstance& oscillator) {
  const std::optional<UnusedClock> unused = UnusedOscillatorClock(oscillator);
  if (!unused) return;
  auto hold = [&oscillator](const char* name, const AnsiString& text) {
    if (auto* edit = dynamic_cast<UserControlEdit*>(oscillator.FindUserControl(name))) edit->SetText(text);
  };
  hold("clockFreq", unused->texts.clockFreq);
  hold("fcy", unused->fcy);
}

bool EstablishClockFromOscillator(Repository* repository) {
  FeatureInstance* oscillator = repository ? repository->FindFeatureInstance(kOscillatorInstance) : nullptr;
  ClockTexts texts;
  if (!oscillator || !OscillatorClockTexts(*oscillator, texts)) return false;
  // An oscillator that names no usable clock leaves the current one; only
  // its own dialog says why.
  const FcyResult result = ComputeFcy(texts);
  return result.ok && SetFcy(result.fcy);
}
