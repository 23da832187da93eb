#pragma once
// Helpers for objects that implement interfaces and live elsewhere (on the
// stack, in a session): a reference count that never deletes, so that the
// owner can tell whether every reference taken was given back, and the
// IUnknown-only interface query.
#include <cstdint>

#include "platform/com/Com.h"

class CountedRefs {
 public:
  std::uint32_t Refs() const { return refs_; }

 protected:
  std::uint32_t Up() { return ++refs_; }
  std::uint32_t Down() { return refs_ ? --refs_ : 0; }

 private:
  std::uint32_t refs_ = 0;
};

// Answers IUnknown and the object's one interface own with the object
// itself (adding a reference), any other interface with E_NOINTERFACE.
template <class I>
HRESULT AnswerInterface(I* self, REFIID iid, REFIID own, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!(iid == IID_IUnknown || iid == own)) return E_NOINTERFACE;
  *out = self;
  self->AddRef();
  return S_OK;
}

// The same for an object that answers IUnknown only.
template <class I>
HRESULT AnswerIUnknown(I* self, REFIID iid, void** out) {
  return AnswerInterface(self, iid, IID_IUnknown, out);
}
