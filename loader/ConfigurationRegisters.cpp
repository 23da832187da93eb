#include <algorithm>
#include <vector>

#include "loader/LoadSupport.h"
#include "loader/XMLContainer.h"
#include "model/DeviceFamily.h"
#include "model/Repository.h"

using pxloader::DocumentReader;

namespace {

// Deletes the fields of a register that were not handed to its resource.
void DeleteFields(const std::vector<BitField*>& fields) {
  for (BitField* field : fields) delete field;
}

// "i" + instance + "_" + key, written into a string of its length.
AnsiString FieldName(std::string_view instance, std::string_view key) {
  AnsiString name(instance.size() + key.size() + 2, 'i');
  char* out = name.data() + 1;
  out = std::copy(instance.begin(), instance.end(), out);
  *out++ = '_';
  std::copy(key.begin(), key.end(), out);
  return name;
}

// Builds one register into its fresh resource: its description and its own
// bit fields. Every field made here belongs to this register alone. The
// resource is only written once every field was read, and its list is
// filled by adding the fields in document order, the order that copying a
// list built that way into a description and the description into the
// resource gives. A further required attribute, not used, is checked
// after the address (the device configuration registers' "unused").
// The fields are made in `room`, the register list's; `fields` is room for
// the fields read, kept from one register to the next.
bool ReadRegister(DocumentReader& reader, XMLNode node, const AnsiString& group, RegisterResource* resource,
                  ObjectPool& room, std::vector<BitField*>& fields, const char* required = nullptr) {
  std::string_view key, address, por;
  if (!reader.TrimmedView(node, "key", key) || !reader.TrimmedView(node, "addr", address) ||
      (required && !reader.Require(node, required)))
    return false;
  if (node.GetAttributeView("por", por)) por = TrimView(por);

  fields.clear();
  std::string_view fieldKey, description, instance;
  for (XMLNode fieldNode : node.ChildNodes()) {
    std::int64_t mask = 0;
    if (!reader.TrimmedView(fieldNode, "key", fieldKey) || !reader.Integer(fieldNode, "mask", 0, UINT32_MAX, mask) ||
        !reader.View(fieldNode, "desc", description)) {
      DeleteFields(fields);
      return false;
    }
    instance = fieldNode.GetAttributeView("instance", instance) ? TrimView(instance) : std::string_view("1");
    fields.push_back(
        BitField::Make(FieldName(instance, fieldKey), static_cast<std::uint32_t>(mask), description, &room));
  }
  RegisterInfo& info = resource->GetRegisterInfo();
  info.SetGroup(group);
  info.GetName().assign(key);
  info.GetAddress().assign(address);
  info.GetPORValue().assign(por);
  resource->SetName(info.GetName());
  LinkedList<BitField>& list = info.GetBitFields();
  list.Reserve(static_cast<std::uint32_t>(fields.size()));
  for (BitField* field : fields) {
    if (!list.AddNew(field)) {
      delete field;
      continue;
    }
    field->SetRegister(resource);
  }
  return true;
}

// The highest address of a device's registers: the DSP family's program
// space of 24 bits holds its configuration registers, the 8-bit family's lie
// in a space of 22 bits.
std::int64_t HighestAddress(const AnsiString& device) {
  switch (GetDeviceFamily(device)) {
    case DeviceFamily::Dsp: return 0xFFFFFF;
    case DeviceFamily::EightBit: return 0x3FFFFF;
    case DeviceFamily::None: break;
  }
  return UINT32_MAX;
}

// Notes a register address that is a number outside the address space; a
// text that is no number is left to the reports, which skip it.
void NoteAddress(DocumentReader& reader, XMLNode node, const RegisterInfo& info, std::int64_t highest) {
  const std::optional<std::int64_t> address = pxloader::ParseInteger(info.GetAddress());
  if (!address || (*address >= 0 && *address <= highest)) return;
  reader.Note(node, "the address \"" + info.GetAddress() + "\" of the register " + info.GetName() +
                        " is outside the device's addresses 0 to " + Format("0x%llX", static_cast<long long>(highest)));
}

}  // namespace

bool TXMLContainer::ReadConfigurationRegisters(Repository* repository, const XMLDocument& document) {
  DocumentReader reader(document, &findings_);
  XMLNode root = reader.Root();
  XMLNodeList children = root.ChildNodes();
  const std::int64_t highest = HighestAddress(repository->GetDeviceInfo().GetPackageInfo().deviceName);
  XMLNode special, config;
  if (!reader.Child(root, children, "specialFunctionRegisters", special) ||
      !reader.Child(root, children, "deviceConfigurationRegisters", config))
    return false;

  // The list is sized once: every keyed register of every group, and every
  // device configuration register.
  const XMLNodeList groups = special.ChildNodes();
  const XMLNodeList configRegisters = config.ChildNodes();
  std::uint32_t count = static_cast<std::uint32_t>(configRegisters.Count());
  for (XMLNode group : groups)
    for (XMLNode child : group.ChildNodes())
      if (child.HasAttribute("key")) ++count;
  ResourceList<RegisterResource>* registers = repository->CreateRegisters(count);
  if (!registers || registers->Size() != count) return reader.Fail(root, "no memory for the registers");

  std::uint32_t slot = 0;
  ObjectPool& room = repository->GetRegisterRoom();
  std::vector<BitField*> fields;
  for (XMLNode group : groups) {
    AnsiString groupName = group.LocalName();
    for (XMLNode child : group.ChildNodes()) {
      if (child.HasAttribute("key")) {
        RegisterResource* resource = registers->At(slot++);
        if (!ReadRegister(reader, child, groupName, resource, room, fields)) return false;
        NoteAddress(reader, child, resource->GetRegisterInfo(), highest);
      } else if (child.LocalNameIs("UnusedRegs")) {
        if (!reader.Require(child, "addr")) return false;
      }
    }
  }
  for (XMLNode child : configRegisters) {
    RegisterResource* resource = registers->At(slot++);
    if (!ReadRegister(reader, child, "DCR", resource, room, fields, "unused")) return false;
    NoteAddress(reader, child, resource->GetRegisterInfo(), highest);
  }
  return true;
}
