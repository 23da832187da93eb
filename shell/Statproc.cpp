#include "shell/Statproc.h"

#include <cstdint>

#include "model/FeatureInstance.h"
#include "model/Resources.h"

AnsiString ClaimOwnerName(const Claimant* claimant) {
  const FeatureInstance* owner = claimant ? claimant->GetOwner() : nullptr;
  if (!owner) return AnsiString();
  const AnsiString& name = owner->GetName();
  return name.find("<PX>") != AnsiString::npos ? AnsiString("SYS") : name;
}

namespace {

AnsiString Unsigned(std::int32_t value) { return IntToAnsiString(static_cast<std::uint32_t>(value)); }

}  // namespace

void WriteConflict(const ConflictList& list, TStrings& lines) {
  const Claimant* first = list.GetFirst();
  const ResourceType* resource = first ? first->GetResource() : nullptr;
  if (!resource) return;  // an empty list names no resource: nothing to tell
  switch (resource->GetKind()) {
    case kPinResource:
      WritePinConflict(list, lines);
      break;
    case kRegisterResource:
      WriteRegisterConflict(list, lines);
      break;
    default:
      lines.Add("Unsupported resource identifier:  " + IntToAnsiString(resource->GetKind()) + " [" +
                resource->GetName() + "]");
      break;
  }
}

void WritePinConflict(const ConflictList& list, TStrings& lines) {
  const auto* pin = dynamic_cast<const PinResource*>(list.GetFirst()->GetResource());
  if (!pin) return;
  lines.Add("Assignment Conflict:");
  const PinInfo& info = pin->GetPinInfo();
  if (!info.GetPortName().empty()) {
    lines.Add("Port:  " + info.GetPortName());
    lines.Add("Pin:   " + Unsigned(info.GetPortBit()));
  } else {
    lines.Add("Pkg Pin:  " + Unsigned(info.GetPinNumber()));
  }
  int i = 1;
  for (const Claimant* claimant : list) {
    const auto* pinClaim = dynamic_cast<const PinClaimant*>(claimant);
    lines.Add("Claimer #" + IntToAnsiString(i++) + ":  " + ClaimOwnerName(claimant) + "/" +
              (pinClaim ? pinClaim->GetPinName() : AnsiString()));
  }
}

void WriteRegisterConflict(const ConflictList& list, TStrings& lines) {
  const auto* reg = dynamic_cast<const RegisterResource*>(list.GetFirst()->GetResource());
  if (!reg) return;
  lines.Add("Conflict:");
  lines.Add("SFR:  " + reg->GetRegisterInfo().GetName());
  int i = 1;
  for (const Claimant* claimant : list) {
    const auto* regClaim = dynamic_cast<const RegisterClaimant*>(claimant);
    lines.Add("Claimer #" + IntToAnsiString(i++) + ":  " + ClaimOwnerName(claimant) + " [" +
              (regClaim ? regClaim->GetFieldName() : AnsiString()) + "]");
  }
}

void WriteConflictLines(const FeatureInstance& instance, TStrings& lines) {
  const auto& conflicts = instance.GetConflicts();
  bool first = true;
  for (const ConflictList* list : conflicts) {
    if (!first) lines.Add("");
    first = false;
    WriteConflict(*list, lines);
  }
}
