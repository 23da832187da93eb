#include "reports/DebugViewText.h"

#include "model/Constraints.h"

namespace {

AnsiString Unsigned(std::int64_t number) { return IntToAnsiString(static_cast<std::uint32_t>(number)); }

AnsiString OwnerName(const Claimant* claim) {
  return claim && claim->GetOwner() ? claim->GetOwner()->GetName() : AnsiString();
}

// Upper-case hexadecimal of at least `digits` digits.
AnsiString Hex(std::uint32_t value, int digits) { return Format("%0*X", digits, value); }

// The bits of the vector, bit 0 first (at most 32).
std::uint32_t AllBits(const RegisterBits& bits) { return bits.GetSize() ? bits.GetField(0, bits.GetSize() - 1) : 0; }

bool IsChoice(std::uint8_t type) {
  return type == UserControl::TypeComboBox || type == UserControl::TypeCheckBox || type == UserControl::TypeNoControl;
}

void AddAction(TTreeNodes& tree, TTreeNode* actions, const UserAction* action) {
  if (!action) {
    tree.AddChild(actions, "NULL ACTION");
    return;
  }
  TTreeNode* node = tree.AddChild(actions, action->GetName());
  if (action->GetConstraints().IsEmpty()) {
    tree.AddChild(node, "NO CONSTRAINTS");
    return;
  }
  TTreeNode* constraints = tree.AddChild(node, "constraints");
  for (const FeatureConstraint* constraint : action->GetConstraints())
    tree.AddChild(constraints, constraint ? constraint->Describe() : AnsiString("NULL CONSTRAINT"));
}

AnsiString ClaimLine(const Claimant& claim) {
  const ResourceType* resource = claim.GetResource();
  const AnsiString name = resource ? resource->GetName() : AnsiString();
  const int kind = resource ? resource->GetKind() : 0;
  const auto* reg = dynamic_cast<const RegisterClaimant*>(&claim);
  if (kind == kPinResource) return "Pin:  " + name;
  if (kind == kRegisterResource && reg)
    return "Reg:  " + name + "  " + "  bits=0x" + Hex(AllBits(reg->GetValue()), 4) + "  mask=0x" +
           Hex(AllBits(reg->GetMask()), 4) + "  field=" + reg->GetFieldName();
  return "Unkown claim type:  " + IntToAnsiString(kind) + " " + name;
}

}  // namespace

ViewLines FeatureListLines(Repository* repository) {
  if (!repository) return {"BAD", "REPOSITORY"};
  ViewLines lines;
  for (const Feature* feature : repository->GetFeatures())
    lines.push_back(feature ? feature->GetName() : AnsiString("NULL FOUND"));
  return lines;
}

ViewLines InstanceListLines(Repository* repository) {
  if (!repository) return {"BAD", "REPOSITORY"};
  const FeatureInstances* instances = repository->GetFeatureInstances();
  if (!instances) return {"INVALID INSTANCE LIST"};
  ViewLines lines;
  for (const FeatureInstance* instance : instances->GetInstances()) {
    if (!instance) {
      lines.push_back("NULL FOUND");
      continue;
    }
    lines.push_back(instance->GetName());
    lines.push_back(instance->GetFeature() ? " " + instance->GetFeature()->GetName() : AnsiString(" NO FEATURE"));
  }
  return lines;
}

ViewLines GroupListLines(Repository* repository) {
  if (!repository) return {"BAD", "REPOSITORY"};
  const FeatureInstances* instances = repository->GetFeatureInstances();
  if (!instances) return {"INVALID INSTANCE LIST"};
  ViewLines lines;
  for (const FeatureGroup* group : instances->GetGroups())
    if (group) lines.push_back(group->GetName() + "  [" + IntToAnsiString(group->GetCount()) + "]");
  return lines;
}

ViewLines PinListLines(const Repository& repository) {
  ViewLines lines;
  if (!repository.GetPins()) return lines;
  for (const PinResource* pin : *repository.GetPins()) {
    const PinInfo& info = pin->GetPinInfo();
    lines.push_back(Unsigned(info.GetPinNumber()) + " " + info.GetName());
    lines.push_back("  Pin Aliases:");
    for (const AnsiString& alias : info.GetAliases()) lines.push_back("    " + alias);
    if (info.GetAliases().Size() == 0) lines.push_back("    NONE.");
    lines.push_back("  Claimants:");
    for (const PinClaimant* claim : pin->GetClaimants())
      lines.push_back(claim ? "    " + OwnerName(claim) : AnsiString("    NULL CLAIMANT FOUND"));
    if (pin->GetClaimants().IsEmpty()) lines.push_back("    NONE.");
  }
  return lines;
}

ViewLines IntListLines(const Repository& repository) {
  ViewLines lines;
  if (!repository.GetInterrupts()) return lines;
  for (const InterruptResource* interrupt : *repository.GetInterrupts()) {
    const InterruptInfo& info = interrupt->GetInterruptInfo();
    lines.push_back(info.GetName());
    lines.push_back("  " + info.GetEnableBitName() + "/" + info.GetPriorityBitName() + "/" +
                    info.GetEdgePolarityBitName());
  }
  return lines;
}

ViewLines RegListLines(const Repository& repository) {
  ViewLines lines;
  if (!repository.GetRegisters()) return lines;
  for (const RegisterResource* reg : *repository.GetRegisters()) {
    const RegisterInfo& info = reg->GetRegisterInfo();
    const int width = static_cast<int>(reg->GetValueBits().GetSize());
    lines.push_back(info.GetName());
    lines.push_back("  Addr=" + info.GetAddress());
    lines.push_back("  Value=0x" + Hex(AllBits(reg->GetValueBits()), (width - 1) / 4));
    lines.push_back("  POR Value=" + info.GetPORValue());
    lines.push_back("  Fields:");
    for (const BitField* field : info.GetBitFields())
      lines.push_back("    " + field->GetName() + "[" + IntToAnsiString(field->GetLowestBit()) + "," +
                      IntToAnsiString(field->GetHighestBit()) + "]");
    lines.push_back("  Claims:");
    for (const RegisterClaimant* claim : reg->GetClaimants()) {
      if (!claim) {
        lines.push_back("    NULL CLAIMANT FOUND");
        continue;
      }
      const std::uint32_t low = claim->GetMask().GetLowestSet(), high = claim->GetMask().GetHighestSet();
      lines.push_back("     " + OwnerName(claim) + "[" + IntToAnsiString(high) + "," + IntToAnsiString(low) + "]  " +
                      Hex(claim->GetValue().GetField(low, high), 4));
    }
  }
  return lines;
}

AnsiString ModifiedText(const Repository* repository) {
  if (!repository) return "";
  return repository->IsModified() ? "modified" : "clean";
}

void FillDeviceTree(TTreeNodes& tree, DeviceInfo& device) {
  tree.Add("name: " + device.GetName());
  tree.Add("revision:  " + device.GetRevision());
  tree.Add("family:  " + device.GetFamily());
  tree.Add("type:  " + device.GetType());
  tree.Add("package:  " + device.GetPackageType());
  tree.Add("# of pins:  " + Unsigned(device.GetPinCount()));
  TTreeNode* memory = tree.Add("Memory");
  tree.AddChild(memory, "RAM:  " + Unsigned(device.GetRAMSize()));
  tree.AddChild(memory, "Flash:  " + Unsigned(device.GetFlashSize()));
  tree.AddChild(memory, "EEPROM:  " + Unsigned(device.GetEEPROMSize()));

  Vector<DeviceInfo::TempRange>& temps = device.GetTempRanges();
  TTreeNode* ranges = tree.Add(temps.Size() == 0 ? "Temperature Ranges:  None" : "Temperature Ranges");
  for (std::uint32_t t = 0; t < temps.Size(); ++t) {
    DeviceInfo::TempRange& temp = temps[t];
    const bool tempSelected = static_cast<std::int32_t>(t) == device.GetSelectedTempIndex();
    TTreeNode* tempNode = tree.AddChild(ranges, temp.text + (tempSelected ? "<selected>" : "") +
                                                    (temp.voltRanges.Size() == 0 ? ":  No voltage ranges." : ""));
    for (std::uint32_t v = 0; v < temp.voltRanges.Size(); ++v) {
      DeviceInfo::VoltRange& volt = temp.voltRanges[v];
      const bool voltSelected = tempSelected && static_cast<std::int32_t>(v) == temp.selected;
      TTreeNode* voltNode = tree.AddChild(tempNode, volt.text + (voltSelected ? "<selected>" : "") +
                                                        (volt.freqRanges.Size() == 0 ? ":  No frequency ranges." : ""));
      for (std::uint32_t f = 0; f < volt.freqRanges.Size(); ++f) {
        const bool freqSelected = voltSelected && static_cast<std::int32_t>(f) == volt.selected;
        tree.AddChild(voltNode, volt.freqRanges[f].text + (freqSelected ? "<selected>" : ""));
      }
    }
  }
}

void FillControlsTree(TTreeNodes& tree, const FeatureInstance& instance) {
  for (const UserControl* setting : instance.GetUserControls()) {
    TTreeNode* node = tree.Add(setting->GetName());
    tree.AddChild(node, AnsiString("state=  ") + (setting->IsEnabled() ? "enabled" : "disabled") + "," +
                            (setting->IsVisible() ? "visible" : "hidden") + (setting->IsEditable() ? "" : ",read-only"));
    if (IsChoice(setting->GetType())) {
      tree.AddChild(node, "Type:  Enumeration");
      const UserAction* current = setting->CurrentValue();
      tree.AddChild(node, "value=" + (current ? current->GetName() : AnsiString()));
      TTreeNode* actions = tree.AddChild(node, "actions");
      if (const auto* choice = dynamic_cast<const UserControlEnumeration*>(setting))
        for (const UserAction* option : choice->GetOptions()) AddAction(tree, actions, option);
    } else if (setting->GetType() == UserControl::TypeEdit) {
      const auto* edit = dynamic_cast<const UserControlEdit*>(setting);
      tree.AddChild(node, "value='" + (edit ? edit->GetText() : AnsiString()) + "'");
      AddAction(tree, tree.AddChild(node, "actions"), edit ? edit->GetAction() : nullptr);
    }
  }
}

ViewLines ConflictLines(const FeatureInstance& instance) {
  if (instance.GetConflicts().IsEmpty()) return {"No Conflicts."};
  ViewLines lines;
  for (const ConflictList* conflict : instance.GetConflicts()) {
    const Claimant* first = conflict && !conflict->IsEmpty() ? conflict->GetFirst() : nullptr;
    if (!first) {
      lines.push_back("NULL CLAIMANT");
      continue;
    }
    const ResourceType* resource = first->GetResource();
    if (!resource || resource->GetName().empty()) {
      lines.push_back("UNNAMED RESOURCE");
      continue;
    }
    lines.push_back(resource->GetName());
    for (const Claimant* claim : *conflict) lines.push_back("  " + OwnerName(claim));
  }
  return lines;
}

ViewLines ClaimLines(const FeatureInstance& instance) {
  ViewLines lines;
  for (const UserControl* setting : instance.GetUserControls())
    for (const Claimant* claim : setting->GetClaimants()) lines.push_back(ClaimLine(*claim));
  return lines;
}

ViewLines PinNames(const LinkedList<PinResource>& pins) {
  ViewLines lines;
  for (const PinResource* pin : pins) lines.push_back(pin->GetName());
  return lines;
}
