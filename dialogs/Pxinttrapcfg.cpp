#include "dialogs/Pxinttrapcfg.h"

#include "model/ControlBinding.h"
#include "model/DeviceFamily.h"
#include "model/Repository.h"
#include "model/Resources.h"
#include "model/UserControl.h"

namespace {

using enum LayoutKind;
using enum LayoutColumn;

constexpr const char* kSettings = "InterruptSettingsGrp";
constexpr const char* kSelection = "InterruptSelectionGrp";
constexpr const char* kTraps = "TrapSettingsGrp";
constexpr std::uint8_t kExternalInterrupt = 2;

const LayoutEntry kIntTrapLayout[] = {
    Group(kSettings, " Interrupt Settings ", 0),
    Group(kSelection, " Interrupt Selection ", 1),
    Group(kTraps, " Trap Settings ", 2),
    Bound(Combo, "vectorTable", "Vector Table:", kSettings, 0),
    Bound(Combo, "initialCPUIntPrio", "Initial CPU Int. Priority:", kSettings, 1),
    Bound(Check, "interruptNesting", "Interrupt Nesting", kSettings, 2).At(Left),
    Bound(Check, "mclrEnabled", "MCLR Enabled", kSettings, 2).At(Right),
    Unbound(Check, "globalInterruptEnable", "Global Interrupt Enable", kSettings, 3).At(Left),
    Unbound(Check, "peripheralInterruptEnable", "Peripheral Interrupt Enabled", kSettings, 3).At(Right),
    Unbound(ListBox, "availableInterruptsLB", "Available Interrupts:", kSelection, 0).At(Left).Span(5),
    Unbound(ListBox, "enabledInterruptsLB", "Enabled Interrupts:", kSelection, 0).At(Right).Span(5),
    Unbound(BitBtn, "enableInterruptBtn", "Enable >>", kSelection, 1).At(Left),
    Unbound(BitBtn, "disableInterruptBtn", "<< Disable", kSelection, 1).At(Right),
    Unbound(ValueLabel, "isrNameL", "ISR Name:", kSelection, 2).At(Left).LabelName("isrNameLL"),
    Unbound(ValueLabel, "isrAddrL", "Addr. (Hex):", kSelection, 2).At(Right).LabelName("isrAddrLL"),
    Unbound(Combo, "priorityCB", "Priority:", kSelection, 3).At(Left).LabelName("priorityL").Items("0|1|2|3|4|5|6|7"),
    Unbound(Combo, "polarityCB", "Int. On:", kSelection, 3).At(Right).LabelName("polarityL")
        .Items("Rising Edge|Falling Edge"),
    Bound(Check, "accumAOverflowTrap", "Accumulator A Overflow Trap", kTraps, 0),
    Bound(Check, "accumBOverflowTrap", "Accumulator B Overflow Trap", kTraps, 1),
    Bound(Check, "accumBit39OverflowTrap", "Accumulator Bit-39 Overflow Trap", kTraps, 2),
};

const DialogSpec kIntTrapSpec{"IntTrapCfgForm", "Interrupts and Traps Configuration", InstanceRule::Fixed,
                              "<PX>_INTERRUPT_INSTANCE", "", kInvalidFeatureMessage, 3, kIntTrapLayout,
                              LayoutMetrics{520, 150, 110}};

AnsiString DeviceName() {
  Repository* repository = GetRepository();
  return repository ? repository->GetDeviceInfo().GetPackageInfo().deviceName : AnsiString();
}

// The claim's value has a 1 at the lowest bit of its mask.
bool ClaimSetsItsLowestBit(const RegisterClaimant& claim) {
  return claim.GetValue().Get(claim.GetMask().GetLowestSet()) == 1;
}

void SelectIndexOrLast(TListBox* list, int index) {
  const int count = static_cast<int>(list->Items.size());
  list->SetItemIndex(count == 0 ? -1 : index < count ? index : count - 1);
}

}  // namespace

TIntTrapCfgForm::TIntTrapCfgForm(TComponent* owner, PlacedPeripheral* node)
    : TConfigDialog(owner, node, kIntTrapSpec) {
  availableInterruptsLB = Find<TListBox>("availableInterruptsLB");
  enabledInterruptsLB = Find<TListBox>("enabledInterruptsLB");
  priorityCB = Find<TComboBox>("priorityCB");
  polarityCB = Find<TComboBox>("polarityCB");
  isrNameL = Find<TLabel>("isrNameL");
  isrAddrL = Find<TLabel>("isrAddrL");
  isrNameL->Font.Color = isrAddrL->Font.Color = RGBColor(128, 0, 0);
  OnShow = [this](TObject* s) { FormShow(s); };
  enabledInterruptsLB->OnClick = [this](TObject* s) { enabledInterruptsLBClick(s); };
  Find<TButton>("enableInterruptBtn")->OnClick = [this](TObject* s) { enableInterruptBtnClick(s); };
  Find<TButton>("disableInterruptBtn")->OnClick = [this](TObject* s) { disableInterruptBtnClick(s); };
  priorityCB->OnChange = [this](TObject* s) { priorityCBChange(s); };
  polarityCB->OnChange = [this](TObject* s) { polarityCBChange(s); };
  if (!Instance()) return;
  BindTable();
  // The global and peripheral enables are settings of the 8-bit family's
  // built-in interrupt feature only; the DSP family has none, so its boxes
  // end disabled.
  auto* global = Find<TCheckBox>("globalInterruptEnable");
  auto* peripheral = Find<TCheckBox>("peripheralInterruptEnable");
  if (IsDspDevice(DeviceName())) {
    Bind("globalInterruptEnable");
    Bind("peripheralInterruptEnable");
  } else {
    associateControlWith(Instance(), global, "globalInterruptEnabled");
    associateControlWith(Instance(), peripheral, "peripheralInterruptEnabled");
    priorityCB->ClearItems();
    priorityCB->Items = {"0", "1"};
  }
}

RegisterClaimant* TIntTrapCfgForm::FindBitFieldClaim(const AnsiString& bitFieldName) {
  Repository* repository = GetRepository();
  BitField* field = repository ? repository->FindBitField(bitFieldName) : nullptr;
  if (!field || !field->GetRegister()) return nullptr;
  for (RegisterClaimant* claim : field->GetRegister()->GetClaimants())
    if (claim->GetMask() == field->GetMask()) return claim;
  return nullptr;
}

void TIntTrapCfgForm::FormShow(TObject*) {
  FillInterruptLists();
  enabledInterruptsLBClick(enabledInterruptsLB);
}

void TIntTrapCfgForm::FillInterruptLists() {
  availableInterruptsLB->ClearItems();
  enabledInterruptsLB->ClearItems();
  Repository* repository = GetRepository();
  if (ResourceList<InterruptResource>* interrupts = repository ? repository->GetInterrupts() : nullptr) {
    for (InterruptResource* interrupt : *interrupts) {
      const InterruptInfo& info = interrupt->GetInterruptInfo();
      if (info.IsTrap()) continue;
      const RegisterClaimant* claim = FindBitFieldClaim(info.GetEnableBitName());
      if (!claim) continue;
      (ClaimSetsItsLowestBit(*claim) ? enabledInterruptsLB : availableInterruptsLB)->Items.push_back(info.GetName());
    }
  }
  for (TListBox* list : {availableInterruptsLB, enabledInterruptsLB})
    if (!list->Items.empty()) list->SetItemIndex(0);
}

void TIntTrapCfgForm::enabledInterruptsLBClick(TObject*) {
  static const char* const kDetails[] = {"isrNameLL", "isrAddrLL", "isrNameL", "isrAddrL", "priorityL"};
  Repository* repository = GetRepository();
  selected_ = enabledInterruptsLB->ItemIndex() >= 0 && repository
                  ? repository->FindInterrupt(enabledInterruptsLB->Text())
                  : nullptr;
  for (const char* name : kDetails) Find<TControl>(name)->Enabled = selected_ != nullptr;
  priorityCB->Enabled = selected_ != nullptr;
  if (!selected_) {
    polarityCB->Enabled = false;
    Find<TControl>("polarityL")->Enabled = false;
    return;
  }
  const InterruptInfo& info = selected_->GetInterruptInfo();
  const RegisterClaimant* priority = FindBitFieldClaim(info.GetPriorityBitName());
  priorityCB->SetItemIndex(
      priority ? priorityCB->IndexOf(IntToAnsiString(priority->GetValue().GetField(priority->GetMask().GetLowestSet(),
                                                                                   priority->GetMask().GetHighestSet())))
               : -1);
  const bool external = info.GetKind() == kExternalInterrupt;
  polarityCB->Enabled = external;
  Find<TControl>("polarityL")->Enabled = external;
  if (external) {
    const RegisterClaimant* edge = FindBitFieldClaim(info.GetEdgePolarityBitName());
    bool falling = false;
    for (std::uint32_t bit = 0; edge && bit < edge->GetValue().GetSize(); ++bit) falling = falling || edge->GetValue().Get(bit);
    polarityCB->SetItemIndex(polarityCB->IndexOf(falling ? "Falling Edge" : "Rising Edge"));
  }
  isrNameL->SetCaption(info.GetISRHandler().symbol);
  isrAddrL->SetCaption(info.GetISRHandler().address);
}

void TIntTrapCfgForm::enableInterruptBtnClick(TObject*) {
  const int index = availableInterruptsLB->ItemIndex();
  Repository* repository = GetRepository();
  if (index < 0 || !repository) return;
  const AnsiString name = availableInterruptsLB->Text();
  InterruptResource* interrupt = repository->FindInterrupt(name);
  RegisterClaimant* claim = interrupt ? FindBitFieldClaim(interrupt->GetInterruptInfo().GetEnableBitName()) : nullptr;
  // An enable bit that no setting claimed cannot be switched from here.
  if (!claim || !claim->GetUserControl()) return;
  setEnumerationValue(claim->GetUserControl(), "enable");
  enabledInterruptsLB->Items.push_back(name);
  enabledInterruptsLB->SetItemIndex(static_cast<int>(enabledInterruptsLB->Items.size()) - 1);
  availableInterruptsLB->Delete(index);
  SelectIndexOrLast(availableInterruptsLB, index);
  enabledInterruptsLBClick(enabledInterruptsLB);
}

void TIntTrapCfgForm::disableInterruptBtnClick(TObject*) {
  if (!selected_) return;
  RegisterClaimant* claim = FindBitFieldClaim(selected_->GetInterruptInfo().GetEnableBitName());
  if (!claim || !claim->GetUserControl()) return;
  const AnsiString name = enabledInterruptsLB->Text();
  setEnumerationValue(claim->GetUserControl(), "disable");
  availableInterruptsLB->Items.push_back(name);
  SelectIndexOrLast(availableInterruptsLB, availableInterruptsLB->IndexOf(name));
  enabledInterruptsLB->Delete(enabledInterruptsLB->ItemIndex());
  SelectIndexOrLast(enabledInterruptsLB, static_cast<int>(enabledInterruptsLB->Items.size()) - 1);
  enabledInterruptsLBClick(enabledInterruptsLB);
}

void TIntTrapCfgForm::ChooseClaimedValue(const AnsiString& bitFieldName, TComboBox* combo) {
  RegisterClaimant* claim = FindBitFieldClaim(bitFieldName);
  auto* setting = claim ? dynamic_cast<UserControlEnumeration*>(claim->GetUserControl()) : nullptr;
  const int index = combo->IndexOf(combo->Text());
  // A text that is not among the items, or beyond the setting's values,
  // names no value.
  if (!setting || index < 0 || index >= static_cast<int>(setting->GetOptions().Count())) return;
  setting->SetByIndex(index);
  setting->Apply(true, setting);
}

void TIntTrapCfgForm::priorityCBChange(TObject*) {
  if (selected_) ChooseClaimedValue(selected_->GetInterruptInfo().GetPriorityBitName(), priorityCB);
}

void TIntTrapCfgForm::polarityCBChange(TObject*) {
  if (selected_) ChooseClaimedValue(selected_->GetInterruptInfo().GetEdgePolarityBitName(), polarityCB);
}
