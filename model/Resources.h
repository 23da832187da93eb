#pragma once
// Claimable resources (pins, registers, interrupt vectors), the claimants
// that configured peripherals put on them, and the conflict lists a
// resource rebuilds after every change of its claims.
#include <cstdint>
#include <typeinfo>

#include "model/DeviceInfo.h"
#include "model/LinkedList.h"
#include "model/RegisterBits.h"
#include "model/RegisterInfo.h"
#include "platform/core/Text.h"

class FeatureInstance;
class FeatureConstraint;
class UserControl;
class ResourceType;

// One claim on a resource, made by a constraint for a feature instance. The
// constraint creates and deletes it; resources and settings only list it.
class Claimant {
 public:
  Claimant(FeatureInstance* owner, FeatureConstraint* constraint);
  virtual ~Claimant();
  Claimant(const Claimant&) = delete;
  Claimant& operator=(const Claimant&) = delete;

  virtual void OnClaim() = 0;
  virtual void OnRelease() = 0;

  FeatureInstance* GetOwner() const { return owner_; }
  ResourceType* GetResource() const { return resource_; }
  UserControl* GetUserControl() const { return control_; }
  FeatureConstraint* GetConstraint() const { return constraint_; }
  // Called only by the resource and the setting that list the claimant.
  void SetResource(ResourceType* resource) { resource_ = resource; }
  void SetUserControl(UserControl* control) { control_ = control; }

 private:
  FeatureInstance* owner_;
  FeatureConstraint* constraint_;
  ResourceType* resource_ = nullptr;
  UserControl* control_ = nullptr;
};

// The claimant as a T, null when it is none; a claimant of exactly that
// class, as nearly all are, is known without a search of its bases.
template <typename T>
T* ClaimantAs(Claimant* claimant) {
  if (claimant && typeid(*claimant) == typeid(T)) return static_cast<T*>(claimant);
  return dynamic_cast<T*>(claimant);
}
template <typename T>
const T* ClaimantAs(const Claimant* claimant) {
  return ClaimantAs<T>(const_cast<Claimant*>(claimant));
}

// Pin directions of a pin claim.
constexpr std::uint8_t kPinInput = 0;
constexpr std::uint8_t kPinOutput = 1;
constexpr std::uint8_t kPinShared = 3;
constexpr std::uint8_t kPinInvalid = 4;

class PinClaimant : public Claimant {
 public:
  PinClaimant(FeatureInstance* owner, FeatureConstraint* constraint, const AnsiString& pinName,
              std::uint8_t direction);

  // The owner lists the held pin among its claimed pins.
  void OnClaim() override;
  // The owner moves the pin to its released pins once none of its claims
  // holds the pin any more.
  void OnRelease() override;

  std::uint8_t GetDirection() const { return direction_; }
  const AnsiString& GetPinName() const { return pinName_; }

 private:
  std::uint8_t direction_;
  AnsiString pinName_;
};

// What a shared pin claim makes; the conflict rule reads the direction.
class SharedPinClaimant : public PinClaimant {
 public:
  using PinClaimant::PinClaimant;
};

class RegisterClaimant : public Claimant {
 public:
  // value: the wanted bits, already at their place; mask: the bits set.
  RegisterClaimant(FeatureInstance* owner, FeatureConstraint* constraint, const RegisterBits& value,
                   const RegisterBits& mask);

  void OnClaim() override {}
  void OnRelease() override {}

  RegisterBits& GetValue() { return value_; }
  const RegisterBits& GetValue() const { return value_; }
  const RegisterBits& GetMask() const { return mask_; }
  const AnsiString& GetFieldName() const { return fieldName_; }
  void SetFieldName(const AnsiString& name) { fieldName_ = name; }
  // The bit field the claim found by its field name, when the claim that
  // made it keeps it; null otherwise (a copied claimant finds it again).
  const BitField* GetField() const { return field_; }
  void SetField(const BitField* field) { field_ = field; }

  // True when some bit covered by both masks is wanted 1 by one claim and
  // 0 by the other, or when the two values differ in size.
  bool ConflictsWith(const RegisterClaimant& other) const;

 private:
  RegisterBits value_;
  RegisterBits mask_;
  AnsiString fieldName_;
  const BitField* field_ = nullptr;
};

// A claim on an interrupt vector: priority, a 32-bit setting, a further
// 8-bit setting and the handler. Nothing in the system makes one yet; the
// interrupt conflict rule compares these four.
class InterruptClaimant : public Claimant {
 public:
  InterruptClaimant(FeatureInstance* owner, FeatureConstraint* constraint, std::uint8_t priority,
                    std::uint32_t setting, std::uint8_t option, const ISRHandler& handler);

  void OnClaim() override {}
  void OnRelease() override {}

  std::uint8_t GetPriority() const { return priority_; }
  std::uint32_t GetSetting() const { return setting_; }
  std::uint8_t GetOption() const { return option_; }
  const ISRHandler& GetHandler() const { return handler_; }

 private:
  std::uint8_t priority_;
  std::uint32_t setting_;
  std::uint8_t option_;
  ISRHandler handler_;
};

// The claimants holding a resource, newest first.
template <typename T>
class ClaimList : public LinkedList<T> {};

// A set of claimants in conflict with each other.
class ConflictList : public LinkedList<Claimant> {};

// The conflict list a resource keeps, with the resource that owns it.
class ResourceConflictList : public ConflictList {
 public:
  explicit ResourceConflictList(ResourceType* owner) : owner_(owner) {}
  ResourceType* GetOwner() const { return owner_; }

 private:
  ResourceType* owner_;
};

class Claimable {};

// Kinds of resource.
constexpr std::uint8_t kPinResource = 1;
constexpr std::uint8_t kRegisterResource = 2;
constexpr std::uint8_t kInterruptResource = 3;

class ResourceType : public Claimable {
 public:
  explicit ResourceType(std::uint8_t kind) : kind_(kind) {}
  virtual ~ResourceType() = default;
  ResourceType(const ResourceType&) = delete;
  ResourceType& operator=(const ResourceType&) = delete;

  virtual void AddClaimant(Claimant* claimant) = 0;
  virtual void RemoveClaimant(Claimant* claimant) = 0;
  // Rebuilds the conflict list; true when the resource is in conflict.
  virtual bool CheckConflicts() = 0;
  virtual const AnsiString& GetName() const = 0;

  std::uint8_t GetKind() const { return kind_; }
  virtual ConflictList& GetConflictList() = 0;
  virtual bool HasConflicts() const = 0;
  virtual bool IsInConflict(const Claimant* claimant) const = 0;

 private:
  std::uint8_t kind_;
};

template <typename T>
class Resource : public ResourceType {
 public:
  explicit Resource(std::uint8_t kind) : ResourceType(kind), conflicts_(this) {}

  // Lists the claimant (a claimant of another type or one already listed
  // changes nothing); the claimant then holds this resource and OnClaim runs.
  void AddClaimant(Claimant* claimant) override;
  // Unlists the claimant: the conflict list is emptied (its owners told),
  // then OnRelease runs. Conflicts are not re-checked here.
  void RemoveClaimant(Claimant* claimant) override;
  // Empties the conflict list; each claimant's owner drops the list.
  void ClearConflicts();

  const AnsiString& GetName() const override { return name_; }
  void SetName(const AnsiString& name) { name_ = name; }
  ClaimList<T>& GetClaimants() { return claims_; }
  const ClaimList<T>& GetClaimants() const { return claims_; }
  ConflictList& GetConflictList() override { return conflicts_; }
  bool HasConflicts() const override { return !conflicts_.IsEmpty(); }
  bool IsInConflict(const Claimant* claimant) const override { return conflicts_.Contains(claimant); }

 protected:
  // Lets every owner of a claimant in the conflict list add the list.
  void TellConflictOwners();
  // Lets every owner of a claimant of this resource add the conflict list.
  void TellClaimOwners();

  AnsiString name_;
  ClaimList<T> claims_;
  ResourceConflictList conflicts_;
};

class PinResource : public Resource<PinClaimant> {
 public:
  PinResource() : Resource(kPinResource) {}

  // In conflict with two or more claimants unless every one is shared.
  bool CheckConflicts() override;
  // The first claimant whose owner is the instance, or null.
  PinClaimant* FindClaimantOf(const FeatureInstance* instance) const;
  PinInfo& GetPinInfo() { return info_; }
  const PinInfo& GetPinInfo() const { return info_; }
  // Copies the description; the resource takes the pin's name.
  void SetPinInfo(const PinInfo& info);

 private:
  PinInfo info_;
};

class RegisterResource : public Resource<RegisterClaimant> {
 public:
  RegisterResource();

  // Keeps the OR of the claimed values and masks; in conflict when two
  // claims want different values for a common bit.
  bool CheckConflicts() override;
  RegisterInfo& GetRegisterInfo() { return info_; }
  const RegisterInfo& GetRegisterInfo() const { return info_; }
  // Copies the description, takes the register's name and points every
  // bit field of the copy at this resource.
  void SetRegisterInfo(const RegisterInfo& info);
  RegisterBits& GetValueBits() { return info_.GetValueBits(); }
  const RegisterBits& GetValueBits() const { return info_.GetValueBits(); }
  RegisterBits& GetTotalMask() { return totalMask_; }
  const RegisterBits& GetTotalMask() const { return totalMask_; }
  // The value the start-up code writes: claimed bits where claims cover the
  // register, the power-on value elsewhere.
  void GetInitValue(RegisterBits& result) const;

 private:
  RegisterInfo info_;
  RegisterBits totalMask_;
};

class InterruptResource : public Resource<InterruptClaimant> {
 public:
  InterruptResource() : Resource(kInterruptResource) {}

  // In conflict when a claimant asks for other settings than the first.
  bool CheckConflicts() override;
  InterruptInfo& GetInterruptInfo() { return info_; }
  const InterruptInfo& GetInterruptInfo() const { return info_; }
  // Copies the description; the resource takes the interrupt's name.
  void SetInterruptInfo(const InterruptInfo& info);

 private:
  InterruptInfo info_;
};

extern template class Resource<PinClaimant>;
extern template class Resource<RegisterClaimant>;
extern template class Resource<InterruptClaimant>;
