#include "model/Constraints.h"

#include <cstring>
#include <new>
#include <string_view>

#include "model/FeatureInstance.h"
#include "model/MessageBoxes.h"
#include "model/Repository.h"
#include "model/UserControl.h"

void FeatureConstraint::Release(UserControl* control) {
  if (!control || !control->GetFeatureInstance()) return;
  Claimant* claimant = control->FindClaimant(this);
  if (!claimant) return;
  ResourceType* resource = claimant->GetResource();
  if (resource) resource->RemoveClaimant(claimant);
  control->RemoveClaimant(claimant);
  if (resource) resource->CheckConflicts();
  delete claimant;
}

ResourceNameSource* ResourceName::Clone() const { return new ResourceName(GetName()); }

PinConfigSource* AbsolutePinConfigSource::Clone() const { return new AbsolutePinConfigSource(direction_); }

AnsiString AbsolutePinConfigSource::Describe() const {
  switch (direction_) {
    case kPinInput:
      return "INPUT";
    case kPinOutput:
      return "OUTPUT";
    case kPinShared:
      return "SHARED";
    case kPinInvalid:
      return "Invalid";
    default:
      return "Unknown(" + IntToAnsiString(direction_) + ")";
  }
}

RegisterConfigSource* AbsoluteRegisterConfigSource::Clone() const { return new AbsoluteRegisterConfigSource(value_); }

AnsiString AbsoluteRegisterConfigSource::Describe() const { return IntToAnsiString(value_); }

ClaimResource::~ClaimResource() { delete nameSource_; }

ClaimPin::ClaimPin(ResourceNameSource* nameSource, PinConfigSource* pinSource)
    : ClaimResource(nameSource), pinSource_(pinSource) {}

ClaimPin::~ClaimPin() { delete pinSource_; }

PinClaimant* ClaimPin::MakeClaimant(FeatureInstance* owner, const AnsiString& pinName, std::uint8_t direction) {
  return new PinClaimant(owner, this, pinName, direction);
}

PinClaimant* SharedClaimPin::MakeClaimant(FeatureInstance* owner, const AnsiString& pinName,
                                          std::uint8_t direction) {
  return new SharedPinClaimant(owner, this, pinName, direction);
}

AnsiString ClaimPin::Describe() const {
  return "ClaimPin(" + GetNameSource()->Describe() + "," + pinSource_->Describe() + ")";
}

namespace {

// The name of the setting holding a pin's claimant, "<unknown>" when none.
AnsiString ControlNameOf(const Claimant* claimant) {
  return claimant->GetUserControl() ? claimant->GetUserControl()->GetName() : AnsiString("<unknown>");
}

// Takes a reused claimant off the resource it holds; the resource re-checks
// the claims that remain, so that its conflict list stays current whether
// or not the claim is made again.
void TakeOffResource(Claimant* claimant) {
  ResourceType* held = claimant->GetResource();
  if (!held) return;
  held->RemoveClaimant(claimant);
  claimant->SetResource(nullptr);
  held->CheckConflicts();
}

}  // namespace

bool ClaimPin::Apply(UserControl* control) {
  FeatureInstance* instance = control ? control->GetFeatureInstance() : nullptr;
  Repository* repository = GetRepository();
  if (!instance) return false;
  AnsiString name = ExpandResourceName(GetNameSource()->GetName(), control);
  PinResource* pin = repository ? repository->FindPin(name) : nullptr;
  if (!pin) {
    showErrorBox("Can't find pin '" + name + "' being claimed in control " + control->GetName(), "Error");
    return false;
  }
  auto* claimant = static_cast<PinClaimant*>(control->FindClaimant(this));
  if (claimant) {
    TakeOffResource(claimant);
    control->RemoveClaimant(claimant);
  } else {
    claimant = MakeClaimant(instance, name, pinSource_->GetDirection(control));
  }
  if (PinClaimant* first = pin->FindClaimantOf(instance);
      first && !(first->GetDirection() == kPinShared && claimant->GetDirection() == kPinShared)) {
    showWarningBox("Duplicate claim found in " + pin->GetName() + " by " + instance->GetName() +
                       ".\nSecond claim ignored." + "\nFirst Control:  " + ControlNameOf(first) +
                       "\nThis Control:  " + control->GetName(),
                   "Warning");
    delete claimant;
    return false;
  }
  if (pin->IsInConflict(claimant)) instance->RemoveConflict(&pin->GetConflictList());
  pin->AddClaimant(claimant);
  control->AddClaimant(claimant);
  pin->CheckConflicts();
  return false;
}

bool FitsField(std::uint32_t value, const BitField& field) {
  const std::uint32_t shift = field.GetLowestBit();
  if (shift >= 32) return true;  // a field without bits: nothing is set
  const std::uint64_t shifted = static_cast<std::uint64_t>(value) << shift;
  return (shifted & ~static_cast<std::uint64_t>(field.GetMask().GetField(0, 31))) == 0;
}

ClaimRegister::ClaimRegister(ResourceNameSource* nameSource, RegisterConfigSource* valueSource)
    : ClaimResource(nameSource), valueSource_(valueSource) {}

ClaimRegister::~ClaimRegister() { delete valueSource_; }

AnsiString ClaimRegister::Describe() const {
  return "ClaimRegister(" + GetNameSource()->Describe() + "," + valueSource_->Describe() + ")";
}

bool ClaimRegister::Apply(UserControl* control) {
  FeatureInstance* instance = control ? control->GetFeatureInstance() : nullptr;
  Repository* repository = GetRepository();
  if (!instance) return false;
  auto* claimant = static_cast<RegisterClaimant*>(control->FindClaimant(this));
  // Applied again, the claim keeps the name and the field it found: neither
  // its name source nor its instance's text ever changes.
  const bool held = claimant && claimant->GetField();
  AnsiString expanded;
  if (!held) expanded = ExpandResourceName(GetNameSource()->GetName(), control);
  const AnsiString& name = held ? claimant->GetFieldName() : expanded;
  const BitField* field = held ? claimant->GetField() : repository ? repository->FindBitField(name) : nullptr;
  RegisterResource* reg = field ? field->GetRegister() : nullptr;
  if (!reg) {
    showErrorBox("Can't find register '" + name + "' being claimed in control " + control->GetName(), "Error");
    return false;
  }
  std::uint32_t raw = valueSource_->GetValue(control);
  std::uint32_t shift = field->GetLowestBit();
  std::uint32_t v = shift < 32 ? raw << shift : 0;
  // Only the field's own bits may be set: a wider value is cut to the field.
  std::uint32_t fieldBits = field->GetMask().GetField(0, 31);
  if (!FitsField(raw, *field)) {
    showWarningBox("Value " + IntToAnsiString(raw) + " does not fit in register field '" + name +
                       "' claimed in control " + control->GetName() + ".\nOnly the bits of the field are set.",
                   "Warning");
    v &= fieldBits;
  }
  if (claimant) {
    // Made again on the same register while the icons wait for one refresh,
    // the claim is checked once it is back: the owners a check of the other
    // claims would tell, taking it off has told already.
    if (claimant->GetResource() == reg && ConflictRefresh::IsOpen()) {
      reg->RemoveClaimant(claimant);
      claimant->SetResource(nullptr);
    } else {
      TakeOffResource(claimant);
    }
    control->RemoveClaimant(claimant);
    claimant->GetValue().setFromInteger(v);
    if (!held) claimant->SetFieldName(name);
  } else {
    RegisterBits value(field->GetMask().GetSize());
    value.setFromInteger(v);
    claimant = new RegisterClaimant(instance, this, value, field->GetMask());
    claimant->SetFieldName(name);
  }
  claimant->SetField(field);
  if (reg->IsInConflict(claimant)) instance->RemoveConflict(&reg->GetConflictList());
  control->AddClaimant(claimant);
  reg->AddClaimant(claimant);
  reg->CheckConflicts();
  return false;
}

namespace {

// A resource name whose text the claim it belongs to holds; otherwise the
// same as a ResourceName.
class HeldResourceName final : public ResourceNameSource {
 public:
  explicit HeldResourceName(std::string_view text) : text_(text) {}
  AnsiString GetName() const override { return AnsiString(text_); }
  ResourceNameSource* Clone() const override { return new ResourceName(GetName()); }
  AnsiString Describe() const override { return GetName(); }

 private:
  std::string_view text_;
};

// A claim of a fixed name with a fixed direction or value: its two sources
// are members of the claim and the name's text follows it in the same
// block, so that it is one allocation instead of four (none from the heap
// when a pool is given).
template <typename Claim, typename Source, typename Value>
class FixedClaim final : public Claim {
 public:
  static FixedClaim* Make(std::string_view name, Value value, ObjectPool* pool) {
    void* block = Pooled::Allocate(sizeof(FixedClaim) + name.size(), pool);
    char* text = static_cast<char*>(block) + sizeof(FixedClaim);
    if (!name.empty()) std::memcpy(text, name.data(), name.size());
    return ::new (block) FixedClaim(std::string_view(text, name.size()), value);
  }
  ~FixedClaim() override { this->ForgetSources(); }

 private:
  // The base keeps the members' addresses; it reads them only later.
  FixedClaim(std::string_view name, Value value) : Claim(&name_, &source_), name_(name), source_(value) {}

  HeldResourceName name_;
  Source source_;
};

}  // namespace

ClaimPin* MakePinClaim(std::string_view name, std::uint8_t direction, ObjectPool* pool) {
  if (direction == kPinShared)
    return FixedClaim<SharedClaimPin, AbsolutePinConfigSource, std::uint8_t>::Make(name, direction, pool);
  return FixedClaim<ClaimPin, AbsolutePinConfigSource, std::uint8_t>::Make(name, direction, pool);
}

ClaimRegister* MakeRegisterClaim(AnsiString name, const RegisterConfigSource& source) {
  return new ClaimRegister(new ResourceName(std::move(name)), source.Clone());
}

ClaimRegister* MakeRegisterClaim(std::string_view name, std::uint32_t value, ObjectPool* pool) {
  return FixedClaim<ClaimRegister, AbsoluteRegisterConfigSource, std::uint32_t>::Make(name, value, pool);
}

AnsiString ExpandResourceName(const AnsiString& text, const UserControl* control) {
  const FeatureInstance* instance = control ? control->GetFeatureInstance() : nullptr;
  AnsiString out;
  std::size_t from = 0;
  for (std::size_t open = text.find('%'); open != AnsiString::npos; open = text.find('%', from)) {
    out.append(text, from, open - from);
    std::size_t close = text.find('%', open + 1);
    std::size_t end = close == AnsiString::npos ? text.size() : close;
    if (text.compare(open + 1, end - open - 1, "instance") == 0) {
      const AnsiString designator = instance ? instance->GetInstanceText() : AnsiString();
      out += designator.empty() ? AnsiString("1") : designator;
    }
    from = end + 1;
  }
  if (from < text.size()) out.append(text, from);
  return out;
}
