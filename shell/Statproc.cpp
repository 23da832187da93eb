#include "shell/Statproc.h"

#include <charconv>
#include <cstdint>
#include <string_view>

#include "model/FeatureInstance.h"
#include "model/Resources.h"

namespace {

const AnsiString kNoName;
const AnsiString kSystemName = "SYS";

// What ClaimOwnerName gives, without a copy.
const AnsiString& OwnerName(const Claimant* claimant) {
  const FeatureInstance* owner = claimant ? claimant->GetOwner() : nullptr;
  if (!owner) return kNoName;
  const AnsiString& name = owner->GetName();
  return name.find("<PX>") != AnsiString::npos ? kSystemName : name;
}

AnsiString Unsigned(std::int32_t value) { return IntToAnsiString(static_cast<std::uint32_t>(value)); }

// "Claimer #n:  owner" and the separator, written over the line of the
// claimer before (keeping its room), which is then added with what follows.
void StartClaimer(std::string& line, int n, const Claimant* claimant, std::string_view separator) {
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  line.assign("Claimer #");
  line.append(digits, end);
  line.append(":  ", 3);
  line += OwnerName(claimant);
  line += separator;
}

}  // namespace

AnsiString ClaimOwnerName(const Claimant* claimant) { return OwnerName(claimant); }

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
  std::string line;
  for (const Claimant* claimant : list) {
    StartClaimer(line, i++, claimant, "/");
    if (const auto* pinClaim = ClaimantAs<PinClaimant>(claimant)) line += pinClaim->GetPinName();
    lines.Add(line);
  }
}

void WriteRegisterConflict(const ConflictList& list, TStrings& lines) {
  const auto* reg = dynamic_cast<const RegisterResource*>(list.GetFirst()->GetResource());
  if (!reg) return;
  lines.Add("Conflict:");
  lines.Add("SFR:  " + reg->GetRegisterInfo().GetName());
  int i = 1;
  std::string line;
  for (const Claimant* claimant : list) {
    StartClaimer(line, i++, claimant, " [");
    if (const auto* regClaim = ClaimantAs<RegisterClaimant>(claimant)) line += regClaim->GetFieldName();
    line += ']';
    lines.Add(line);
  }
}

void WriteConflictLines(const FeatureInstance& instance, TStrings& lines) {
  const auto& conflicts = instance.GetConflicts();
  // At most a separator and three heading lines before a list's claimers.
  int room = lines.Count();
  for (const ConflictList* list : conflicts) room += 4 + static_cast<int>(list->Count());
  lines.Reserve(room);
  bool first = true;
  for (const ConflictList* list : conflicts) {
    if (!first) lines.Add("");
    first = false;
    WriteConflict(*list, lines);
  }
}
