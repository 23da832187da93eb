#include "platform/com/ComStream.h"

HRESULT ComStreamAdapter::QueryInterface(REFIID iid, void** out) {
  if (!out) return E_POINTER;
  if (iid == IID_IUnknown || iid == IID_IStream) {
    *out = static_cast<IStream*>(this);
    AddRef();
    return S_OK;
  }
  *out = nullptr;
  return E_NOINTERFACE;
}

std::uint32_t ComStreamAdapter::Release() {
  std::uint32_t n = --refs_;
  if (n == 0) delete this;
  return n;
}

HRESULT ComStreamAdapter::Read(void* buffer, std::uint32_t count, std::uint32_t* done) {
  if (!buffer && count) return E_POINTER;
  return inner_.Read(buffer, count, done);
}

HRESULT ComStreamAdapter::Write(const void* buffer, std::uint32_t count, std::uint32_t* done) {
  if (!buffer && count) return E_POINTER;
  return inner_.Write(buffer, count, done);
}

HRESULT ComStreamAdapter::GetRemaining(std::uint64_t* remaining) {
  if (!remaining) return E_POINTER;
  auto left = inner_.Remaining();
  if (!left) return E_NOTIMPL;
  *remaining = *left;
  return S_OK;
}

StreamOverCom::StreamOverCom(IStream* inner) : inner_(inner) {
  if (inner_) inner_->AddRef();
}

StreamOverCom::~StreamOverCom() { SafeRelease(inner_); }

HRESULT StreamOverCom::Read(void* buffer, std::uint32_t count, std::uint32_t* done) {
  if (done) *done = 0;
  return inner_ ? inner_->Read(buffer, count, done) : E_POINTER;
}

HRESULT StreamOverCom::Write(const void* buffer, std::uint32_t count, std::uint32_t* done) {
  if (done) *done = 0;
  return inner_ ? inner_->Write(buffer, count, done) : E_POINTER;
}

std::optional<std::uint64_t> StreamOverCom::Remaining() const {
  std::uint64_t left = 0;
  if (!inner_ || inner_->GetRemaining(&left) != S_OK) return std::nullopt;
  return left;
}
