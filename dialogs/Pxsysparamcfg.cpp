#include "dialogs/Pxsysparamcfg.h"

#include "dialogs/DialogHost.h"
#include "model/ControlBinding.h"
#include "model/FeatureInstance.h"
#include "model/Repository.h"
#include "model/UserControl.h"

namespace {

using enum LayoutKind;
using enum LayoutColumn;

const LayoutEntry kSysParamLayout[] = {
    Group("MemoryGrp", " Memory ", 0),
    Group("DeviceGrp", " Device", 1),
    Group("DebugGrp", "Debug Tools", 2),
    Unbound(ReadOnlyEdit, "RAMEdit", "RAM:", "MemoryGrp", 0).Disabled(),
    Unbound(ReadOnlyEdit, "ProgFlashEdit", "Prog. Flash:", "MemoryGrp", 1).Disabled(),
    Unbound(ReadOnlyEdit, "EEPROMEdit", "EEPROM:", "MemoryGrp", 2).Disabled(),
    Unbound(ReadOnlyEdit, "TypeOfDeviceEdit", "Type of device:", "DeviceGrp", 0).Text("16-bit MCU").Disabled(),
    Unbound(Combo, "TempRangeCombo", "Temperature Range:", "DeviceGrp", 1),
    Unbound(Combo, "VoltRangeCombo", "Voltage Range:", "DeviceGrp", 2),
    Unbound(Combo, "FreqRangeCombo", "Frequency Range:", "DeviceGrp", 3),
    Unbound(Combo, "PackageTypeCombo", "Package Type:", "DeviceGrp", 4),
    Unbound(ReadOnlyEdit, "PinCountEdit", "# of pins:", "DeviceGrp", 5).At(Left).Disabled(),
    Unbound(ReadOnlyEdit, "RevEdit", "Rev:", "DeviceGrp", 5).At(Right).Disabled(),
    Bound(Radio, "inCircuitDebugger", "Use In-Circuit Debugger", "DebugGrp", 0).At(Left),
    Bound(Radio, "inCircuitDebugger1", "Use In-Circuit Debugger1", "DebugGrp", 0).At(Right),
    Bound(Radio, "inCircuitDebugger2", "Use In-Circuit Debugger2", "DebugGrp", 1).At(Left),
    Bound(Radio, "inCircuitDebugger3", "Use In-Circuit Debugger3", "DebugGrp", 1).At(Right),
    Unbound(Radio, "noDebug", "None", "DebugGrp", 2).At(Left).Checked(),
};

const DialogSpec kSysParamSpec{"SysParamForm", "System Parameters", InstanceRule::Fixed, "<PX>_SYSTEM_INSTANCE", "",
                               kInvalidFeatureMessage, 4, kSysParamLayout, LayoutMetrics{460, 150, 200}};

DeviceInfo* Device() {
  Repository* repository = GetRepository();
  return repository ? &repository->GetDeviceInfo() : nullptr;
}

// Empties the combo box and lists the texts of the ranges.
template <typename Range>
void FillCombo(TComboBox* combo, const Vector<Range>& ranges) {
  combo->ClearItems();
  for (const Range& range : ranges) combo->Items.push_back(range.text);
}

template <typename Range>
Range* Named(Vector<Range>& ranges, const AnsiString& text) {
  for (Range& range : ranges)
    if (range.text == text) return &range;
  return nullptr;
}

template <typename Range>
std::int32_t IndexIn(Vector<Range>& ranges, const Range* range) {
  for (std::uint32_t i = 0; i < ranges.Size(); ++i)
    if (&ranges[i] == range) return static_cast<std::int32_t>(i);
  return -1;
}

}  // namespace

TSysParamForm::TSysParamForm(TComponent* owner) : TConfigDialog(owner, nullptr, kSysParamSpec) {
  TempRangeCombo = Find<TComboBox>("TempRangeCombo");
  VoltRangeCombo = Find<TComboBox>("VoltRangeCombo");
  FreqRangeCombo = Find<TComboBox>("FreqRangeCombo");
  PackageTypeCombo = Find<TComboBox>("PackageTypeCombo");
  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  TempRangeCombo->OnChange = [this](TObject* s) { TempRangeComboChange(s); };
  VoltRangeCombo->OnChange = [this](TObject* s) { VoltRangeComboChange(s); };
  FreqRangeCombo->OnChange = [this](TObject* s) { FreqRangeComboChange(s); };
  PackageTypeCombo->OnChange = [this](TObject* s) { PackageTypeComboChange(s); };
  for (TComboBox* combo : {TempRangeCombo, VoltRangeCombo, FreqRangeCombo})
    combo->OnKeyPress = [this](TObject* s, char& key) { TempRangeComboKeyPress(s, key); };
  if (!Instance()) return;
  ownNode_.name = "System Parameters";
  ownNode_.fi = Instance();
  BindTable();
}

void TSysParamForm::FormShow(TObject*) {
  DeviceInfo* device = Device();
  if (!device) return;
  const PackageInfo& package = device->GetPackageInfo();
  PackageTypeCombo->ClearItems();
  for (const AnsiString& name : package.packageNames)
    if (!name.empty()) PackageTypeCombo->Items.push_back(name);
  package_ = package.packageInUse.empty() ? package.selectedPackage : package.packageInUse;
  PackageTypeCombo->SetText(package_);
  Find<TEdit>("PinCountEdit")->Text = IntToAnsiString(device->GetPinCount());
  Find<TEdit>("RevEdit")->Text = device->GetRevision();
  Find<TEdit>("RAMEdit")->Text = IntToAnsiString(device->GetRAMSize());
  Find<TEdit>("ProgFlashEdit")->Text = IntToAnsiString(device->GetFlashSize());
  Find<TEdit>("EEPROMEdit")->Text = IntToAnsiString(device->GetEEPROMSize());
  FillCombo(TempRangeCombo, device->GetTempRanges());
  DeviceInfo::TempRange* selected = device->GetSelectedTempRange();
  if (!selected) {
    device->EnsureSelection(nullptr);
    selected = device->GetSelectedTempRange();
  }
  if (!selected) {
    VoltRangeCombo->ClearItems();
    FreqRangeCombo->ClearItems();
    return;
  }
  TempRangeCombo->SetItemIndex(TempRangeCombo->IndexOf(selected->text));
  TempRangeComboChange(TempRangeCombo);
}

void TSysParamForm::FormClose(TObject*, TCloseAction& action) { action = TCloseAction::Free; }

void TSysParamForm::TempRangeComboChange(TObject*) {
  DeviceInfo* device = Device();
  tempRange_ = device && TempRangeCombo->ItemIndex() >= 0 ? Named(device->GetTempRanges(), TempRangeCombo->Text())
                                                          : nullptr;
  FillVoltageRanges();
}

namespace {

// The level's list filled again with the parent's ranges: the one the
// parent remembers is chosen, else the first.
template <typename Range>
void Refill(TComboBox* combo, Vector<Range>& ranges, Range* remembered, Range*& chosen) {
  chosen = remembered;
  FillCombo(combo, ranges);
  if (chosen) {
    combo->SetItemIndex(combo->IndexOf(chosen->text));
  } else if (ranges.Size() > 0) {
    combo->SetItemIndex(0);
    chosen = &ranges[0];
  }
}

}  // namespace

void TSysParamForm::FillVoltageRanges() {
  if (!tempRange_) {
    VoltRangeCombo->ClearItems();
    FreqRangeCombo->ClearItems();
    return;
  }
  DeviceInfo::VoltRange* remembered = tempRange_->GetSelected();
  if (remembered && remembered == voltRange_) return;
  Refill(VoltRangeCombo, tempRange_->voltRanges, remembered, voltRange_);
  if (voltRange_) FillFrequencyRanges();
}

void TSysParamForm::FillFrequencyRanges() {
  if (!voltRange_) {
    FreqRangeCombo->ClearItems();
    return;
  }
  DeviceInfo::FreqRange* remembered = voltRange_->GetSelected();
  if (remembered && remembered == freqRange_) return;
  Refill(FreqRangeCombo, voltRange_->freqRanges, remembered, freqRange_);
}

void TSysParamForm::VoltRangeComboChange(TObject*) {
  if (tempRange_)
    if (DeviceInfo::VoltRange* range = Named(tempRange_->voltRanges, VoltRangeCombo->Text())) voltRange_ = range;
  FillFrequencyRanges();
}

void TSysParamForm::FreqRangeComboChange(TObject*) {
  if (voltRange_)
    if (DeviceInfo::FreqRange* range = Named(voltRange_->freqRanges, FreqRangeCombo->Text())) freqRange_ = range;
}

void TSysParamForm::TempRangeComboKeyPress(TObject*, char& key) { key = 0; }

void TSysParamForm::PackageTypeComboChange(TObject*) { package_ = PackageTypeCombo->Text(); }

void TSysParamForm::ApplyBtnClick(TObject*) {
  FeatureInstance* system = Instance();
  if (HasInstanceForApply()) {
    for (UserControl* setting : system->GetUserControls()) updateValueFromControl(setting);
    system->Apply();
  }
  Repository* repository = GetRepository();
  DeviceInfo* device = Device();
  if (!repository || !device) return;
  repository->SetModified(true);
  device->EnsureSelection(tempRange_);
  if (tempRange_) {
    tempRange_->selected = IndexIn(tempRange_->voltRanges, voltRange_);
    if (voltRange_) voltRange_->selected = IndexIn(voltRange_->freqRanges, freqRange_);
  }
  DialogHost* host = GetDialogHost();
  if (host && system) host->RedrawPins(&ownNode_);
  // Only another of the device's own packages reloads the device.
  const PackageInfo& package = device->GetPackageInfo();
  const AnsiString current = package.packageInUse.empty() ? package.selectedPackage : package.packageInUse;
  bool listed = false;
  for (const AnsiString& name : package.packageNames) listed = listed || (!name.empty() && name == package_);
  if (package_.empty() || package_ == current || !listed) return;
  if (host) host->SetPendingPackage(package_);
  Close();
}
