#include "dialogs/SupervisoryDialogs.h"

#include <cmath>
#include <cstdio>

#include "model/ControlBinding.h"
#include "model/FeatureInstance.h"

namespace {

using enum LayoutKind;

constexpr const char* kBorGroup = "BORPORGrp";
constexpr const char* kResetGroup = "ResetGrp";

const LayoutEntry kBrownoutLayout[] = {
    Group(kBorGroup, "BOR/POR Settings ", 0),
    Group(kResetGroup, " Reset Settings ", 1),
    Bound(Check, "clearBits", "Clear POR and BOR on Startup", kBorGroup, 0),
    Bound(Check, "enableBOR", "Enable Brown-Out Reset (BOR)", kBorGroup, 1),
    Bound(Combo, "BORThreshold", "BOR Threshold Voltage Level (Vbor):", kBorGroup, 2),
    Bound(Combo, "PORTimerDelay", "POR Timer (PWRT) delay:", kResetGroup, 0),
    Unbound(CheckList, "branchConfig", "Insert branch to 'Error_Handler' routine on:", kResetGroup, 1)
        .Span(3)
        .Items("Brown-out Reset|Power-on Reset|Watchdog Time-out")
        .OutOfView(),
};

const LayoutEntry kLvdLayout[] = {
    Group("ThresholdGrp", " Threshold Settings ", 0),
    Bound(Check, "enable", "Enable on Startup", "ThresholdGrp", 0),
    Bound(Combo, "threshold", "Voltage Threshold Limit:", "ThresholdGrp", 1),
    Bound(Check, "interruptEnable", "Enable Interrupt on Startup", "ThresholdGrp", 2),
    Bound(Combo, "interruptPriority", "Interrupt Priority:", "ThresholdGrp", 3),
};

constexpr const char* kModeGroup = "ControlModeGrp";
constexpr const char* kPeriodGroup = "PeriodGrp";

const LayoutEntry kWatchdogLayout[] = {
    Group(kModeGroup, " Watchdog Timer (WDT) Control Mode ", 0),
    Group(kPeriodGroup, " Period && Prescaler ", 1),
    Bound(Check, "enable", "Enable on Startup", kModeGroup, 0),
    Bound(ReadOnlyEdit, "period", "WDT Period:", kPeriodGroup, 3).Units("(msec)|(Calc.)").Disabled(),
    Bound(Combo, "prescaleA", "WDT Prescaler A:", kPeriodGroup, 0),
    Bound(Combo, "prescaleB", "WDT Prescaler B:", kPeriodGroup, 1),
    Bound(Combo, "postscale", "WDT Postscaler:", kPeriodGroup, 2),
    Bound(Combo, "programEnable", "", kModeGroup, 1)
        .Items("WDT always enabled, SWDTEN has no effect|WDT controlled by SWDTEN bit"),
    Bound(Combo, "wdtPeriod", "Watchdog period", kPeriodGroup, 4).OutOfView(),
};

const DialogSpec kBrownoutSpec{"BrownoutCfgForm", "BOR/POR Configuration", InstanceRule::Fixed, "BOR", "Brownout",
                               kInvalidFeatureMessage, 4, kBrownoutLayout, LayoutMetrics{440, 230, 150}};
const DialogSpec kLvdSpec{"LVDCfgForm", "Low Voltage Detect Configuration", InstanceRule::Fixed, "LVD", "LVD",
                          kInvalidFeatureMessage, 4, kLvdLayout, {}};
const DialogSpec kWatchdogSpec{"WatchdogCfgForm", "Watchdog Timer Configuration", InstanceRule::Fixed, "WDT", "WDT",
                               kInvalidFeatureMessage, 4, kWatchdogLayout, LayoutMetrics{500, 140, 250}};

// The number after "1:" as the C library scans it; 1 when there is none.
float ScalerOf(const AnsiString& text) {
  float value = 0.0f;
  if (std::sscanf(text.c_str(), "1:%f", &value) != 1 || !std::isfinite(value) || value == 0.0f) return 1.0f;
  return value;
}

}  // namespace

TBrownoutCfgForm::TBrownoutCfgForm(TComponent* owner, PlacedPeripheral* node)
    : TConfigDialog(owner, node, kBrownoutSpec) {
  BindTable();
  Find<TCheckListBox>("branchConfig")->Clear();
}

TLVDCfgForm::TLVDCfgForm(TComponent* owner, PlacedPeripheral* node) : TSimpleCfgForm(owner, node, kLvdSpec) {}

double WatchdogPeriod(const AnsiString& prescaleA, const AnsiString& prescaleB, const AnsiString& postscale,
                      const AnsiString& basePeriod) {
  float base = static_cast<float>(TryStrToFloat(basePeriod).value_or(0.0));
  if (base == 0.0f || !std::isfinite(base)) base = 2.0f;
  return ScalerOf(prescaleA) * ScalerOf(prescaleB) * ScalerOf(postscale) * base;
}

AnsiString FormatWatchdogPeriod(double period) { return FormatFixed(period, 0); }

TWatchdogCfgForm::TWatchdogCfgForm(TComponent* owner, PlacedPeripheral* node)
    : TConfigDialog(owner, node, kWatchdogSpec) {
  period = Find<TEdit>("period");
  prescaleA = Find<TComboBox>("prescaleA");
  prescaleB = Find<TComboBox>("prescaleB");
  postscale = Find<TComboBox>("postscale");
  wdtPeriod = Find<TComboBox>("wdtPeriod");
  BindTable();
  // Binding shows what the setting says; the base period stays out of view.
  wdtPeriod->Visible = false;
}

void TWatchdogCfgForm::ApplyBtnClick(TObject*) {
  WriteBackApply([this] {
    ShowPeriod();
    // The period setting takes the period shown now, so that the saved
    // configuration never holds the one of the Apply before.
    updateValueFromControl(Instance()->FindUserControl("period"));
  });
}

void TWatchdogCfgForm::ShowPeriod() {
  SetEditText(period, FormatWatchdogPeriod(WatchdogPeriod(prescaleA->Text(), prescaleB->Text(), postscale->Text(),
                                                         wdtPeriod->Text())));
}
