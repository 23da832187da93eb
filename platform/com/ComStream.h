#pragma once
// Streams across the interfaces: the sequential IStream that the host hands
// to a control's persistence, adapters between it and the platform's byte
// streams, and the stream persistence interface itself.

#include "platform/com/Com.h"
#include "platform/core/Stream.h"

class IStream : public IUnknown {
 public:
  // As the platform stream: S_OK when all bytes moved, S_FALSE when a read
  // found fewer, a failure code otherwise.
  virtual HRESULT Read(void* buffer, std::uint32_t count, std::uint32_t* done) = 0;
  virtual HRESULT Write(const void* buffer, std::uint32_t count, std::uint32_t* done) = 0;
  // Bytes left to read: S_OK with the count, or E_NOTIMPL when unknown.
  virtual HRESULT GetRemaining(std::uint64_t* remaining) = 0;

 protected:
  ~IStream() = default;
};
inline constexpr IID IID_IStream = MakeGuid("{0000000C-0000-0000-C000-000000000046}");

class IPersistStreamInit : public IUnknown {
 public:
  virtual HRESULT GetClassID(CLSID* clsid) = 0;
  virtual HRESULT IsDirty() = 0;
  virtual HRESULT Load(IStream* stream) = 0;
  virtual HRESULT Save(IStream* stream, int clearDirty) = 0;
  virtual HRESULT GetSizeMax(std::uint64_t* size) = 0;
  virtual HRESULT InitNew() = 0;

 protected:
  ~IPersistStreamInit() = default;
};
inline constexpr IID IID_IPersistStreamInit = MakeGuid("{7FD52380-4E07-101B-AE2D-08002B2EC713}");

// An IStream over a platform stream that the caller keeps alive. Made with a
// reference count of one; the last Release deletes it.
class ComStreamAdapter final : public IStream {
 public:
  static ComStreamAdapter* Create(Stream& inner) { return new ComStreamAdapter(inner); }

  HRESULT QueryInterface(REFIID iid, void** out) override;
  std::uint32_t AddRef() override { return ++refs_; }
  std::uint32_t Release() override;
  HRESULT Read(void* buffer, std::uint32_t count, std::uint32_t* done) override;
  HRESULT Write(const void* buffer, std::uint32_t count, std::uint32_t* done) override;
  HRESULT GetRemaining(std::uint64_t* remaining) override;

 private:
  explicit ComStreamAdapter(Stream& inner) : inner_(inner) {}
  ~ComStreamAdapter() = default;
  Stream& inner_;
  std::uint32_t refs_ = 1;
};

// A platform stream over an IStream; holds a reference while it lives.
class StreamOverCom final : public Stream {
 public:
  explicit StreamOverCom(IStream* inner);
  ~StreamOverCom() override;
  StreamOverCom(const StreamOverCom&) = delete;
  StreamOverCom& operator=(const StreamOverCom&) = delete;

  HRESULT Read(void* buffer, std::uint32_t count, std::uint32_t* done) override;
  HRESULT Write(const void* buffer, std::uint32_t count, std::uint32_t* done) override;
  std::optional<std::uint64_t> Remaining() const override;

 private:
  IStream* inner_;
};
