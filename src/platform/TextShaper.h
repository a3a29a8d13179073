#pragma once
// Shapes runs of text with HarfBuzz over FreeType faces of the font files fontconfig picks, and
// draws their glyphs by index. Each character goes to the first font of the family list that has
// it (a mark stays with its base's font); the run keeps the order it comes in, as right-to-left
// texts arrive already put in the order they show. Shaped runs are kept by family, size and text.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Graphics.h"

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;
typedef struct hb_font_t hb_font_t;
typedef struct hb_buffer_t hb_buffer_t;

namespace bamboo {

// A glyph's coverage picture, placed from the pen on the baseline (`top` pixels up).
struct GlyphBitmap {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<uint8_t> coverage;  // width x height, row by row
};

class TextShaper {
 public:
  // `fileFor` names the font file of one family (empty when there is none).
  explicit TextShaper(std::function<std::string(std::string_view)> fileFor);
  ~TextShaper();
  TextShaper(const TextShaper&) = delete;
  TextShaper& operator=(const TextShaper&) = delete;

  // Null when no font of the list can be opened.
  const ShapedRun* Shape(std::string_view families, int pixelSize, std::u32string_view run);
  // False when the glyph has no picture (a space) or cannot be drawn.
  bool Render(int face, int pixelSize, uint32_t glyph, GlyphBitmap& out);

 private:
  struct Sized {
    FT_Face face = nullptr;
    hb_font_t* font = nullptr;
  };
  // The font files of a family list, as face ids.
  const std::vector<int>& Faces(std::string_view families);
  int FaceOf(const std::string& file);
  bool Covers(int face, char32_t ch);
  Sized* At(int face, int pixelSize);
  void ShapeSegment(int face, int pixelSize, std::u32string_view run, size_t begin, size_t end, ShapedRun& out);

  std::function<std::string(std::string_view)> fileFor_;
  FT_Library library_ = nullptr;
  hb_buffer_t* buffer_ = nullptr;
  std::vector<std::string> files_;      // face id -> file
  std::vector<FT_Face> coverage_;       // face id -> a face for asking which characters it has
  std::map<std::string, int, std::less<>> faceIds_;
  std::map<std::string, std::vector<int>, std::less<>> lists_;
  std::map<std::pair<int, int>, Sized> sized_;

  struct RunKey {
    std::string families;
    int size = 0;
    std::u32string text;
    bool operator==(const RunKey&) const = default;
  };
  struct RunKeyHash {
    size_t operator()(const RunKey& k) const;
  };
  std::unordered_map<RunKey, ShapedRun, RunKeyHash> runs_;
  RunKey probe_;  // reused for lookups, so that a hit allocates nothing
  ShapedRun empty_;
};

}  // namespace bamboo
