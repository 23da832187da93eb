#include "platform/com/Com.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace comdetail {
void MalformedGuidText() {}
}  // namespace comdetail

std::optional<GUID> GuidFromString(std::string_view text) { return comdetail::ParseGuid(text); }

std::string GuidToString(const GUID& g) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", g.Data1, g.Data2, g.Data3,
                g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7]);
  return buf;
}

namespace {
long g_taskBlocks = 0;
int g_failAfter = -1;
long g_bstrs = 0;

// A BSTR is stored as a 32-bit byte count followed by the characters and a
// terminator; the BSTR points at the first character.
struct BstrHeader {
  std::uint32_t bytes;
  std::uint32_t pad;
};
}  // namespace

void* CoTaskMemAlloc(std::size_t size) {
  if (g_failAfter == 0) {
    g_failAfter = -1;
    return nullptr;
  }
  if (g_failAfter > 0) --g_failAfter;
  void* p = std::malloc(size ? size : 1);
  if (p) ++g_taskBlocks;
  return p;
}

void CoTaskMemFree(void* block) {
  if (!block) return;
  --g_taskBlocks;
  std::free(block);
}

long CoTaskMemOutstanding() { return g_taskBlocks; }

void CoTaskMemFailAfter(int skip) { g_failAfter = skip; }

namespace {

// The system code page is Latin-1: every byte is the code point of the same
// value, so 8-bit text survives a round trip unchanged.
char16_t WideOf(char c) { return static_cast<char16_t>(static_cast<unsigned char>(c)); }
char AnsiOf(char16_t c) { return c <= 0xFF ? static_cast<char>(c) : '?'; }

}  // namespace

std::u16string WideFromAnsi(std::string_view text) {
  std::u16string out(text.size(), u'\0');
  std::transform(text.begin(), text.end(), out.begin(), WideOf);
  return out;
}

std::string AnsiFromWide(std::u16string_view text) {
  std::string out(text.size(), '\0');
  std::transform(text.begin(), text.end(), out.begin(), AnsiOf);
  return out;
}

std::size_t WideLength(LPCOLESTR text) {
  std::size_t n = 0;
  if (text)
    while (text[n]) ++n;
  return n;
}

std::string AnsiFromWide(LPCOLESTR text) {
  return text ? AnsiFromWide(std::u16string_view(text, WideLength(text))) : std::string();
}

LPOLESTR CoTaskStrDup(std::u16string_view text) {
  auto* p = static_cast<LPOLESTR>(CoTaskMemAlloc((text.size() + 1) * sizeof(WCHAR)));
  if (!p) return nullptr;
  if (!text.empty()) std::memcpy(p, text.data(), text.size() * sizeof(WCHAR));
  p[text.size()] = 0;
  return p;
}

BSTR SysAllocStringLen(LPCOLESTR text, std::uint32_t length) {
  std::size_t bytes = std::size_t{length} * sizeof(WCHAR);
  void* block = std::malloc(sizeof(BstrHeader) + bytes + sizeof(WCHAR));
  if (!block) return nullptr;
  auto* header = static_cast<BstrHeader*>(block);
  header->bytes = static_cast<std::uint32_t>(bytes);
  header->pad = 0;
  auto* chars = reinterpret_cast<WCHAR*>(header + 1);
  if (text && length) std::memcpy(chars, text, bytes);
  else if (length) std::memset(chars, 0, bytes);
  chars[length] = 0;
  ++g_bstrs;
  return chars;
}

BSTR SysAllocString(LPCOLESTR text) {
  if (!text) return nullptr;
  return SysAllocStringLen(text, static_cast<std::uint32_t>(WideLength(text)));
}

void SysFreeString(BSTR text) {
  if (!text) return;
  --g_bstrs;
  std::free(reinterpret_cast<BstrHeader*>(text) - 1);
}

std::uint32_t SysStringLen(BSTR text) {
  return text ? (reinterpret_cast<BstrHeader*>(text) - 1)->bytes / sizeof(WCHAR) : 0;
}

long SysStringOutstanding() { return g_bstrs; }

BStr::BStr(std::string_view ansi) {
  text_ = SysAllocStringLen(nullptr, static_cast<std::uint32_t>(ansi.size()));
  if (text_) std::transform(ansi.begin(), ansi.end(), text_, WideOf);
}
