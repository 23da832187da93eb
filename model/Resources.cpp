#include "model/Resources.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/FeatureInstance.h"
#include "model/MessageBoxes.h"

Claimant::Claimant(FeatureInstance* owner, FeatureConstraint* constraint) : owner_(owner), constraint_(constraint) {}

Claimant::~Claimant() = default;

PinClaimant::PinClaimant(FeatureInstance* owner, FeatureConstraint* constraint, const AnsiString& pinName,
                         std::uint8_t direction)
    : Claimant(owner, constraint), direction_(direction), pinName_(pinName) {}

void PinClaimant::OnClaim() {
  auto* pin = dynamic_cast<PinResource*>(GetResource());
  if (GetOwner() && pin) GetOwner()->GetClaimedPins().Add(pin);
}

void PinClaimant::OnRelease() {
  auto* pin = dynamic_cast<PinResource*>(GetResource());
  if (!GetOwner() || !pin) return;
  // Another claim of the same instance may still hold the pin.
  if (pin->FindClaimantOf(GetOwner())) return;
  GetOwner()->GetClaimedPins().Remove(pin);
  GetOwner()->GetReleasedPins().Add(pin);
}

RegisterClaimant::RegisterClaimant(FeatureInstance* owner, FeatureConstraint* constraint, const RegisterBits& value,
                                   const RegisterBits& mask)
    : Claimant(owner, constraint), value_(value), mask_(mask) {}

bool RegisterClaimant::ConflictsWith(const RegisterClaimant& other) const {
  return !RegisterBits::EqualUnderMasks(other.value_, value_, mask_, other.mask_);
}

InterruptClaimant::InterruptClaimant(FeatureInstance* owner, FeatureConstraint* constraint, std::uint8_t priority,
                                     std::uint32_t setting, std::uint8_t option, const ISRHandler& handler)
    : Claimant(owner, constraint), priority_(priority), setting_(setting), option_(option), handler_(handler) {}

template <typename T>
void Resource<T>::AddClaimant(Claimant* claimant) {
  T* typed = ClaimantAs<T>(claimant);
  if (!typed || !claims_.Add(typed)) return;
  typed->SetResource(this);
  typed->OnClaim();
}

template <typename T>
void Resource<T>::RemoveClaimant(Claimant* claimant) {
  T* typed = ClaimantAs<T>(claimant);
  if (!typed || !claims_.Remove(typed)) return;
  ClearConflicts();
  typed->OnRelease();
}

template <typename T>
void Resource<T>::ClearConflicts() {
  while (!conflicts_.IsEmpty()) {
    Claimant* first = conflicts_.GetFirst();
    if (first->GetOwner()) first->GetOwner()->RemoveConflict(&conflicts_);
    conflicts_.Remove(first);
  }
}

template <typename T>
void Resource<T>::TellConflictOwners() {
  for (Claimant* c : conflicts_)
    if (c->GetOwner()) c->GetOwner()->AddConflict(&conflicts_);
}

template <typename T>
void Resource<T>::TellClaimOwners() {
  for (T* c : claims_)
    if (c->GetOwner()) c->GetOwner()->AddConflict(&conflicts_);
}

template class Resource<PinClaimant>;
template class Resource<RegisterClaimant>;
template class Resource<InterruptClaimant>;

bool PinResource::CheckConflicts() {
  ClearConflicts();
  if (claims_.Count() < 2) return false;
  bool allShared = std::all_of(claims_.begin(), claims_.end(),
                               [](const PinClaimant* c) { return c->GetDirection() == kPinShared; });
  if (allShared) return false;
  for (PinClaimant* c : claims_) conflicts_.Add(c);
  TellConflictOwners();
  return true;
}

PinClaimant* PinResource::FindClaimantOf(const FeatureInstance* instance) const {
  for (PinClaimant* c : claims_)
    if (c->GetOwner() == instance) return c;
  return nullptr;
}

void PinResource::SetPinInfo(const PinInfo& info) {
  info_ = info;
  SetName(info_.GetName());
}

RegisterResource::RegisterResource() : Resource(kRegisterResource), totalMask_(DefaultRegisterBits) {}

namespace {

// The claims of one register folded a word at a time: the OR of their values
// and of their masks, and the contested bits, which one claim wants 1 and
// another 0. A claim whose mask covers no contested bit conflicts with no
// other claim. Claims whose values differ in size conflict whatever their
// bits, and vectors wider than the words (no register is) are not folded:
// then every pair is compared.
struct ClaimFold {
  static constexpr std::uint32_t kWords = 2;

  explicit ClaimFold(const ClaimList<RegisterClaimant>& claims) {
    std::uint64_t ones[kWords] = {}, zeros[kWords] = {};
    const std::uint32_t size = claims.IsEmpty() ? 0 : claims.GetFirst()->GetValue().GetSize();
    for (const RegisterClaimant* c : claims) {
      const RegisterBits& value = c->GetValue();
      const RegisterBits& mask = c->GetMask();
      if (value.GetSize() != size || size > 64 * kWords || mask.GetSize() > 64 * kWords) {
        folded = false;
        return;
      }
      // Most registers fit one word: the second is read only when used.
      const std::uint32_t used = std::max(size, mask.GetSize()) > 64 ? 2 : 1;
      for (std::uint32_t w = 0; w < used; ++w) {
        const std::uint64_t v = value.GetWord(w), m = mask.GetWord(w);
        values[w] |= v;
        masks[w] |= m;
        ones[w] |= v & m;
        zeros[w] |= m & ~v;
      }
    }
    for (std::uint32_t w = 0; w < kWords; ++w) contested[w] = ones[w] & zeros[w];
  }

  bool AnyContested() const {
    std::uint64_t any = 0;
    for (std::uint32_t w = 0; w < kWords; ++w) any |= contested[w];
    return any != 0;
  }
  bool Covers(const RegisterBits& mask) const {
    std::uint64_t covered = 0;
    for (std::uint32_t w = 0; w < kWords; ++w) covered |= mask.GetWord(w) & contested[w];
    return covered != 0;
  }

  bool folded = true;
  std::uint64_t values[kWords] = {};
  std::uint64_t masks[kWords] = {};
  std::uint64_t contested[kWords] = {};
};

}  // namespace

bool RegisterResource::CheckConflicts() {
  ClearConflicts();
  RegisterBits& value = GetValueBits();
  value.ClearAll();
  totalMask_.ClearAll();
  const ClaimFold fold(claims_);
  if (fold.folded) {
    value.OrWithWords(fold.values, ClaimFold::kWords);
    totalMask_.OrWithWords(fold.masks, ClaimFold::kWords);
    if (!fold.AnyContested()) return false;
  } else {
    for (const RegisterClaimant* c : claims_) {
      value.OrWith(c->GetValue());
      totalMask_.OrWith(c->GetMask());
    }
  }
  // The pairs in claim order among the claims that may conflict: the list
  // is built in the order every pair would build it. The claims are
  // gathered in one buffer kept for every check (the model runs on one
  // thread, and nothing here checks again).
  static std::vector<RegisterClaimant*> mayConflict;
  mayConflict.clear();
  for (RegisterClaimant* c : claims_)
    if (!fold.folded || fold.Covers(c->GetMask())) mayConflict.push_back(c);
  // The list was emptied above: a claim goes in when first found in a
  // conflicting pair, told by its mark, without a search of the list.
  static std::vector<std::uint8_t> listed;
  listed.assign(mayConflict.size(), 0);
  const auto list = [&](std::size_t i) {
    if (listed[i]) return;
    listed[i] = 1;
    conflicts_.AddNew(mayConflict[i]);
  };
  bool conflict = false;
  for (std::size_t a = 0; a < mayConflict.size(); ++a) {
    bool aConflicts = false;
    for (std::size_t b = a + 1; b < mayConflict.size(); ++b) {
      if (mayConflict[a]->ConflictsWith(*mayConflict[b])) {
        aConflicts = true;
        list(b);
      }
    }
    if (aConflicts) {
      conflict = true;
      list(a);
    }
  }
  // Told once the list is complete; each owner holds the list once anyway.
  if (conflict) TellConflictOwners();
  return conflict;
}

void RegisterResource::SetRegisterInfo(const RegisterInfo& info) {
  info_ = info;
  SetName(info_.GetName());
  for (BitField* field : info_.GetBitFields()) field->SetRegister(this);
}

void RegisterResource::GetInitValue(RegisterBits& result) const {
  const RegisterBits& v = GetValueBits();
  const RegisterBits& m = totalMask_;
  const AnsiString& por = info_.GetPORValue();
  std::uint32_t n = static_cast<std::uint32_t>(por.size());
  if (v.GetSize() != n || m.GetSize() != n) {
    std::uint32_t used = std::min({n, m.GetSize(), v.GetSize()});
    showWarningBox("Inconsistent number of bits between claimed bit value and POR value.\nin register " + GetName() +
                       "\n" + "\nPOR value bit count " + IntToAnsiString(n) + " bits." + "\nAttempting to claim " +
                       IntToAnsiString(m.GetSize()) + " bits." + "\nDefined bit count " +
                       IntToAnsiString(v.GetSize()) + " bits." + "\nUsing first " + IntToAnsiString(used) +
                       " bits for code generation.",
                   "Warning");
    n = used;
  }
  result.Resize(n);
  // The power-on text is written most significant bit first, so its last
  // character is bit 0 (also when the text is longer than the bits used).
  for (std::uint32_t i = 0; i < n; ++i) {
    std::uint8_t porBit = por[por.size() - 1 - i] == '1' ? 1 : 0;
    result.Set(i, m.Get(i) ? v.Get(i) : porBit);
  }
}

bool InterruptResource::CheckConflicts() {
  ClearConflicts();
  if (claims_.Count() < 2) return false;
  auto it = claims_.begin();
  const InterruptClaimant* first = *it;
  bool differed = false;
  for (++it; it != claims_.end(); ++it) {
    const InterruptClaimant* c = *it;
    if (c->GetPriority() != first->GetPriority() || c->GetSetting() != first->GetSetting() ||
        c->GetOption() != first->GetOption() || !(c->GetHandler() == first->GetHandler())) {
      differed = true;
      conflicts_.Add(*it);
    }
  }
  if (!differed) return false;
  conflicts_.Add(*claims_.begin());
  TellClaimOwners();
  return true;
}

void InterruptResource::SetInterruptInfo(const InterruptInfo& info) {
  info_ = info;
  SetName(info_.GetName());
}
