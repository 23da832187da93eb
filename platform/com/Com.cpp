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

// Eight characters at a time as vectors, the rest one by one: conflict
// texts cross the output window's interface by the thousand.
using Narrow8 = unsigned char __attribute__((vector_size(8)));
using Wide8 = char16_t __attribute__((vector_size(16)));
constexpr Wide8 kLatin1Last = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
constexpr Wide8 kQuestionMarks = {u'?', u'?', u'?', u'?', u'?', u'?', u'?', u'?'};

void Narrow(const char16_t* from, char* to, std::size_t n) {
  for (; n >= 8; n -= 8, from += 8, to += 8) {
    Wide8 wide;
    std::memcpy(&wide, from, sizeof wide);
    // A character above 0xFF becomes '?': the compare gives all ones in
    // its lanes, which pick the '?' and drop the character.
    const Wide8 over = reinterpret_cast<Wide8>(wide > kLatin1Last);
    wide = (wide & ~over) | (kQuestionMarks & over);
    const Narrow8 narrow = __builtin_convertvector(wide, Narrow8);
    std::memcpy(to, &narrow, sizeof narrow);
  }
  for (; n; --n) *to++ = AnsiOf(*from++);
}

void Widen(const char* from, char16_t* to, std::size_t n) {
  for (; n >= 8; n -= 8, from += 8, to += 8) {
    Narrow8 narrow;
    std::memcpy(&narrow, from, sizeof narrow);
    const Wide8 wide = __builtin_convertvector(narrow, Wide8);
    std::memcpy(to, &wide, sizeof wide);
  }
  for (; n; --n) *to++ = WideOf(*from++);
}

}  // namespace

std::u16string WideFromAnsi(std::string_view text) {
  std::u16string out(text.size(), u'\0');
  Widen(text.data(), out.data(), text.size());
  return out;
}

std::string AnsiFromWide(std::u16string_view text) {
  std::string out;
  AppendAnsiFromWide(out, text);
  return out;
}

void AppendAnsiFromWide(std::string& out, std::u16string_view text) {
  const std::size_t at = out.size();
  out.resize(at + text.size());
  Narrow(text.data(), out.data() + at, text.size());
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

namespace {

// Gives the block (new when `old` is null) room for `length` characters and
// the terminator, which it writes; the characters are left to the caller.
BSTR SizeBstr(BSTR old, std::uint32_t length) {
  std::size_t bytes = std::size_t{length} * sizeof(WCHAR);
  void* block = std::realloc(old ? reinterpret_cast<BstrHeader*>(old) - 1 : nullptr,
                             sizeof(BstrHeader) + bytes + sizeof(WCHAR));
  if (!block) return nullptr;
  auto* header = static_cast<BstrHeader*>(block);
  header->bytes = static_cast<std::uint32_t>(bytes);
  header->pad = 0;
  auto* chars = reinterpret_cast<WCHAR*>(header + 1);
  chars[length] = 0;
  if (!old) ++g_bstrs;
  return chars;
}

}  // namespace

BSTR SysAllocStringLen(LPCOLESTR text, std::uint32_t length) {
  BSTR chars = SizeBstr(nullptr, length);
  if (!chars) return nullptr;
  if (text && length) std::memcpy(chars, text, std::size_t{length} * sizeof(WCHAR));
  else if (length) std::memset(chars, 0, std::size_t{length} * sizeof(WCHAR));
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

BStr::BStr(std::string_view ansi) { Assign(ansi); }

bool BStr::Assign(std::string_view ansi) {
  BSTR chars = SizeBstr(text_, static_cast<std::uint32_t>(ansi.size()));
  if (!chars) return false;
  text_ = chars;
  Widen(ansi.data(), text_, ansi.size());
  return true;
}
