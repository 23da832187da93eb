#include "platform/canvas/FontFaces.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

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

// A glyph as drawn: its coverage (0 to 255 a pixel, row by row), where it
// stands from the pen and the baseline, and the advance of the pen.
struct Glyph {
  bool loaded = false;  // false: the face cannot load it, and it draws nothing
  int left = 0, top = 0, width = 0, rows = 0, advance = 0;
  std::vector<std::uint8_t> coverage;
};

// A font at one size as text is measured and drawn in it.
struct SizedFont {
  std::array<Glyph, 256> glyphs;
  int ascent = 0;
  int lineHeight = 0;
  bool embolden = false;
};

// The coverage of a glyph's pixel, 0 to 255, in a grey or a one-bit bitmap.
int Coverage(const FT_Bitmap& bm, unsigned row, unsigned col) {
  const unsigned char* line = bm.buffer + row * static_cast<unsigned>(bm.pitch);
  if (bm.pixel_mode == FT_PIXEL_MODE_MONO) return (line[col / 8] >> (7 - col % 8)) & 1 ? 255 : 0;
  return line[col];
}

// The glyph FreeType has just rendered into the face's slot.
Glyph Rendered(const Sized& sized) {
  const FT_GlyphSlot g = sized.face->glyph;
  const FT_Bitmap& bm = g->bitmap;
  Glyph glyph{true, g->bitmap_left, g->bitmap_top, static_cast<int>(bm.width), static_cast<int>(bm.rows),
              static_cast<int>((g->advance.x + 32) >> 6) + (sized.embolden ? 1 : 0), {}};
  glyph.coverage.reserve(static_cast<std::size_t>(bm.width) * bm.rows);
  for (unsigned row = 0; row < bm.rows; ++row)
    for (unsigned col = 0; col < bm.width; ++col)
      glyph.coverage.push_back(static_cast<std::uint8_t>(Coverage(bm, row, col)));
  return glyph;
}

// The FreeType library and the faces, opened once and closed at exit.
class Faces {
 public:
  static Faces& Instance() {
    static Faces faces;
    return faces;
  }

  // The face for the font at its pixel height; a face of fixed strikes takes
  // the strike whose ascent is nearest the height. Null face when missing.
  Sized Select(const TFont& font) {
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

  // The glyphs of the 8-bit characters in the font and its line metrics,
  // made once per face and size: text is measured and drawn far more often
  // than a face changes size. Null when the face is missing.
  const SizedFont* For(const TFont& font) {
    const auto key = std::make_tuple(FamilyOf(font), font.Bold, std::max(1, font.PixelHeight()));
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second.get();
    const Sized sized = Select(font);
    std::unique_ptr<SizedFont> made;
    if (sized.face) {
      made = std::make_unique<SizedFont>();
      made->embolden = sized.embolden;
      made->ascent = static_cast<int>((sized.face->size->metrics.ascender + 63) >> 6);
      made->lineHeight = made->ascent + static_cast<int>((-sized.face->size->metrics.descender + 63) >> 6);
      for (int c = 0; c < 256; ++c)
        if (FT_Load_Char(sized.face, static_cast<FT_ULong>(c), FT_LOAD_RENDER) == 0)
          made->glyphs[static_cast<std::size_t>(c)] = Rendered(sized);
    }
    return fonts_.emplace(key, std::move(made)).first->second.get();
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
  std::map<std::tuple<int, bool, int>, std::unique_ptr<SizedFont>> fonts_;  // by family, boldness and height
};

// 8-bit text is read as Latin-1.
FT_ULong CodeOf(char c) { return static_cast<FT_ULong>(static_cast<unsigned char>(c)); }

// The pixel at x of a row, when the row has it, mixed with the colour by
// the coverage.
void Blend(std::uint8_t* row, int width, int x, int alpha, const int colour[3]) {
  if (x < 0 || x >= width) return;
  std::uint8_t* p = row + static_cast<std::size_t>(x) * 3;
  for (int i = 0; i < 3; ++i) p[i] = static_cast<std::uint8_t>((colour[i] * alpha + p[i] * (255 - alpha) + 127) / 255);
}

}  // namespace

namespace FontFaces {

bool Available() { return Faces::Instance().Available(); }

int TextWidth(const TFont& font, const std::string& text) {
  const SizedFont* sized = Faces::Instance().For(font);
  if (!sized) return 0;
  int width = 0;
  for (char c : text) width += sized->glyphs[CodeOf(c)].advance;
  return width;
}

int LineHeight(const TFont& font) {
  const SizedFont* sized = Faces::Instance().For(font);
  return sized ? sized->lineHeight : font.PixelHeight();
}

void Draw(TBitmap& bitmap, const TFont& font, int x, int y, const std::string& text) {
  const SizedFont* sized = Faces::Instance().For(font);
  if (!sized) return;
  const int baseline = y + sized->ascent;
  const int colour[3] = {RedOf(font.Color), GreenOf(font.Color), BlueOf(font.Color)};
  int penX = x;
  for (char c : text) {
    const Glyph& g = sized->glyphs[CodeOf(c)];
    if (!g.loaded) continue;
    // Row by row into the bitmap's rows; an emboldened glyph's pixel is
    // drawn twice, the second a pixel further right.
    const int left = penX + g.left;
    for (int row = 0; row < g.rows; ++row) {
      const int py = baseline - g.top + row;
      if (py < 0 || py >= bitmap.Height()) continue;
      std::uint8_t* line = bitmap.ScanLine(py);
      const std::uint8_t* coverage =
          g.coverage.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(g.width);
      for (int col = 0; col < g.width; ++col) {
        const int alpha = coverage[col];
        if (alpha == 0) continue;
        Blend(line, bitmap.Width(), left + col, alpha, colour);
        if (sized->embolden) Blend(line, bitmap.Width(), left + col + 1, alpha, colour);
      }
    }
    penX += g.advance;
  }
}

}  // namespace FontFaces
