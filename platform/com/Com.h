#pragma once
// The small COM layer that the plug-in and the host share: GUIDs, the
// IUnknown protocol, the class factory, the task allocator, wide strings and
// BSTRs. Interfaces are abstract classes whose virtual functions are the
// slots of the interface in declaration order.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Result.h"

struct GUID {
  std::uint32_t Data1 = 0;
  std::uint16_t Data2 = 0;
  std::uint16_t Data3 = 0;
  std::uint8_t Data4[8] = {};

  friend constexpr bool operator==(const GUID& a, const GUID& b) {
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) return false;
    for (int i = 0; i < 8; ++i)
      if (a.Data4[i] != b.Data4[i]) return false;
    return true;
  }
};
using IID = GUID;
using CLSID = GUID;
using REFIID = const GUID&;
using REFCLSID = const GUID&;

namespace comdetail {
constexpr int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
// Parses "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"; nullopt on any other text.
constexpr std::optional<GUID> ParseGuid(std::string_view t) {
  if (t.size() != 38 || t[0] != '{' || t[37] != '}' || t[9] != '-' || t[14] != '-' || t[19] != '-' ||
      t[24] != '-')
    return std::nullopt;
  std::uint8_t bytes[16] = {};
  int n = 0;
  for (std::size_t i = 1; i < 37; ++i) {
    if (t[i] == '-') continue;
    int hi = HexDigit(t[i]);
    int lo = i + 1 < 37 ? HexDigit(t[i + 1]) : -1;
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes[n++] = static_cast<std::uint8_t>(hi * 16 + lo);
    ++i;
  }
  GUID g;
  g.Data1 = (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
            bytes[3];
  g.Data2 = static_cast<std::uint16_t>((bytes[4] << 8) | bytes[5]);
  g.Data3 = static_cast<std::uint16_t>((bytes[6] << 8) | bytes[7]);
  for (int i = 0; i < 8; ++i) g.Data4[i] = bytes[8 + i];
  return g;
}
}  // namespace comdetail

namespace comdetail {
// Not constexpr: reaching it in a constant evaluation is a compile error.
void MalformedGuidText();
}  // namespace comdetail

// A GUID from its registry text, checked at compile time.
consteval GUID MakeGuid(std::string_view text) {
  auto g = comdetail::ParseGuid(text);
  if (!g) comdetail::MalformedGuidText();
  return g.value_or(GUID{});
}

// Text <-> GUID at run time; the text is upper-case with braces.
std::optional<GUID> GuidFromString(std::string_view text);
std::string GuidToString(const GUID& guid);

class IUnknown {
 public:
  virtual HRESULT QueryInterface(REFIID iid, void** out) = 0;
  virtual std::uint32_t AddRef() = 0;
  virtual std::uint32_t Release() = 0;

 protected:
  ~IUnknown() = default;
};
inline constexpr IID IID_IUnknown = MakeGuid("{00000000-0000-0000-C000-000000000046}");

class IClassFactory : public IUnknown {
 public:
  virtual HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** out) = 0;
  virtual HRESULT LockServer(int lock) = 0;

 protected:
  ~IClassFactory() = default;
};
inline constexpr IID IID_IClassFactory = MakeGuid("{00000001-0000-0000-C000-000000000046}");
constexpr HRESULT CLASS_E_NOAGGREGATION = static_cast<HRESULT>(0x80040110u);
constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = static_cast<HRESULT>(0x80040111u);
constexpr HRESULT SELFREG_E_CLASS = static_cast<HRESULT>(0x80040201u);

// Releases a held interface and clears the pointer.
template <class T>
void SafeRelease(T*& p) {
  if (p) {
    T* q = p;
    p = nullptr;
    q->Release();
  }
}

// ---- The task allocator (memory handed across the interfaces) ----
void* CoTaskMemAlloc(std::size_t size);
void CoTaskMemFree(void* block);
// Blocks allocated and not yet freed: tests prove that nothing leaks across.
long CoTaskMemOutstanding();
// Makes the allocation after `skip` further successful ones fail (negative: never).
void CoTaskMemFailAfter(int skip);

// ---- Wide text (UTF-16 code units) ----
using WCHAR = char16_t;
using LPOLESTR = WCHAR*;
using LPCOLESTR = const WCHAR*;
using BSTR = WCHAR*;  // length-prefixed, zero-terminated, from SysAllocString

std::u16string WideFromAnsi(std::string_view text);
// Characters that the system code page lacks become '?'.
std::string AnsiFromWide(std::u16string_view text);
std::string AnsiFromWide(LPCOLESTR text);  // null gives ""
// Adds the narrow text to the end of `out`, without a copy of its own.
void AppendAnsiFromWide(std::string& out, std::u16string_view text);
std::size_t WideLength(LPCOLESTR text);

// A task-allocated zero-terminated copy of the text (null when out of memory).
LPOLESTR CoTaskStrDup(std::u16string_view text);

BSTR SysAllocString(LPCOLESTR text);
BSTR SysAllocStringLen(LPCOLESTR text, std::uint32_t length);
void SysFreeString(BSTR text);
std::uint32_t SysStringLen(BSTR text);
long SysStringOutstanding();

// Owns a BSTR for the duration of a scope.
class BStr {
 public:
  BStr() = default;
  explicit BStr(std::string_view ansi);
  // Makes the string the wide form of the text in the block it holds;
  // false when out of memory, the string then unchanged.
  bool Assign(std::string_view ansi);
  ~BStr() { SysFreeString(text_); }
  BStr(const BStr&) = delete;
  BStr& operator=(const BStr&) = delete;
  BSTR Get() const { return text_; }
  BSTR* Out() { return &text_; }
  std::string Ansi() const { return AnsiFromWide(std::u16string_view(text_ ? text_ : u"", SysStringLen(text_))); }

 private:
  BSTR text_ = nullptr;
};
