#include "builtins/BuiltInFeatures.h"

#include <vector>

#include "builtins/DspFamily.h"
#include "model/Constraints.h"
#include "model/Feature.h"
#include "model/FeatureInstance.h"
#include "model/Repository.h"

namespace {

const char kInterruptFeature[] = "<PX>_INTERRUPT_FEATURE";
const char kSystemFeature[] = "<PX>_SYSTEM_FEATURE";

// One value of a setting: its name, its display text (empty: none) and the
// register claims it makes, each bit field with its value.
struct BuiltInValue {
  AnsiString name;
  AnsiString text;
  std::vector<std::pair<AnsiString, std::uint32_t>> claims;
};

Feature* NewBuiltInFeature(const char* name) {
  auto* feature = new Feature(name);
  feature->SetInitFile("<no init file set>");
  feature->SetHeaderFile("<no header file set>");
  feature->SetTemplateFile("<no template file set>");
  feature->SetOptional(false);
  return feature;
}

UserAction* NewValue(const BuiltInValue& spec) {
  auto* value = new UserAction(spec.name);
  if (!spec.text.empty()) value->SetText(spec.text);
  for (const auto& [field, v] : spec.claims) value->GetConstraints().Add(MakeRegisterClaim(field, v));
  return value;
}

// A choice with its values added in the order given, the named default
// made current, added to the feature.
UserControlEnumeration* AddChoice(Feature* feature, const AnsiString& name, const AnsiString& group,
                                  std::uint8_t type, bool editable, bool visible, bool enabled,
                                  const std::vector<UserAction*>& values, const AnsiString& defaultName) {
  auto* setting = new UserControlEnumeration(name, group, type);
  setting->SetEditable(editable);
  setting->SetVisible(visible);
  setting->SetEnabled(enabled);
  for (UserAction* value : values) setting->AddValue(value);
  setting->SetValue(setting->FindValue(defaultName));
  feature->GetUserControls().Add(setting);
  return setting;
}

// The "enable"/"disable" check box of one bit field: enable sets it,
// disable clears it.
void AddSwitch(Feature* feature, const AnsiString& name, const AnsiString& group, bool enabled,
               const AnsiString& field) {
  AddChoice(feature, name, group, 2, true, true, enabled,
            {NewValue({"enable", "", {{field, 1}}}), NewValue({"disable", "", {{field, 0}}})}, "disable");
}

std::uint32_t TopPriority() { return IsDspFamily() ? 7u : 1u; }

FeatureInstance* AddInstance(const char* featureName, const char* name, const char* group) {
  Repository* repository = GetRepository();
  if (!repository || !repository->GetFeatureInstances()) return nullptr;
  auto* instance = new FeatureInstance(name, group, "1", repository->FindFeature(featureName));
  repository->GetFeatureInstances()->Add(instance);
  return instance;
}

}  // namespace

void AddExternalInterruptSettings(Feature* feature, const AnsiString& pinName, const AnsiString& prefix) {
  auto* enable = new UserAction("enable");
  enable->GetConstraints().Add(MakePinClaim(pinName, 1));
  enable->GetConstraints().Add(MakeRegisterClaim(prefix + "IE", 1));
  AddChoice(feature, prefix + "Enable", "ExternalInterrupts", 2, false, false, true,
            {enable, NewValue({"disable", "", {{prefix + "IE", 0}}})}, "disable");

  // From the top priority down to 0, so the setting lists them from "Low"
  // up to "High"; the caption follows each value's text and ends as "Low".
  const std::uint32_t top = TopPriority();
  auto* priority = new UserControlEnumeration(prefix + "Priority", "ExternalInterrupts", 1);
  priority->SetEditable(false);
  priority->SetVisible(false);
  priority->SetEnabled(true);
  for (std::uint32_t p = top + 1; p-- > 0;) {
    const AnsiString name = p == top ? "High" : p == 0 ? "Low" : IntToAnsiString(p);
    priority->AddValue(NewValue({name, name, {{prefix + "IP", p}}}));
    priority->SetCaption(name);
  }
  const std::uint32_t defaultPriority = IsDspFamily() ? 4u : 1u;
  priority->SetValue(priority->FindValue(defaultPriority == top ? AnsiString("High") : IntToAnsiString(defaultPriority)));
  feature->GetUserControls().Add(priority);

  AddChoice(feature, prefix + "Polarity", "ExternalInterrupts", 1, false, false, true,
            {NewValue({"falling", "", {{prefix + "EP", 1}}}), NewValue({"rising", "", {{prefix + "EP", 0}}})},
            "rising");
}

void BuildInterruptFeature() {
  Repository* repository = GetRepository();
  if (!repository) return;
  const bool dsp = IsDspFamily();
  Feature* feature = NewBuiltInFeature(kInterruptFeature);

  for (int k = 0; k <= 4; ++k) {
    const AnsiString pin = "INT" + IntToAnsiString(k);
    if (repository->FindPin(pin)) AddExternalInterruptSettings(feature, pin, "i" + IntToAnsiString(k + 1) + "_" + pin);
  }

  AddChoice(feature, "vectorTable", "InterruptSettings", 1, true, true, dsp,
            {NewValue({"Both", "Both", {{"i1_ALTIVT", 1}}}),
             NewValue({"AlternateInterrupt", "Alternate Interrupt", {{"i1_ALTIVT", 1}}}),
             NewValue({"Interrupt", "Interrupt", {{"i1_ALTIVT", 0}}})},
            "Interrupt");

  std::vector<UserAction*> priorities;
  for (std::uint32_t p = TopPriority() + 1; p-- > 0;)
    priorities.push_back(NewValue({IntToAnsiString(p), IntToAnsiString(p), {{"i1_IPL210", p}}}));
  AddChoice(feature, "initialCPUIntPrio", "InterruptSettings", 1, true, true, true, priorities, "0");

  AddSwitch(feature, "interruptNesting", "InterruptSettings", dsp, "i1_NSTDIS");
  if (repository->FindBitField("i1_MCLREN")) AddSwitch(feature, "mclrEnabled", "MCLREnabled", dsp, "i1_MCLREN");
  // Interrupts are on while the enable bit is 1: "disable" clears it.
  if (repository->FindBitField("i1_GIE"))
    AddSwitch(feature, "globalInterruptEnabled", "GlobalInterruptEnabled", !dsp, "i1_GIE");
  if (repository->FindBitField("i1_PEIE"))
    AddSwitch(feature, "peripheralInterruptEnabled", "PeripheralInterruptEnabled", !dsp, "i1_PEIE");
  AddSwitch(feature, "accumAOverflowTrap", "InterruptSettings", dsp, "i1_OVATE");
  AddSwitch(feature, "accumBOverflowTrap", "InterruptSettings", dsp, "i1_OVBTE");
  AddSwitch(feature, "accumBit39OverflowTrap", "InterruptSettings", dsp, "i1_COVTE");

  repository->GetFeatures().Add(feature);
}

void CreateInterruptInstance() { AddInstance(kInterruptFeature, "<PX>_INTERRUPT_INSTANCE", "<px>interrupts"); }

void InstallInterruptFeature() {
  BuildInterruptFeature();
  CreateInterruptInstance();
}

ClaimPin* ClaimPinIfPresent(const AnsiString& pinName, std::uint8_t direction) {
  Repository* repository = GetRepository();
  if (!repository || !repository->FindPin(pinName)) return nullptr;
  return new ClaimPin(new ResourceName(pinName), new AbsolutePinConfigSource(direction));
}

void BuildSystemFeature() {
  Repository* repository = GetRepository();
  if (!repository) return;
  Feature* feature = NewBuiltInFeature(kSystemFeature);

  auto addDebugger = [feature](const AnsiString& name, const std::vector<std::pair<AnsiString, std::uint8_t>>& pins) {
    auto* enable = new UserAction("enable");
    for (const auto& [pin, direction] : pins)
      if (ClaimPin* claim = ClaimPinIfPresent(pin, direction)) enable->GetConstraints().Add(claim);
    AnsiString group = name;
    group[0] = 'I';
    AddChoice(feature, name, group, 2, true, true, true, {enable, new UserAction("disable")}, "disable");
  };

  for (int n = 1; n <= 3; ++n) {
    const AnsiString c = "EMUC" + IntToAnsiString(n);
    const AnsiString d = "EMUD" + IntToAnsiString(n);
    if (repository->FindPin(c) || repository->FindPin(d))
      addDebugger("inCircuitDebugger" + IntToAnsiString(n), {{c, 2}, {d, 2}});
  }
  addDebugger("inCircuitDebugger",
              {{"ZDBG", 0}, {"ZPRG", 0}, {"PGC", 2}, {"PGM", 2}, {"PGD", 2}, {"EMUC", 2}, {"EMUD", 2}});

  repository->GetFeatures().Add(feature);
}

void CreateSystemInstance() { AddInstance(kSystemFeature, "<PX>_SYSTEM_INSTANCE", "<px>system"); }

void InstallSystemFeature() {
  BuildSystemFeature();
  CreateSystemInstance();
}
