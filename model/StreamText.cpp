#include "model/StreamText.h"

#include <algorithm>
#include <cstdint>

HRESULT WriteString(Stream& stream, const AnsiString& text) {
  std::uint32_t n = static_cast<std::uint32_t>(text.size());
  std::uint8_t length[4] = {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8),
                            static_cast<std::uint8_t>(n >> 16), static_cast<std::uint8_t>(n >> 24)};
  HRESULT hr = stream.Write(length, 4, nullptr);
  if (hr != S_OK) return hr;
  return stream.Write(text.data(), n, nullptr);
}

HRESULT ReadString(Stream& stream, AnsiString& text) {
  std::uint8_t length[4] = {};
  std::uint32_t done = 0;
  HRESULT hr = stream.Read(length, 4, &done);
  if (hr != S_OK) return hr;
  if (done != 4) return S_FALSE;
  std::uint32_t remaining = static_cast<std::uint32_t>(length[0]) | static_cast<std::uint32_t>(length[1]) << 8 |
                            static_cast<std::uint32_t>(length[2]) << 16 | static_cast<std::uint32_t>(length[3]) << 24;
  text.clear();
  // A length beyond what the stream still holds is corrupt: fail before
  // reading or allocating anything for it.
  if (std::optional<std::uint64_t> available = stream.Remaining(); available && remaining > *available)
    return S_FALSE;
  char buffer[256];
  while (remaining > 0) {
    std::uint32_t want = std::min<std::uint32_t>(remaining, sizeof buffer);
    done = 0;
    hr = stream.Read(buffer, want, &done);
    if (hr != S_OK) return hr;
    if (done == 0) return E_FAIL;
    text.append(buffer, std::min(done, want));
    remaining -= std::min(done, want);
  }
  return S_OK;
}
