#include "dialogs/Pxclockcfg.h"

#include <algorithm>

#include "builtins/CalculatorSupport.h"
#include "builtins/InstructionClock.h"
#include "dialogs/DialogHost.h"
#include "model/FeatureInstance.h"
#include "model/MessageBoxes.h"
#include "model/UserControl.h"

namespace {

using enum LayoutKind;

// The setting controls in binding order; rows place them in their groups.
const LayoutEntry kClockLayout[] = {
    Group("GenGrp", " Primary Oscillator Settings  ", 0),
    Group("AdvOscGrp", " Advanced Oscillator  ", 1),
    Bound(Edit, "clockFreq", "Hardware Clock Frequency (MHz):", "GenGrp", 0).Text("20.0"),
    Bound(ReadOnlyEdit, "fcy", "Fcy (MHz):", "GenGrp", 1),
    Bound(Check, "showAdvanced", "View Advanced Oscillator Settings", "GenGrp", 2),
    Bound(Combo, "clockSource", "Clock Source (at startup):", "AdvOscGrp", 0),
    Bound(Check, "enableFailsafe", "Enable Fail Safe Clock Monitor", "AdvOscGrp", 5),
    Bound(Combo, "useClockDivider", "Clock Divide:", "AdvOscGrp", 4).Text("divide by 1"),
    Bound(Check, "aux32Khz", "Aux. 32KHz Oscillator Enabled", "AdvOscGrp", 7)
        .Hint("32KHz oscillator must be enabled if using RTC."),
    Bound(Combo, "primaryMode", "Primary Mode Select/OSC2 Pin:", "AdvOscGrp", 1),
    Bound(Check, "clockSwitching", "Enable Clock Switching", "AdvOscGrp", 6),
    Note("Note:  Primary Mode multipliers are only valid for Primary sources. ", "AdvOscGrp", 2),
    Note("Other sources assume a multiplier of x1.", "AdvOscGrp", 3),
};

const DialogSpec kClockSpec{"ClockCfgForm", "Oscillator Configuration", InstanceRule::NodeName, "", "",
                            kInvalidFeatureMessage, 2, kClockLayout, LayoutMetrics{480, 200, 220}};

}  // namespace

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
  clockFreq->OnChange = [this](TObject* s) { clockFreqChange(s); };
  showAdvanced->OnClick = [this](TObject* s) { showAdvancedClick(s); };
  // The layout opens with the advanced group folded away, as its box says.
  showAdvancedClick(showAdvanced);
  if (!Instance()) return;

  BindTable();
  if (!Instance()->IsInUse()) SetEditText(clockFreq, kUnusedClockFrequency);
  clockSourceChange(clockSource);
  // An oscillator never applied shows the clock its settings give, the one
  // in effect since the device was loaded.
  if (!Instance()->IsInUse()) {
    const FcyResult clock = ControlsClock();
    if (clock.ok) SetEditText(fcy, FcyText(clock));
  }
}

void TClockCfgForm::FormShow(TObject*) { clockSourceChange(clockSource); }

void TClockCfgForm::clockSourceChange(TObject*) {
  const AnsiString source = clockSource->Text();
  AnsiString number;
  if (IsPrimarySource(source)) {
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
}

void TClockCfgForm::clockFreqChange(TObject*) {
  const auto value = TryStrToFloat(clockFreq->Text);
  if (!value) return;
  if (*value < 0.0) SetEditText(clockFreq, "0.0");
  else if (*value > 40.0) SetEditText(clockFreq, "40.0");
}

void TClockCfgForm::showAdvancedClick(TObject*) {
  AdvOscGrp->Visible = showAdvanced->Checked;
  StackVisibleGroups(*this);
}

FcyResult TClockCfgForm::ControlsClock() const {
  return ComputeFcy({clockFreq->Text, clockSource->Text(), primaryMode->Text(), useClockDivider->Text()});
}

void TClockCfgForm::ApplyBtnClick(TObject*) {
  if (!HasInstanceForApply()) return;
  // A clock that cannot be used is refused with its reason: the clock
  // settings keep what they held, so the clock in effect, its text and the
  // saved configuration still agree; the other settings are applied.
  const FcyResult clock = ControlsClock();
  if (!clock.ok) {
    showWarningBox(clock.why + "\nThe instruction clock stays at " + Format("%g", GetFcy()) + " MHz.", "Warning");
    HoldUnusedClockTexts(*Instance());
  }
  const auto clockSettings = ClockSettingNames();
  WriteBackApply([this, &clock] { if (clock.ok) UpdateFcy(clock); },
                 [&](const UserControl& setting) {
                   return clock.ok || std::find(clockSettings.begin(), clockSettings.end(), setting.GetName()) ==
                                          clockSettings.end();
                 });
}

void TClockCfgForm::UpdateFcy(const FcyResult& clock) {
  const double before = GetFcy();
  const AnsiString text = FcyText(clock);
  SetEditText(fcy, text);
  // The setting holds what the field shows, so a save made before the next
  // Apply records this clock.
  pxcalc::ShowResult(Instance()->FindUserControl("fcy"), text);
  SetFcy(clock.fcy);
  // Register values computed from the old clock would be stale.
  if (GetFcy() != before)
    if (DialogHost* host = GetDialogHost()) host->ReapplyClockDependents(Node());
}
