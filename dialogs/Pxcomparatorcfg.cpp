#include "dialogs/Pxcomparatorcfg.h"

#include "dialogs/DialogHost.h"
#include "dialogs/ValueText.h"
#include "model/ControlBinding.h"
#include "model/FeatureInstance.h"
#include "model/UserControl.h"

namespace {

using enum LayoutKind;

constexpr const char* kOp = "OperationalGrp";

const LayoutEntry kComparatorLayout[] = {
    Group(kOp, "Operational Settings ", 0),
    Bound(Combo, "outputBit1", "Comparator 1 Output:", kOp, 0),
    Bound(Combo, "outputBit2", "Comparator 2 Output:", kOp, 1),
    Bound(Combo, "inputSwitch", "Comparator Input Switch:", kOp, 2),
    Bound(Combo, "mode", "Comparator Mode:", kOp, 3)
        .Items("Comparators Reset|1 Independent Comparator with Output|2 Independent Comparators|"
               "2 Independent Comparators with Outputs|2 Common Reference Comparators|"
               "2 Common Reference Comparators with Outputs|4 Inputs Multiplexed to 2 Comparators|Comparators Off"),
    Bound(Check, "interruptEnable", "Enable Interrupt on Startup", kOp, 4),
    Bound(Combo, "interruptPriority", "Interrupt Priority:", kOp, 5),
};

const LayoutEntry kVoltageRefLayout[] = {
    Group(kOp, "Operational Settings ", 0),
    Bound(Check, "enable", "Enable on Startup", kOp, 0),
    Bound(Check, "outputEnable", "VREF Output Enable", kOp, 1),
    Bound(Combo, "range", "VREF Range:", kOp, 2)
        .Items("0.25 to 0.75 CVrsrc with 1/32 Step Size|0.00 to 0.75 CVrsrc with 1/24 Step Size"),
    Bound(Combo, "source", "VREF Source:", kOp, 3),
    Bound(Combo, "value", "CVR Value:", kOp, 4),
    Bound(Edit, "equation", "VREF Equation:", kOp, 5),
};

const DialogSpec kComparatorSpec{"ComparatorCfgForm", "Comparator Configuration", InstanceRule::Passed, "", nullptr,
                                 "Invalid Comparator Instance found.  Skipping Apply", 0, kComparatorLayout,
                                 LayoutMetrics{520, 170, 280}};
const DialogSpec kVoltageRefSpec{"VoltageRefCfgForm", "Voltage Reference Configuration", InstanceRule::Passed, "",
                                 nullptr, "Invalid VoltageRef Instance found.  Skipping Apply", 0, kVoltageRefLayout,
                                 LayoutMetrics{520, 140, 300}};

}  // namespace

AnsiString VoltageRefEquation(const FeatureInstance& instance) {
  AnsiString equation;
  for (const UserControl* setting : instance.GetUserControls())
    if (TextContains(setting->GetName(), "range"))
      equation = TextContains(CurrentValueText(setting), "32") ? "1/4 * CVrsrc + (CVR3:0/32) * CVrsrc"
                                                               : "(CVR3:0/24) * CVrsrc";
  return equation;
}

TComparatorCfgForm::TComparatorCfgForm(TComponent* owner, const AnsiString& instanceName, PlacedPeripheral* node)
    : TConfigDialog(owner, node, kComparatorSpec, instanceName) {
  BindTable();
}

void TComparatorCfgForm::ApplyBtnClick(TObject*) {
  WriteBackApply([this] {
    AnsiString mode;
    if (CurrentValueText(Instance(), "mode", mode) && TextContains(mode, "4"))
      RequiredInstanceCheck("VoltageRef", "Voltage Reference");
  });
}

TVoltageRefCfgForm::TVoltageRefCfgForm(TComponent* owner, const AnsiString& instanceName, PlacedPeripheral* node)
    : TConfigDialog(owner, node, kVoltageRefSpec, instanceName) {
  BindTable();
}

void TVoltageRefCfgForm::ApplyBtnClick(TObject*) {
  if (!HasInstanceForApply()) return;
  FeatureInstance* instance = Instance();
  for (UserControl* setting : instance->GetUserControls()) updateValueFromControl(setting);
  const AnsiString equation = VoltageRefEquation(*instance);
  if (auto* setting = dynamic_cast<UserControlEdit*>(instance->FindUserControl("equation"))) {
    setting->SetText(equation);
    SetEditText(dynamic_cast<TEdit*>(setting->GetControl()), setting->GetText());
  }
  if (DialogHost* host = GetDialogHost()) host->ApplyFeature(Node(), false);
}
