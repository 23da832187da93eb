// Reading picture files through stb, writing PNG files through libpng.
// Paths are read as the system composes them (backslashes, any case) and
// resolved on this host.
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "platform/canvas/Canvas.h"
#include "platform/files/FileBytes.h"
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

// The largest picture file read: a chip picture of the largest package is a
// few megabytes.
constexpr std::size_t kLargestPictureFile = 256u << 20;

std::uint32_t Little(const unsigned char* p, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes; i-- > 0;) v = (v << 8) | p[i];
  return v;
}

// False for an uncompressed bitmap file whose pixel rows end before the
// rows its header counts: the decoder would fill the missing rows with
// black rather than fail. Other pictures are left to the decoder.
bool HoldsItsRows(const unsigned char* data, std::size_t size) {
  if (size < 30 || data[0] != 'B' || data[1] != 'M') return true;
  const std::uint64_t offset = Little(data + 10, 4);
  const bool core = Little(data + 14, 4) == 12;  // the oldest header: 16-bit sizes, no compression
  const std::int64_t width = core ? Little(data + 18, 2) : static_cast<std::int32_t>(Little(data + 18, 4));
  std::int64_t height = core ? Little(data + 20, 2) : static_cast<std::int32_t>(Little(data + 22, 4));
  const std::uint32_t bits = Little(data + (core ? 24 : 28), 2);
  const std::uint32_t compression = core || size < 34 ? 0 : Little(data + 30, 4);
  if ((compression != 0 && compression != 3) || width <= 0 || height == 0 || bits == 0) return true;
  if (height < 0) height = -height;
  const std::uint64_t row = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
  return offset + row * static_cast<std::uint64_t>(height) <= size;
}

}  // namespace

bool TBitmap::LoadFromFile(const std::string& path) {
  Clear();
  std::vector<std::uint8_t> bytes;
  std::string why;
  return ReadFileBytes(ToHostPath(path), kLargestPictureFile, bytes, why) && LoadFromMemory(bytes.data(), bytes.size());
}

bool TBitmap::LoadFromMemory(const unsigned char* data, std::size_t size) {
  Clear();
  if (!data || size == 0 || size > 0x7fffffff || !HoldsItsRows(data, size)) return false;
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
