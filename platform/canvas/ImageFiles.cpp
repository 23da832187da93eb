// Reading picture files through stb, writing PNG files through libpng.
// Paths are read as the system composes them (backslashes, any case) and
// resolved on this host.
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "platform/canvas/Canvas.h"
#include "platform/files/ReplaceFile.h"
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
#pragma GCC diagnostic pop

namespace {

// Takes over the pixels stb decoded (3 channels), and frees them.
bool TakePixels(TBitmap& bitmap, std::uint8_t* pixels, int w, int h) {
  if (!pixels) return false;
  bitmap.SetSize(w, h);
  if (w > 0 && h > 0) std::memcpy(bitmap.ScanLine(0), pixels, static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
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

SaveResult TBitmap::SaveToPngFile(const std::string& path) const {
  SaveResult result{SaveOutcome::NotWritten, "the picture is empty"};
  if (!Empty()) {
    // Encoded in memory and written whole, so that a write the disk refuses
    // is seen. libpng's simplified writer reports every failure as 0: no
    // jump out of this code.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    image.format = PNG_FORMAT_RGB;
    // Fast compression: a picture of flat colours shrinks nearly as well,
    // several times faster.
    image.flags = PNG_IMAGE_FLAG_FAST;
    // Room for the largest stream the picture can make, so one pass does.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::unique_ptr<std::uint8_t[]> png(new (std::nothrow) std::uint8_t[size]);
    result.why = "the picture cannot be encoded";
    if (png && png_image_write_to_memory(&image, png.get(), &size, 0, rgb_.data(), width_ * 3, nullptr))
      result = ReplaceFileBytes(path, png.get(), size);
    png_image_free(&image);
  }
  return result;
}
