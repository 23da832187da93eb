#include "platform/canvas/FontFaces.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <tuple>

namespace {

// The faces by font name; the last row serves every other name. A face
// without a bold file is emboldened when drawn bold.
struct FaceFiles {
  const char* name;
  const char* regular;
  const char* bold;
};
constexpr FaceFiles kFaces[] = {
    {"MS Sans Serif", "/usr/share/wine/fonts/ms_sans_serif.ttf", nullptr},
    {"System", "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
     "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf"},
    {"", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
};
constexpr int kFaceCount = static_cast<int>(std::size(kFaces));

int FamilyOf(const TFont& font) {
  for (int i = 0; i + 1 < kFaceCount; ++i)
    if (font.Name == kFaces[i].name) return i;
  return kFaceCount - 1;
}

// A face ready for one font: the FreeType face at its size, and whether
// each glyph is widened by a pixel to make it bold.
struct Sized {
  FT_Face face = nullptr;
  bool embolden = false;
};

// The FreeType library and the faces, opened once and closed at exit.
class Faces {
 public:
  static Faces& Instance() {
    static Faces faces;
    return faces;
  }

  // The face for the font at its pixel height; a face of fixed strikes takes
  // the strike whose ascent is nearest the height. Null face when missing.
  Sized For(const TFont& font) {
    const int family = FamilyOf(font);
    const bool ownBold = font.Bold && kFaces[family].bold;
    FT_Face face = faces_[family][ownBold ? 1 : 0];
    if (!face) return {};
    const int height = std::max(1, font.PixelHeight());
    if (face->num_fixed_sizes > 0) {
      if (FT_Select_Size(face, StrikeFor(face, height)) != 0) return {};
    } else if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(height)) != 0) {
      return {};
    }
    return {face, font.Bold && !ownBold};
  }

  bool Available() const {
    for (int i = 0; i < kFaceCount; ++i)
      if (!faces_[i][0] || (kFaces[i].bold && !faces_[i][1])) return false;
    return true;
  }

  // The advance of each 8-bit character in the font, in whole pixels (0 for
  // one the face cannot load), measured once per face and size: text is
  // measured far more often than drawn.
  const std::array<int, 256>* Advances(const TFont& font) {
    const auto key = std::make_tuple(FamilyOf(font), font.Bold, std::max(1, font.PixelHeight()));
    auto found = advances_.find(key);
    if (found != advances_.end()) return &found->second;
    const Sized sized = For(font);
    if (!sized.face) return nullptr;
    std::array<int, 256> advances{};
    for (int c = 0; c < 256; ++c)
      if (FT_Load_Char(sized.face, static_cast<FT_ULong>(c), FT_LOAD_DEFAULT) == 0)
        advances[static_cast<std::size_t>(c)] =
            static_cast<int>((sized.face->glyph->advance.x + 32) >> 6) + (sized.embolden ? 1 : 0);
    return &advances_.emplace(key, advances).first->second;
  }

 private:
  Faces() {
    if (FT_Init_FreeType(&library_) != 0) {
      library_ = nullptr;
      return;
    }
    for (int i = 0; i < kFaceCount; ++i) {
      faces_[i][0] = Open(kFaces[i].regular);
      if (kFaces[i].bold) faces_[i][1] = Open(kFaces[i].bold);
    }
  }
  ~Faces() {
    for (auto& pair : faces_)
      for (FT_Face face : pair)
        if (face) FT_Done_Face(face);
    if (library_) FT_Done_FreeType(library_);
  }
  Faces(const Faces&) = delete;
  Faces& operator=(const Faces&) = delete;

  FT_Face Open(const char* path) {
    FT_Face face = nullptr;
    return library_ && FT_New_Face(library_, path, 0, &face) == 0 ? face : nullptr;
  }

  static int StrikeFor(FT_Face face, int height) {
    int best = 0, bestDistance = 0;
    for (int i = 0; i < face->num_fixed_sizes; ++i) {
      if (FT_Select_Size(face, i) != 0) continue;
      const int distance = std::abs(static_cast<int>(face->size->metrics.ascender >> 6) - height);
      if (i == 0 || distance < bestDistance) {
        best = i;
        bestDistance = distance;
      }
    }
    return best;
  }

  FT_Library library_ = nullptr;
  std::array<std::array<FT_Face, 2>, kFaceCount> faces_{};  // regular and bold of each family
  std::map<std::tuple<int, bool, int>, std::array<int, 256>> advances_;  // by family, boldness and height
};

// 8-bit text is read as Latin-1.
FT_ULong CodeOf(char c) { return static_cast<FT_ULong>(static_cast<unsigned char>(c)); }

int Ascent(FT_Face face) { return static_cast<int>((face->size->metrics.ascender + 63) >> 6); }

// The coverage of a glyph's pixel, 0 to 255, in a grey or a one-bit bitmap.
int Coverage(const FT_Bitmap& bm, unsigned row, unsigned col) {
  const unsigned char* line = bm.buffer + row * static_cast<unsigned>(bm.pitch);
  if (bm.pixel_mode == FT_PIXEL_MODE_MONO) return (line[col / 8] >> (7 - col % 8)) & 1 ? 255 : 0;
  return line[col];
}

void Blend(TBitmap& bitmap, int x, int y, int alpha, TColor colour) {
  const TColor under = bitmap.Pixel(x, y);
  if (under < 0) return;
  auto mix = [alpha](int fg, int bg) { return (fg * alpha + bg * (255 - alpha) + 127) / 255; };
  bitmap.SetPixel(x, y, RGBColor(mix(RedOf(colour), RedOf(under)), mix(GreenOf(colour), GreenOf(under)),
                                 mix(BlueOf(colour), BlueOf(under))));
}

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
  const Sized sized = Faces::Instance().For(font);
  if (!sized.face) return font.PixelHeight();
  return Ascent(sized.face) + static_cast<int>((-sized.face->size->metrics.descender + 63) >> 6);
}

void Draw(TBitmap& bitmap, const TFont& font, int x, int y, const std::string& text) {
  const Sized sized = Faces::Instance().For(font);
  if (!sized.face) return;
  const int baseline = y + Ascent(sized.face);
  int penX = x;
  for (char c : text) {
    if (FT_Load_Char(sized.face, CodeOf(c), FT_LOAD_RENDER) != 0) continue;
    const FT_GlyphSlot g = sized.face->glyph;
    const FT_Bitmap& bm = g->bitmap;
    for (unsigned row = 0; row < bm.rows; ++row) {
      for (unsigned col = 0; col < bm.width; ++col) {
        const int alpha = Coverage(bm, row, col);
        if (alpha == 0) continue;
        const int px = penX + g->bitmap_left + static_cast<int>(col);
        const int py = baseline - g->bitmap_top + static_cast<int>(row);
        Blend(bitmap, px, py, alpha, font.Color);
        // An emboldened glyph is drawn twice, the second a pixel further right.
        if (sized.embolden) Blend(bitmap, px + 1, py, alpha, font.Color);
      }
    }
    penX += static_cast<int>((g->advance.x + 32) >> 6) + (sized.embolden ? 1 : 0);
  }
}

}  // namespace FontFaces
