// Reading and writing picture files through stb. Paths are read as the
// system composes them (backslashes, any case) and resolved on this host.
#include <cstdint>
#include <cstdio>

#include "platform/canvas/Canvas.h"
#include "platform/files/FileBytes.h"
#include "platform/files/Paths.h"

// The libraries' own code is compiled here, once, without our warnings.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_BMP
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace {

// Takes over the pixels stb decoded (3 channels), and frees them.
bool TakePixels(TBitmap& bitmap, std::uint8_t* pixels, int w, int h) {
  if (!pixels) return false;
  bitmap.SetSize(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::uint8_t* p = pixels + (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 3;
      bitmap.SetPixel(x, y, RGBColor(p[0], p[1], p[2]));
    }
  stbi_image_free(pixels);
  return true;
}

}  // namespace

bool TBitmap::LoadFromFile(const std::string& path) {
  Clear();
  int w = 0, h = 0, channels = 0;
  std::uint8_t* pixels = stbi_load(ToHostPath(path).c_str(), &w, &h, &channels, 3);
  return TakePixels(*this, pixels, w, h);
}

bool TBitmap::LoadFromMemory(const unsigned char* data, std::size_t size) {
  Clear();
  if (!data || size == 0 || size > 0x7fffffff) return false;
  int w = 0, h = 0, channels = 0;
  std::uint8_t* pixels = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 3);
  return TakePixels(*this, pixels, w, h);
}

bool TBitmap::SaveToPngFile(const std::string& path, std::string* why) const {
  std::string reason = "the picture is empty";
  bool ok = false;
  if (!Empty()) {
    // Encoded in memory and written whole, so that a write the disk refuses
    // is seen.
    int size = 0;
    unsigned char* png = stbi_write_png_to_mem(rgb_.data(), width_ * 3, width_, height_, 3, &size);
    reason = "the picture cannot be encoded";
    ok = png && WriteFileBytes(path, png, static_cast<std::size_t>(size), reason);
    STBIW_FREE(png);
  }
  if (!ok && why) *why = reason;
  return ok;
}
