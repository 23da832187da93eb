#include "testsupport/ModelFixture.h"

ModelFixture::ModelFixture() {
  DeleteRepository();
  GetOrCreateRepository();
}

ModelFixture::~ModelFixture() { DeleteRepository(); }

void ModelFixture::SetPins(const std::vector<PinSpec>& pins) {
  ResourceList<PinResource>* list = Repo().CreatePins(static_cast<std::uint32_t>(pins.size()));
  for (std::uint32_t i = 0; i < list->Size(); ++i) {
    PinInfo info;
    info.SetName(pins[i].name);
    info.SetNumber(pins[i].number ? pins[i].number : static_cast<int>(i) + 1);
    info.SetAccessible(true);
    for (const std::string& alias : pins[i].aliases) info.AddAlias(alias);
    list->At(i)->SetPinInfo(info);
  }
}

void ModelFixture::SetRegisters(const std::vector<RegisterSpec>& registers) {
  ResourceList<RegisterResource>* list = Repo().CreateRegisters(static_cast<std::uint32_t>(registers.size()));
  for (std::uint32_t i = 0; i < list->Size(); ++i) {
    const RegisterSpec& spec = registers[i];
    RegisterInfo info;
    info.SetGroup(spec.group);
    info.SetName(spec.name);
    info.SetAddress(spec.address);
    info.SetPORValue(spec.por);
    LinkedList<BitField> fields;
    for (const FieldSpec& f : spec.fields) {
      auto* field = new BitField(f.name, 32);
      RegisterBits mask(32);
      mask.setFromInteger(f.mask);
      field->SetMask(mask);
      fields.Add(field);
    }
    info.SetBitFields(fields);
    list->At(i)->SetRegisterInfo(info);
  }
}

void ModelFixture::SetInterrupts(const std::vector<InterruptSpec>& interrupts) {
  ResourceList<InterruptResource>* list = Repo().CreateInterrupts(static_cast<std::uint32_t>(interrupts.size()));
  for (std::uint32_t i = 0; i < list->Size(); ++i) {
    InterruptInfo info;
    info.SetName(interrupts[i].name);
    info.SetNumber(interrupts[i].number);
    info.SetSource(interrupts[i].source);
    list->At(i)->SetInterruptInfo(info);
  }
}

Feature* ModelFixture::AddFeature(const std::string& name) {
  auto* feature = new Feature(name);
  Repo().GetFeatures().Add(feature);
  return feature;
}

UserAction* ModelFixture::MakeValue(const ValueSpec& spec) {
  auto* value = new UserAction(spec.name);
  value->SetText(spec.text);
  // Constraints are applied in list order (from the head): add them
  // backwards so that they apply in the order given.
  for (auto it = spec.claims.rbegin(); it != spec.claims.rend(); ++it) {
    if (it->kind == ClaimSpec::Kind::Pin)
      value->GetConstraints().Add(MakePinClaim(it->name, static_cast<std::uint8_t>(it->value)));
    else
      value->GetConstraints().Add(MakeRegisterClaim(it->name, it->value));
  }
  return value;
}

UserControlEnumeration* ModelFixture::AddChoice(Feature* feature, const std::string& name, std::uint8_t type,
                                                const std::vector<ValueSpec>& values) {
  auto* setting = new UserControlEnumeration(name, "general", type);
  for (const ValueSpec& spec : values) setting->AddValue(MakeValue(spec));
  feature->GetUserControls().Add(setting);
  Repo().SetModified(false);
  return setting;
}

UserControlEnumeration* ModelFixture::AddCheck(Feature* feature, const std::string& name,
                                               const std::vector<ClaimSpec>& enable,
                                               const std::vector<ClaimSpec>& disable) {
  UserControlEnumeration* setting = AddChoice(
      feature, name, UserControl::TypeCheckBox, {{"enable", "Enabled", enable}, {"disable", "Disabled", disable}});
  setting->SetValue(setting->FindValue("disable"));
  Repo().SetModified(false);
  return setting;
}

UserControlEdit* ModelFixture::AddEdit(Feature* feature, const std::string& name, const std::string& text,
                                       const std::vector<ClaimSpec>& claims) {
  auto* setting = new UserControlEdit(name, "general", UserControl::TypeEdit);
  setting->SetText(text);
  setting->SetAction(MakeValue({"", "", claims}));
  feature->GetUserControls().Add(setting);
  Repo().SetModified(false);
  return setting;
}

FeatureInstance* ModelFixture::AddInstance(Feature* feature, const std::string& designator) {
  auto* instance = new FeatureInstance(feature->GetName() + designator, feature->GetName(), designator, feature);
  Repo().GetFeatureInstances()->Add(instance);
  return instance;
}

std::vector<std::string> ModelFixture::MessageTexts() const {
  std::vector<std::string> texts;
  for (const MessageRecord& m : messages_.Messages()) texts.push_back(m.caption + ": " + m.text);
  return texts;
}
