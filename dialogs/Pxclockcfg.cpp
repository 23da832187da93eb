#include "dialogs/Pxclockcfg.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <string_view>

#include "builtins/InstructionClock.h"
#include "dialogs/DialogHost.h"
#include "model/FeatureInstance.h"
#include "model/MessageBoxes.h"
#include "model/Repository.h"
#include "model/UserControl.h"
#include "platform/regex/Regexp.h"

namespace {

const char kOscillatorInstance[] = "Oscillator";

int g_clockDivider = 1;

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

// Fixed-point with seven significant digits and the given decimals.
AnsiString FormatClock(double mhz, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.7g", mhz);
  return FormatFixed(TryStrToFloat(buffer).value_or(mhz), decimals);
}

int DecimalsFor(double unitFactor) {
  if (unitFactor == kMHzFactor) return 2;
  if (unitFactor == kKHzFactor) return 4;
  return 7;
}

using enum LayoutKind;

const LayoutEntry kClockLayout[] = {
    Group("GenGrp", " Primary Oscillator Settings  ", 0),
    Group("AdvOscGrp", " Advanced Oscillator  ", 1),
    Unbound(Edit, "clockFreq", "Hardware Clock Frequency (MHz):", "GenGrp", 0).Text("20.0"),
    Unbound(ReadOnlyEdit, "fcy", "Fcy (MHz):", "GenGrp", 1),
    Unbound(Check, "showAdvanced", "View Advanced Oscillator Settings", "GenGrp", 2),
    Unbound(Combo, "clockSource", "Clock Source (at startup):", "AdvOscGrp", 0),
    Unbound(Combo, "primaryMode", "Primary Mode Select/OSC2 Pin:", "AdvOscGrp", 1),
    Note("Note:  Primary Mode multipliers are only valid for Primary sources. ", "AdvOscGrp", 2),
    Note("Other sources assume a multiplier of x1.", "AdvOscGrp", 3),
    Unbound(Combo, "useClockDivider", "Clock Divide:", "AdvOscGrp", 4).Text("divide by 1"),
    Unbound(Check, "enableFailsafe", "Enable Fail Safe Clock Monitor", "AdvOscGrp", 5),
    Unbound(Check, "clockSwitching", "Enable Clock Switching", "AdvOscGrp", 6),
    Unbound(Check, "aux32Khz", "Aux. 32KHz Oscillator Enabled", "AdvOscGrp", 7)
        .Hint("32KHz oscillator must be enabled if using RTC."),
};

const DialogSpec kClockSpec{"ClockCfgForm", "Oscillator Configuration", InstanceRule::NodeName, "", "",
                            kInvalidFeatureMessage, 2, kClockLayout, LayoutMetrics{480, 200, 220}};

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

FcyResult ComputeFcy(const ClockTexts& texts) {
  FcyResult result;
  AnsiString number;
  ParseFrequencyText(texts.clockSource, number, result.unitFactor);
  const bool primary = texts.clockSource.find("Primary") != AnsiString::npos;
  const double multiplier = primary ? ParsePllMultiplier(texts.primaryMode) : 1.0;
  const double divider = std::trunc(ParseTrailingNumber(texts.clockDivide));
  const double f = TryStrToFloat(primary ? texts.clockFreq : number).value_or(1.0);
  if (divider == 0.0) {
    result.why = "The clock divider \"" + texts.clockDivide + "\" divides by 0.";
    return result;
  }
  result.fcy = f * multiplier * (result.unitFactor / 1.0e6) / (divider * 4.0);
  if (!std::isfinite(result.fcy)) {
    result.why = "The clock settings give no finite instruction clock.";
  } else if (result.fcy <= 0.0) {
    result.why = "A clock frequency of " + (primary ? texts.clockFreq : number) + " gives no instruction clock.";
  } else {
    result.ok = true;
  }
  return result;
}

bool OscillatorClockTexts(const FeatureInstance& oscillator, ClockTexts& texts) {
  if (!SettingText(oscillator, "clockSource", texts.clockSource) ||
      !SettingText(oscillator, "clockFreq", texts.clockFreq))
    return false;
  SettingText(oscillator, "primaryMode", texts.primaryMode);
  SettingText(oscillator, "useClockDivider", texts.clockDivide);
  return true;
}

bool EstablishClockFromOscillator(Repository* repository) {
  FeatureInstance* oscillator = repository ? repository->FindFeatureInstance(kOscillatorInstance) : nullptr;
  ClockTexts texts;
  if (!oscillator || !oscillator->IsInUse() || !OscillatorClockTexts(*oscillator, texts)) return false;
  // An oscillator that names no usable clock leaves the current one; only
  // its own dialog says why.
  const FcyResult result = ComputeFcy(texts);
  return result.ok && SetFcy(result.fcy);
}

int GetClockDivider() { return g_clockDivider; }

TClockCfgForm::TClockCfgForm(TComponent* owner, PlacedPeripheral* node)
    : TConfigDialog(owner, node, kClockSpec) {
  GenGrp = Find<TGroupBox>("GenGrp");
  AdvOscGrp = Find<TGroupBox>("AdvOscGrp");
  clockFreq = Find<TEdit>("clockFreq");
  fcy = Find<TEdit>("fcy");
  showAdvanced = Find<TCheckBox>("showAdvanced");
  clockSource = Find<TComboBox>("clockSource");
  primaryMode = Find<TComboBox>("primaryMode");
  useClockDivider = Find<TComboBox>("useClockDivider");
  OnShow = [this](TObject* s) { FormShow(s); };
  clockSource->OnChange = [this](TObject* s) { clockSourceChange(s); };
  primaryMode->OnChange = [this](TObject* s) { primaryModeChange(s); };
  useClockDivider->OnChange = [this](TObject* s) { useClockDividerChange(s); };
  clockFreq->OnChange = [this](TObject* s) { clockFreqChange(s); };
  showAdvanced->OnClick = [this](TObject* s) { showAdvancedClick(s); };
  // The layout opens with the advanced group folded away, as its box says.
  showAdvancedClick(showAdvanced);
  if (!Instance()) return;

  Bind("clockFreq");
  Bind("fcy");
  if (!Instance()->IsInUse()) {
    SetEditText(clockFreq, "20.0");
    SetEditText(fcy, "20.0");
  }
  for (const char* name :
       {"showAdvanced", "clockSource", "enableFailsafe", "useClockDivider", "aux32Khz", "primaryMode", "clockSwitching"})
    Bind(name);
  clockSourceChange(clockSource);
}

void TClockCfgForm::FormShow(TObject*) { clockSourceChange(clockSource); }

void TClockCfgForm::clockSourceChange(TObject*) {
  const AnsiString source = clockSource->Text();
  AnsiString number;
  if (source.find("Primary") != AnsiString::npos) {
    clockFreq->Enabled = true;
    primary_ = 1;
    ParseFrequencyText(source, number, unitFactor_);
  } else {
    clockFreq->Enabled = false;
    primary_ = 0;
    ParseFrequencyText(source, number, unitFactor_);
    // The source's own frequency is shown as it stands, in its own unit:
    // the range check is for what a person types in MHz.
    clockFreq->Text = number;
  }
  primaryModeChange(primaryMode);
}

void TClockCfgForm::primaryModeChange(TObject*) {
  pllMultiplier_ = primary_ == 0 ? 1.0 : ParsePllMultiplier(primaryMode->Text());
  useClockDividerChange(useClockDivider);
}

void TClockCfgForm::useClockDividerChange(TObject*) {
  g_clockDivider = static_cast<int>(ParseTrailingNumber(useClockDivider->Text()));
}

void TClockCfgForm::clockFreqChange(TObject*) {
  const auto value = TryStrToFloat(clockFreq->Text);
  if (!value) return;
  if (*value < 0.0) SetEditText(clockFreq, "0.0");
  else if (*value > 40.0) SetEditText(clockFreq, "40.0");
}

void TClockCfgForm::showAdvancedClick(TObject*) {
  if (!showAdvanced->Checked) {
    AdvOscGrp->Visible = false;
    Height = GenGrp->Top + GenGrp->Height + HelpBtn->Height + 37;
    HelpBtn->Top = GenGrp->Top + GenGrp->Height + 7;
  } else {
    Height = GenGrp->Top + GenGrp->Height + AdvOscGrp->Height + HelpBtn->Height + 44;
    AdvOscGrp->Top = GenGrp->Top + GenGrp->Height + 5;
    HelpBtn->Top = AdvOscGrp->Top + AdvOscGrp->Height + 8;
    AdvOscGrp->Visible = true;
  }
  OkBtn->Top = CancelBtn->Top = ApplyBtn->Top = HelpBtn->Top;
}

void TClockCfgForm::ApplyBtnClick(TObject*) {
  WriteBackApply([this] { UpdateFcy(); });
}

void TClockCfgForm::UpdateFcy() {
  const ClockTexts texts{clockFreq->Text, clockSource->Text(), primaryMode->Text(), useClockDivider->Text()};
  const FcyResult result = ComputeFcy(texts);
  if (!result.ok) {
    showWarningBox(result.why + "\nThe instruction clock stays at " + Format("%g", GetFcy()) + " MHz.", "Warning");
    return;
  }
  const double before = GetFcy();
  SetEditText(fcy, FormatClock(result.fcy, DecimalsFor(result.unitFactor)));
  SetFcy(result.fcy);
  // Register values computed from the old clock would be stale.
  if (GetFcy() != before)
    if (DialogHost* host = GetDialogHost()) host->ReapplyClockDependents(Node());
}
