#include "loader/DeviceReport.h"

#include <set>

#include "model/Constraints.h"
#include "model/Repository.h"

namespace {

template <typename List>
std::uint32_t SizeOf(const List* list) {
  return list ? list->Size() : 0;
}

// The value a setting holds now: an edit setting's text, a choice's value name.
AnsiString ValueOf(const UserControl& setting) {
  if (auto* edit = dynamic_cast<const UserControlEdit*>(&setting)) return edit->GetText();
  UserAction* value = setting.CurrentValue();
  return value ? value->GetName() : AnsiString("<none>");
}

// Continuation lines of a message are indented under its first line.
AnsiString Indented(const AnsiString& text, const AnsiString& indent) {
  AnsiString out;
  for (char c : text) {
    out += c;
    if (c == '\n') out += indent;
  }
  return out;
}

// The values a setting may take.
std::vector<const UserAction*> ValuesOf(const UserControl& setting) {
  std::vector<const UserAction*> values;
  if (auto* choice = dynamic_cast<const UserControlEnumeration*>(&setting))
    for (const UserAction* value : choice->GetOptions()) values.push_back(value);
  if (auto* edit = dynamic_cast<const UserControlEdit*>(&setting); edit && edit->GetAction())
    values.push_back(edit->GetAction());
  return values;
}

}  // namespace

std::vector<AnsiString> ClaimsThatDoNotFit(const Repository& repository) {
  std::vector<AnsiString> found;
  std::set<AnsiString> said;
  const FeatureInstances* instances = repository.GetFeatureInstances();
  if (!instances) return found;
  for (const FeatureInstance* instance : instances->GetInstances()) {
    for (const UserControl* setting : instance->GetUserControls()) {
      for (const UserAction* value : ValuesOf(*setting)) {
        for (const FeatureConstraint* constraint : value->GetConstraints()) {
          auto* claim = dynamic_cast<const ClaimRegister*>(constraint);
          auto* constant = claim ? dynamic_cast<AbsoluteRegisterConfigSource*>(claim->GetValueSource()) : nullptr;
          if (!constant) continue;
          const AnsiString name = ExpandResourceName(claim->GetNameSource()->GetName(), setting);
          const BitField* field = repository.FindBitField(name);
          const std::uint32_t raw = constant->GetValue(nullptr);
          if (!field || FitsField(raw, *field)) continue;
          const AnsiString text = "Value " + IntToAnsiString(raw) + " does not fit in register field '" + name +
                                  "' claimed in control " + setting->GetName() + " of " + instance->GetName() + ".";
          if (said.insert(text).second) found.push_back(text);
        }
      }
    }
  }
  return found;
}

AnsiString RenderDeviceReport(Repository& repository, const std::vector<MessageRecord>& messages) {
  DeviceInfo& device = repository.GetDeviceInfo();
  const PackageInfo& package = device.GetPackageInfo();
  std::uint32_t bitFields = 0;
  if (const ResourceList<RegisterResource>* registers = repository.GetRegisters())
    for (RegisterResource* reg : *registers) bitFields += reg->GetRegisterInfo().GetBitFields().Count();
  const FeatureInstances* instances = repository.GetFeatureInstances();

  AnsiString out;
  out += "Device: " + device.GetName() + " (revision " + device.GetRevision() + ", type " + device.GetType() + ")\n";
  out += "Family: " + device.GetFamily() + "\n";
  out += "Package: " + package.packageInUse + " (" + package.packageType + ", " +
         IntToAnsiString(package.numberOfPins) + " pins)\n";
  out += "Packages offered:";
  for (const AnsiString& name : package.packageNames)
    if (!name.empty()) out += " " + name;
  out += "\n";
  out += "Pins: " + IntToAnsiString(SizeOf(repository.GetPins())) + "\n";
  out += "Registers: " + IntToAnsiString(SizeOf(repository.GetRegisters())) + "\n";
  out += "Bit fields: " + IntToAnsiString(bitFields) + "\n";
  out += "Interrupts: " + IntToAnsiString(SizeOf(repository.GetInterrupts())) + "\n";
  out += "Features: " + IntToAnsiString(repository.GetFeatures().Count()) + "\n";
  out += "Instances: " + IntToAnsiString(instances ? instances->GetInstances().Size() : 0) + "\n";
  if (instances) {
    for (FeatureInstance* instance : instances->GetInstances()) {
      const Feature* feature = instance->GetFeature();
      out += "Instance " + instance->GetName() + " (feature " + (feature ? feature->GetName() : "<none>") + ")\n";
      // An instance holds its settings in the order of the feature document.
      for (UserControl* setting : instance->GetUserControls())
        out += "  " + setting->GetName() + " = " + ValueOf(*setting) + "\n";
    }
  }
  out += "Messages: " + IntToAnsiString(static_cast<long long>(messages.size())) + "\n";
  for (const MessageRecord& message : messages)
    out += "  [" + message.caption + "] " + Indented(message.text, "    ") + "\n";
  return out;
}
