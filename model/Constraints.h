#pragma once
// Rules attached to a setting's value: claims of pins and register bit
// fields, and dependencies that recompute other settings. A claim learns
// what to claim from small value sources: the resource's name (which may
// hold "%instance%"), a pin's direction, the integer for a bit field.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "model/ObjectPool.h"
#include "model/Resources.h"
#include "platform/core/Text.h"

class UserControl;
class FeatureInstance;

class FeatureConstraint : public Pooled {
 public:
  FeatureConstraint() = default;
  virtual ~FeatureConstraint() = default;
  FeatureConstraint(const FeatureConstraint&) = delete;
  FeatureConstraint& operator=(const FeatureConstraint&) = delete;

  virtual bool Apply(UserControl* control) = 0;
  // Takes back the claim this constraint made through the setting: the
  // resource drops and re-checks it, and the claimant is deleted.
  virtual void Release(UserControl* control);
  virtual AnsiString Describe() const = 0;

  bool IsApplyAlways() const { return applyAlways_ != 0; }
  void SetApplyAlways(bool flag) { applyAlways_ = flag ? 1 : 0; }
  // Appends the constraint the first time only, so that the feature's
  // teardown collects each constraint once though several values list it.
  void CollectOnce(std::vector<FeatureConstraint*>& constraints) {
    if (!std::exchange(collected_, true)) constraints.push_back(this);
  }

 private:
  std::uint8_t applyAlways_ = 0;
  bool collected_ = false;
};

// Value sources. Each is owned by the constraint (or wrapper) that holds it
// and deleted through its base.
class ResourceNameSource {
 public:
  virtual ~ResourceNameSource() = default;
  virtual AnsiString GetName() const = 0;
  virtual ResourceNameSource* Clone() const = 0;
  virtual AnsiString Describe() const = 0;
};

class PinConfigSource {
 public:
  virtual ~PinConfigSource() = default;
  virtual std::uint8_t GetDirection(UserControl* control) = 0;
  virtual PinConfigSource* Clone() const = 0;
  virtual AnsiString Describe() const = 0;
};

class RegisterConfigSource {
 public:
  virtual ~RegisterConfigSource() = default;
  // The value for the bit field, computed for the setting being applied.
  virtual std::uint32_t GetValue(UserControl* control) = 0;
  virtual RegisterConfigSource* Clone() const = 0;
  virtual AnsiString Describe() const = 0;
};

// Base of the calculators: register values computed from the settings of
// the instance when their claim is applied.
class RegisterConfigSourceMethod : public RegisterConfigSource {};

class ResourceName : public ResourceNameSource {
 public:
  explicit ResourceName(AnsiString name) : name_(std::move(name)) {}
  AnsiString GetName() const override { return name_; }
  ResourceNameSource* Clone() const override;
  AnsiString Describe() const override { return name_; }

 private:
  AnsiString name_;
};

class AbsolutePinConfigSource : public PinConfigSource {
 public:
  explicit AbsolutePinConfigSource(std::uint8_t direction) : direction_(direction) {}
  std::uint8_t GetDirection(UserControl*) override { return direction_; }
  PinConfigSource* Clone() const override;
  // "INPUT", "OUTPUT", "SHARED", "Invalid" or "Unknown(<n>)".
  AnsiString Describe() const override;

 private:
  std::uint8_t direction_;
};

class AbsoluteRegisterConfigSource : public RegisterConfigSource {
 public:
  explicit AbsoluteRegisterConfigSource(std::uint32_t value) : value_(value) {}
  std::uint32_t GetValue(UserControl*) override { return value_; }
  RegisterConfigSource* Clone() const override;
  AnsiString Describe() const override;

 private:
  std::uint32_t value_;
};

// A claim of a named resource; owns its name source.
class ClaimResource : public FeatureConstraint {
 public:
  explicit ClaimResource(ResourceNameSource* nameSource) : nameSource_(nameSource) {}
  ~ClaimResource() override;

  ResourceNameSource* GetNameSource() const { return nameSource_; }

 protected:
  // For a claim that holds its sources itself: they are not deleted.
  void ForgetNameSource() { nameSource_ = nullptr; }

 private:
  ResourceNameSource* nameSource_;
};

class ClaimPin : public ClaimResource {
 public:
  // Takes ownership of both sources.
  ClaimPin(ResourceNameSource* nameSource, PinConfigSource* pinSource);
  ~ClaimPin() override;

  bool Apply(UserControl* control) override;
  AnsiString Describe() const override;
  virtual PinClaimant* MakeClaimant(FeatureInstance* owner, const AnsiString& pinName, std::uint8_t direction);

  PinConfigSource* GetPinSource() const { return pinSource_; }

 protected:
  void ForgetSources() {
    ForgetNameSource();
    pinSource_ = nullptr;
  }

 private:
  PinConfigSource* pinSource_;
};

class SharedClaimPin : public ClaimPin {
 public:
  SharedClaimPin(ResourceNameSource* nameSource, PinConfigSource* pinSource) : ClaimPin(nameSource, pinSource) {}
  PinClaimant* MakeClaimant(FeatureInstance* owner, const AnsiString& pinName, std::uint8_t direction) override;
};

// Whether the value, shifted to the field's lowest bit, sets the field's
// bits only.
bool FitsField(std::uint32_t value, const BitField& field);

class ClaimRegister : public ClaimResource {
 public:
  // Takes ownership of both sources.
  ClaimRegister(ResourceNameSource* nameSource, RegisterConfigSource* valueSource);
  ~ClaimRegister() override;

  // Claims the named bit field with the source's value, shifted to the
  // field's place. A value wider than the field is cut to the field and a
  // warning is shown.
  bool Apply(UserControl* control) override;
  AnsiString Describe() const override;

  RegisterConfigSource* GetValueSource() const { return valueSource_; }

 protected:
  void ForgetSources() {
    ForgetNameSource();
    valueSource_ = nullptr;
  }

 private:
  RegisterConfigSource* valueSource_;
};

// Base of the rules that recompute other settings; makes no claims.
class FeatureDependancy : public FeatureConstraint {
 public:
  FeatureDependancy() = default;
};

// A SharedClaimPin for direction 3, a ClaimPin for any other; the claim
// holds a copy of the name and the direction in itself, and is made in the
// pool when one is given.
ClaimPin* MakePinClaim(std::string_view name, std::uint8_t direction, ObjectPool* pool = nullptr);
// A claim of the named bit field with a clone of the source.
ClaimRegister* MakeRegisterClaim(AnsiString name, const RegisterConfigSource& source);
// A claim of the named bit field with a fixed value, held and made like a
// claim of MakePinClaim.
ClaimRegister* MakeRegisterClaim(std::string_view name, std::uint32_t value, ObjectPool* pool = nullptr);

// The name with "%instance%" replaced by the instance text of the setting's
// instance ("1" when that text is empty); other %tokens% are dropped.
AnsiString ExpandResourceName(const AnsiString& text, const UserControl* control);
