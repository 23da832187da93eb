#include "model/Repository.h"

#include <vector>

#include "model/DropRepeats.h"
#include "model/RepositoryCopy.h"

namespace {

Repository* theRepository = nullptr;

// Deletes the register list with every distinct bit field its registers
// list: the fields belong to the Repository, and several registers may list
// one. When every listed field points at the register that lists it, as the
// load and the copy leave them, no field is listed twice and each goes as it
// is met. The lists go with their registers, which never read their items,
// so the fields are not taken out of them first.
void DeleteRegisters(ResourceList<RegisterResource>*& registers) {
  if (!registers) return;
  bool eachListedOnce = true;
  for (RegisterResource* reg : *registers)
    for (BitField* field : reg->GetRegisterInfo().GetBitFields())
      eachListedOnce = eachListedOnce && field->GetRegister() == reg;
  if (eachListedOnce) {
    for (RegisterResource* reg : *registers)
      for (BitField* field : reg->GetRegisterInfo().GetBitFields()) delete field;
  } else {
    std::vector<BitField*> fields;
    for (RegisterResource* reg : *registers)
      for (BitField* field : reg->GetRegisterInfo().GetBitFields()) fields.push_back(field);
    DropRepeats(fields);
    for (BitField* field : fields) delete field;
  }
  delete registers;
  registers = nullptr;
}

}  // namespace

Repository::Repository() = default;

Repository::~Repository() {
  if (theRepository == this) theRepository = nullptr;
  // Detach every instance first, so that taking back the claims tells no
  // placed peripheral of the workspace.
  if (instances_)
    for (FeatureInstance* instance : instances_->GetInstances()) instance->SetPlacedPeripheral(nullptr);
  ReleaseAllClaims();
  delete instances_;
  instances_ = nullptr;
  delete interrupts_;
  delete pins_;
  DeleteRegisters(registers_);
  bitFieldIndex_ = {};
  interrupts_ = nullptr;
  pins_ = nullptr;
  project_ = nullptr;
  while (!features_.IsEmpty()) {
    Feature* feature = features_.GetFirst();
    features_.Remove(feature);
    if (!sharedFeatures_ || !sharedFeatures_->Holds(feature)) delete feature;
  }
  sharedFeatures_.reset();
}

void Repository::ReleaseAllClaims() {
  if (!instances_) return;
  // A setting without claimants has no claim to take back.
  for (FeatureInstance* instance : instances_->GetInstances())
    for (UserControl* setting : instance->GetUserControls())
      if (!setting->GetClaimants().IsEmpty()) setting->RemoveAll();
  // Claims made through values that are no longer the setting's own.
  for (FeatureInstance* instance : instances_->GetInstances())
    for (UserControl* setting : instance->GetUserControls()) setting->ReleaseClaimants();
}

FeatureInstances* Repository::CreateFeatureInstances() {
  delete instances_;
  instances_ = new FeatureInstances();
  return instances_;
}

ResourceList<InterruptResource>* Repository::CreateInterrupts(std::uint32_t n) {
  ReleaseAllClaims();
  delete interrupts_;
  interrupts_ = new ResourceList<InterruptResource>(n);
  return interrupts_;
}

ResourceList<PinResource>* Repository::CreatePins(std::uint32_t n) {
  ReleaseAllClaims();
  // The old pins are going: no instance may keep them to repaint.
  if (instances_)
    for (FeatureInstance* instance : instances_->GetInstances()) instance->GetReleasedPins().RemoveAll();
  delete pins_;
  pins_ = new ResourceList<PinResource>(n);
  return pins_;
}

ResourceList<RegisterResource>* Repository::CreateRegisters(std::uint32_t n) {
  ReleaseAllClaims();
  DeleteRegisters(registers_);
  bitFieldIndex_ = {};
  registerRoom_ = std::make_unique<ObjectPool>();
  registers_ = new ResourceList<RegisterResource>(n);
  return registers_;
}

InterruptResource* Repository::FindInterrupt(const AnsiString& name) const {
  if (interrupts_)
    for (InterruptResource* resource : *interrupts_)
      if (resource->GetInterruptInfo().GetName() == name) return resource;
  return nullptr;
}

PinResource* Repository::FindPin(const AnsiString& name) const {
  if (pins_)
    for (PinResource* resource : *pins_)
      if (resource->GetPinInfo().HasName(name)) return resource;
  return nullptr;
}

RegisterResource* Repository::FindRegister(const AnsiString& name) const {
  if (registers_)
    for (RegisterResource* resource : *registers_)
      if (resource->GetRegisterInfo().GetName() == name) return resource;
  return nullptr;
}

std::uint32_t Repository::CountBitFields() const {
  std::uint32_t count = 0;
  if (registers_)
    for (RegisterResource* resource : *registers_) count += resource->GetRegisterInfo().GetBitFields().Count();
  return count;
}

BitField* Repository::FindBitField(const AnsiString& name) const {
  if (!registers_) return nullptr;
  BitFieldIndex& index = bitFieldIndex_;
  std::uint32_t count = CountBitFields();
  if (index.registers != registers_ || index.count != count) {
    index.byName.clear();
    for (RegisterResource* resource : *registers_)
      for (BitField* field : resource->GetRegisterInfo().GetBitFields()) index.byName.emplace(field->GetName(), field);
    index.registers = registers_;
    index.count = count;
  }
  auto found = index.byName.find(std::string_view(name));
  return found == index.byName.end() ? nullptr : found->second;
}

Feature* Repository::FindFeature(const AnsiString& name) const { return features_.Find(name); }

FeatureInstance* Repository::FindFeatureInstance(const AnsiString& name) const {
  return instances_ ? instances_->Find(name) : nullptr;
}

Repository* GetOrCreateRepository() {
  if (!theRepository) {
    auto* repository = new Repository();
    repository->CreateFeatureInstances();
    repository->CreateInterrupts(0);
    repository->CreatePins(0);
    repository->CreateRegisters(0);
    theRepository = repository;
  }
  return theRepository;
}

Repository* GetRepository() { return theRepository; }

void DeleteRepository() {
  Repository* repository = theRepository;
  theRepository = nullptr;
  delete repository;
}
