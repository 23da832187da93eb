// The copy of a loaded device from a prepared Repository into an empty one.
// Every object of the copy is found from its original through sorted arrays
// (one allocation each), so that the copy allocates little beyond the
// objects themselves.
#include <algorithm>
#include <typeinfo>
#include <utility>
#include <vector>

#include "model/DropRepeats.h"
#include "model/RepositoryCopy.h"

namespace {

// Originals to their copies; Sort before the first look-up.
template <typename From, typename To = From>
class CopyMap {
 public:
  void Reserve(std::size_t n) { pairs_.reserve(n); }
  void Add(const From* from, To* to) { pairs_.emplace_back(from, to); }
  void Sort() { std::sort(pairs_.begin(), pairs_.end()); }
  // The copy of an original; null for one that was not copied.
  To* Find(const From* from) const {
    auto at = At(from);
    return at != pairs_.end() ? at->second : nullptr;
  }
  bool Holds(const From* from) const { return At(from) != pairs_.end(); }
  const std::vector<std::pair<const From*, To*>>& Pairs() const { return pairs_; }

 private:
  auto At(const From* from) const {
    auto at = std::lower_bound(pairs_.begin(), pairs_.end(), from,
                               [](const std::pair<const From*, To*>& pair, const From* key) { return pair.first < key; });
    return at != pairs_.end() && at->first == from ? at : pairs_.end();
  }

  std::vector<std::pair<const From*, To*>> pairs_;
};

// Adds the items so that the list visits them in the given order (a list
// adds at its head).
template <typename T>
void AddInOrder(LinkedList<T>& list, const std::vector<T*>& items) {
  for (auto item = items.rbegin(); item != items.rend(); ++item) list.Add(*item);
}

// The copies of the list's items, in its order, in `items`.
template <typename T, typename Map>
const std::vector<T*>& Mapped(const LinkedList<T>& list, const Map& map, std::vector<T*>& items) {
  items.clear();
  for (T* item : list) items.push_back(static_cast<T*>(map.Find(item)));
  return items;
}

bool KnownKind(const Claimant& claimant) {
  const std::type_info& kind = typeid(claimant);
  return kind == typeid(PinClaimant) || kind == typeid(SharedPinClaimant) || kind == typeid(RegisterClaimant) ||
         kind == typeid(InterruptClaimant);
}

// A claimant of the same kind and values for the copy's instance, made by
// the given constraint.
Claimant* CopyClaimant(const Claimant& claimant, FeatureInstance* owner, FeatureConstraint* constraint) {
  if (auto* pin = dynamic_cast<const PinClaimant*>(&claimant)) {
    if (dynamic_cast<const SharedPinClaimant*>(pin))
      return new SharedPinClaimant(owner, constraint, pin->GetPinName(), pin->GetDirection());
    return new PinClaimant(owner, constraint, pin->GetPinName(), pin->GetDirection());
  }
  if (auto* reg = dynamic_cast<const RegisterClaimant*>(&claimant)) {
    auto* copy = new RegisterClaimant(owner, constraint, reg->GetValue(), reg->GetMask());
    copy->SetFieldName(reg->GetFieldName());
    return copy;
  }
  auto& irq = dynamic_cast<const InterruptClaimant&>(claimant);
  return new InterruptClaimant(owner, constraint, irq.GetPriority(), irq.GetSetting(), irq.GetOption(),
                               irq.GetHandler());
}

// Every claim listed by a resource is made through a setting of an
// instance, for that instance.
template <typename T>
bool ClaimsOfSettings(const ResourceList<T>& resources, const CopyMap<UserControl>& settings) {
  for (T* resource : resources)
    for (auto* claimant : resource->GetClaimants()) {
      const UserControl* setting = claimant->GetUserControl();
      if (!settings.Holds(setting) || claimant->GetOwner() != setting->GetFeatureInstance()) return false;
    }
  return true;
}

template <typename T>
void MapResources(const ResourceList<T>& from, const ResourceList<T>& to, CopyMap<ResourceType>& map) {
  for (std::uint32_t i = 0; i < from.Size(); ++i) map.Add(from.At(i), to.At(i));
}

// Each resource lists the copies of its claimants, in the original's order.
template <typename T>
void CopyClaimLists(const ResourceList<T>& from, const CopyMap<ResourceType>& resources,
                    const CopyMap<Claimant>& claimants) {
  std::vector<Claimant*> copies;
  for (T* resource : from) {
    copies.clear();
    for (Claimant* claimant : resource->GetClaimants()) copies.push_back(claimants.Find(claimant));
    ResourceType* copy = resources.Find(resource);
    for (auto claimant = copies.rbegin(); claimant != copies.rend(); ++claimant) copy->AddClaimant(*claimant);
  }
}

}  // namespace

bool Repository::CopyDeviceFrom(Repository& prepared) {
  if (&prepared == this || !prepared.instances_ || !prepared.interrupts_ || !prepared.pins_ || !prepared.registers_)
    return false;
  const bool empty = features_.IsEmpty() && (!instances_ || !instances_->GetInstances().Size()) &&
                     (!interrupts_ || !interrupts_->Size()) && (!pins_ || !pins_->Size()) &&
                     (!registers_ || !registers_->Size());
  if (!empty) return false;

  // What a copy cannot take.
  CopyMap<UserControl> settings;
  for (FeatureInstance* instance : prepared.instances_->GetInstances()) {
    if (instance->placed_ || instance->attached_) return false;
    for (UserControl* setting : instance->settings_) {
      settings.Add(setting, nullptr);
      for (Claimant* claimant : setting->GetClaimants())
        if (!KnownKind(*claimant) || claimant->GetOwner() != instance) return false;
    }
  }
  settings.Sort();
  for (Feature* feature : prepared.features_)
    for (UserControl* setting : feature->GetUserControls())
      if (!setting->GetClaimants().IsEmpty()) return false;
  if (!ClaimsOfSettings(*prepared.pins_, settings) || !ClaimsOfSettings(*prepared.registers_, settings) ||
      !ClaimsOfSettings(*prepared.interrupts_, settings))
    return false;
  settings = CopyMap<UserControl>();

  // The features: shared from now on.
  if (!prepared.sharedFeatures_) prepared.sharedFeatures_ = std::make_shared<SharedFeatures>(prepared.features_);
  sharedFeatures_ = prepared.sharedFeatures_;
  features_.RemoveAll();
  AddInOrder(features_, std::vector<Feature*>(prepared.features_.begin(), prepared.features_.end()));
  device_ = prepared.device_;

  // The resources by position, with their descriptions.
  CreateInterrupts(prepared.interrupts_->Size());
  CreatePins(prepared.pins_->Size());
  CreateRegisters(prepared.registers_->Size());
  CopyMap<ResourceType> resources;
  resources.Reserve(interrupts_->Size() + pins_->Size() + registers_->Size());
  MapResources(*prepared.interrupts_, *interrupts_, resources);
  MapResources(*prepared.pins_, *pins_, resources);
  MapResources(*prepared.registers_, *registers_, resources);
  resources.Sort();
  for (std::uint32_t i = 0; i < interrupts_->Size(); ++i)
    interrupts_->At(i)->SetInterruptInfo(prepared.interrupts_->At(i)->GetInterruptInfo());
  for (std::uint32_t i = 0; i < pins_->Size(); ++i) pins_->At(i)->SetPinInfo(prepared.pins_->At(i)->GetPinInfo());

  // Each bit field once (registers may share one), listed in the same order.
  std::vector<BitField*> originals;
  for (RegisterResource* reg : *prepared.registers_)
    for (BitField* field : reg->GetRegisterInfo().GetBitFields()) originals.push_back(field);
  DropRepeats(originals);
  CopyMap<BitField> fields;
  fields.Reserve(originals.size());
  for (BitField* field : originals) {
    auto* copy = new BitField(field->GetName(), 0);
    copy->SetMask(field->GetMask());
    copy->SetDescription(field->GetDescription());
    copy->SetRegister(static_cast<RegisterResource*>(resources.Find(field->GetRegister())));
    fields.Add(field, copy);
  }
  std::vector<BitField*> listed;
  for (std::uint32_t i = 0; i < registers_->Size(); ++i) {
    const RegisterResource& from = *prepared.registers_->At(i);
    const RegisterInfo& info = from.GetRegisterInfo();
    RegisterResource& to = *registers_->At(i);
    RegisterInfo& copied = to.GetRegisterInfo();
    copied.SetGroup(info.GetGroup());
    copied.SetName(info.GetName());
    copied.SetValueBits(info.GetValueBits());
    copied.SetAddress(info.GetAddress());
    copied.SetPORValue(info.GetPORValue());
    copied.SetDescription(info.GetDescription());
    AddInOrder(copied.GetBitFields(), Mapped(info.GetBitFields(), fields, listed));
    to.SetName(info.GetName());
    to.GetTotalMask() = from.GetTotalMask();
  }

  // The instances in the same order, their settings cloned with their
  // values, and the pins they list.
  CreateFeatureInstances();
  CopyMap<FeatureInstance> instances;
  std::vector<UserControl*> clones;
  std::vector<PinResource*> pins;
  for (FeatureInstance* from : prepared.instances_->GetInstances()) {
    auto* to = new FeatureInstance(from->name_, from->groupName_, from->instanceText_, nullptr);
    to->feature_ = from->feature_;
    to->inUse_ = from->inUse_;
    clones.clear();
    for (UserControl* setting : from->settings_) {
      UserControl* clone = setting->Clone(&to->pool_);
      clone->SetFeatureInstance(to);
      settings.Add(setting, clone);
      clones.push_back(clone);
    }
    AddInOrder(to->settings_, clones);
    AddInOrder(to->claimedPins_, Mapped(from->claimedPins_, resources, pins));
    AddInOrder(to->releasedPins_, Mapped(from->releasedPins_, resources, pins));
    instances.Add(from, to);
    instances_->Add(to);
  }
  settings.Sort();

  // The claims. A setting that owns its value has a copy of it made by
  // Clone, whose constraints make the copy's claims, in the same order.
  CopyMap<FeatureConstraint> ownConstraints;
  for (auto [from, to] : settings.Pairs()) {
    UserAction* value = from->CurrentValue();
    UserAction* copied = to->CurrentValue();
    if (!value || !copied || value == copied) continue;
    auto copy = copied->GetConstraints().begin();
    for (FeatureConstraint* constraint : value->GetConstraints())
      if (copy != copied->GetConstraints().end()) ownConstraints.Add(constraint, *copy++);
  }
  ownConstraints.Sort();
  CopyMap<Claimant> claimants;
  std::vector<Claimant*> copies;
  for (auto [from, to] : settings.Pairs()) {
    copies.clear();
    for (Claimant* claimant : from->GetClaimants()) {
      FeatureConstraint* own = ownConstraints.Find(claimant->GetConstraint());
      copies.push_back(CopyClaimant(*claimant, to->GetFeatureInstance(), own ? own : claimant->GetConstraint()));
      claimants.Add(claimant, copies.back());
    }
    for (auto copy = copies.rbegin(); copy != copies.rend(); ++copy) to->AddClaimant(*copy);
  }
  claimants.Sort();
  CopyClaimLists(*prepared.interrupts_, resources, claimants);
  CopyClaimLists(*prepared.pins_, resources, claimants);
  CopyClaimLists(*prepared.registers_, resources, claimants);
  for (auto [from, to] : resources.Pairs())
    if (from->HasConflicts()) to->CheckConflicts();

  // Last, as setting the copies' texts marks the Repository modified.
  modified_ = prepared.modified_;
  return true;
}
