#include "dialogs/Pxi2ccfg.h"

#include "dialogs/DialogHost.h"
#include "model/ControlBinding.h"
#include "model/FeatureInstance.h"
#include "model/UserControl.h"
#include "platform/regex/Regexp.h"

namespace {

using enum LayoutKind;
using enum LayoutColumn;

constexpr const char* kOp = "CPUIdleModeOperGrp";
constexpr const char* kPages = "PageControl1";
constexpr const char* kMaster = "TabSheet2";
constexpr const char* kSlave = "TabSheet1";
constexpr const char* kMasterGroup = "masterSettings";
constexpr const char* kSlaveGroup = "slaveSettings";

const LayoutEntry kI2CLayout[] = {
    Group(kOp, " Operational Settings ", 0),
    Pages(kPages, "", 1),
    Page(kMaster, "Master", kPages),
    Page(kSlave, "Slave", kPages),
    Bound(Check, "enable", "Enable on Startup", kOp, 0),
    Bound(Check, "enableSlew", "Enable Slew Rate Control", kOp, 1),
    Bound(Check, "enableInputCheck", "", kOp, 2).At(Left),
    Note("Enable checking of input levels for", kOp, 2).At(Beside),
    Note("conformance to SM Bus specifications", kOp, 2).At(Beside),
    Bound(Combo, "operateDuringIdle", "CPU Idle Operation", kOp, 4),
    Bound(Check, "interruptEnable", "Enable Interrupt on Startup", kOp, 5),
    Bound(Combo, "interruptPriority", "Interrupt Priority:", kOp, 6),
    Bound(Edit, "baudRate", "Baud Rate:", kMaster, 0),
    Bound(Combo, "baudRateUnits", "", kMaster, 0).At(Beside).Items("kbps|bps"),
    Bound(ReadOnlyEdit, "baudRateError", "% Error:", kMaster, 1).Units("(Calc.)"),
    Bound(Combo, "addrLen", "Address Length:", kSlave, 0).Units("(bits)"),
    Bound(Edit, "nodeAddr", "Node Address:", kSlave, 1),
    Bound(Check, "enableSWStretch", "Enable SW-controlled clock stretching during reception", kSlave, 2),
    Bound(Check, "enableGCADetect", "Enable General Call Address Detect", kSlave, 3),
    Bound(Check, "enableIPMI", "Enable Intelligent Peripheral Management Interface (IPMI)", kSlave, 4),
    Bound(Combo, "mode", "Mode:", kOp, 7)
        .Items("Slave, 7bit|Slave, 10bit|Slave, 7bit START/STOP interrupts|Slave, 10bit START/STOP interrupts|"
               "Master, Fcy clock|Master, Firmware controlled")
        .Disabled(),
    Bound(Check, "enableSMBus", "Enable SMBus", kOp, 8),
};

const DialogSpec kI2CSpec{"I2CCfgForm", "I2C Configuration", InstanceRule::Fixed, "I2C", "I2C",
                          "Invalid I2C Instance found.  Skipping Apply", 4, kI2CLayout, LayoutMetrics{520, 160, 220}};

}  // namespace

TI2CCfgForm::TI2CCfgForm(TComponent* owner, PlacedPeripheral* node) : TConfigDialog(owner, node, kI2CSpec) {
  mode = Find<TComboBox>("mode");
  PageControl1 = Find<TPageControl>(kPages);
  OnShow = [this](TObject* s) { FormShow(s); };
  mode->OnChange = [this](TObject* s) { modeChange(s); };
  BindTable();
}

bool TI2CCfgForm::MasterMode() const {
  const auto match = TRegexp("[Mm]aster").Find(mode->Text());
  return match && match->length > 0;
}

void TI2CCfgForm::FormShow(TObject* sender) {
  if (mode->Enabled) modeChange(sender);
}

void TI2CCfgForm::modeChange(TObject*) {
  const bool master = MasterMode();
  PageControl1->Pages(0)->Enabled = master;
  PageControl1->Pages(1)->Enabled = !master;
  PageControl1->SetActivePageIndex(master ? 0 : 1);
  if (!Instance()) return;
  for (UserControl* setting : Instance()->GetUserControls()) {
    if (setting->GetGroupName() == kSlaveGroup) setControlEnabled(setting, !master);
    else if (setting->GetGroupName() == kMasterGroup) setControlEnabled(setting, master);
  }
}

void TI2CCfgForm::ApplyBtnClick(TObject*) {
  if (!HasInstanceForApply()) return;
  FeatureInstance* instance = Instance();
  const bool chosen = mode->Enabled;
  const char* released = chosen ? (MasterMode() ? kSlaveGroup : kMasterGroup) : nullptr;
  for (UserControl* setting : instance->GetUserControls()) updateValueFromControl(setting);
  for (UserControl* setting : instance->GetUserControls()) {
    if (released && setting->GetGroupName() == released) setting->RemoveAll();
    else setting->ApplyCurrent(true);
  }
  if (instance->IsAttached()) instance->SetInUse(true);
  if (DialogHost* host = GetDialogHost()) {
    host->UpdateErrorState(Node());
    host->RedrawPins(Node());
  }
}
