#include "platform/canvas/FontFaces.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace {

constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The FreeType library and the two faces, opened once and closed at exit.
class Faces {
 public:
  static Faces& Instance() {
    static Faces faces;
    return faces;
  }

  // The face for the font, sized to its pixel height; nullptr when missing.
  FT_Face Sized(const TFont& font) {
    FT_Face face = font.Bold ? bold_ : regular_;
    if (!face) return nullptr;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::max(1, font.PixelHeight()))) != 0) return nullptr;
    return face;
  }

  bool Available() const { return regular_ && bold_; }

  // The advance of each 8-bit character in the font, in whole pixels (0 for
  // one the face cannot load), measured once per face and size: text is
  // measured far more often than drawn.
  const std::array<int, 256>* Advances(const TFont& font) {
    const int height = std::max(1, font.PixelHeight());
    auto found = advances_.find({font.Bold, height});
    if (found != advances_.end()) return &found->second;
    FT_Face face = Sized(font);
    if (!face) return nullptr;
    std::array<int, 256> advances{};
    for (int c = 0; c < 256; ++c)
      if (FT_Load_Char(face, static_cast<FT_ULong>(c), FT_LOAD_DEFAULT) == 0)
        advances[static_cast<std::size_t>(c)] = static_cast<int>((face->glyph->advance.x + 32) >> 6);
    return &advances_.emplace(std::make_pair(font.Bold, height), advances).first->second;
  }

 private:
  Faces() {
    if (FT_Init_FreeType(&library_) != 0) {
      library_ = nullptr;
      return;
    }
    if (FT_New_Face(library_, kRegularPath, 0, &regular_) != 0) regular_ = nullptr;
    if (FT_New_Face(library_, kBoldPath, 0, &bold_) != 0) bold_ = nullptr;
  }
  ~Faces() {
    if (regular_) FT_Done_Face(regular_);
    if (bold_) FT_Done_Face(bold_);
    if (library_) FT_Done_FreeType(library_);
  }
  Faces(const Faces&) = delete;
  Faces& operator=(const Faces&) = delete;

  FT_Library library_ = nullptr;
  FT_Face regular_ = nullptr;
  FT_Face bold_ = nullptr;
  std::map<std::pair<bool, int>, std::array<int, 256>> advances_;  // by boldness and pixel height
};

// 8-bit text is read as Latin-1.
FT_ULong CodeOf(char c) { return static_cast<FT_ULong>(static_cast<unsigned char>(c)); }

int Ascent(FT_Face face) { return static_cast<int>((face->size->metrics.ascender + 63) >> 6); }

}  // namespace

namespace FontFaces {

bool Available() { return Faces::Instance().Available(); }

int TextWidth(const TFont& font, const std::string& text) {
  const std::array<int, 256>* advances = Faces::Instance().Advances(font);
  if (!advances) return 0;
  int width = 0;
  for (char c : text) width += (*advances)[CodeOf(c)];
  return width;
}

int LineHeight(const TFont& font) {
  FT_Face face = Faces::Instance().Sized(font);
  if (!face) return font.PixelHeight();
  return Ascent(face) + static_cast<int>((-face->size->metrics.descender + 63) >> 6);
}

void Draw(TBitmap& bitmap, const TFont& font, int x, int y, const std::string& text) {
  FT_Face face = Faces::Instance().Sized(font);
  if (!face) return;
  const int baseline = y + Ascent(face);
  int penX = x;
  for (char c : text) {
    if (FT_Load_Char(face, CodeOf(c), FT_LOAD_RENDER) != 0) continue;
    const FT_GlyphSlot g = face->glyph;
    const FT_Bitmap& bm = g->bitmap;
    for (unsigned row = 0; row < bm.rows; ++row) {
      for (unsigned col = 0; col < bm.width; ++col) {
        int alpha = bm.buffer[row * static_cast<unsigned>(bm.pitch) + col];
        if (alpha == 0) continue;
        int px = penX + g->bitmap_left + static_cast<int>(col);
        int py = baseline - g->bitmap_top + static_cast<int>(row);
        TColor under = bitmap.Pixel(px, py);
        if (under < 0) continue;
        auto mix = [alpha](int fg, int bg) { return (fg * alpha + bg * (255 - alpha) + 127) / 255; };
        bitmap.SetPixel(px, py,
                        RGBColor(mix(RedOf(font.Color), RedOf(under)), mix(GreenOf(font.Color), GreenOf(under)),
                                 mix(BlueOf(font.Color), BlueOf(under))));
      }
    }
    penX += static_cast<int>((g->advance.x + 32) >> 6);
  }
}

}  // namespace FontFaces
