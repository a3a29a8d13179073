/*
 * Turns a run of text into positioned glyphs and glyph indexes into coverage bitmaps. Shape looks
 * in the run cache first; on a miss it resolves the family list to face ids, gives each character
 * a face, cuts the run where the face changes and shapes each piece in turn. Render takes the face
 * id and glyph index that Shape put in a glyph, and with the same pixel size it uses the same
 * sized face. The caches and the one HarfBuzz buffer are shared by all calls without a lock, so
 * calls must not overlap.
 */
#include "platform/TextShaper.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>

#include "engine/kernel/Log.h"

namespace bamboo {

namespace {
// Sizes come and go as texts are scaled: past this many open sizes, or this many kept runs, the
// cache starts again.
constexpr size_t kMaxSizes = 96;
constexpr size_t kMaxRuns = 8192;

bool IsMark(char32_t ch) {
  switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), ch)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
      return true;
    default:
      return false;
  }
}
}  // namespace

// Equal keys must hash alike; unequal ones that collide are told apart by RunKey's operator==. The
// shifts of `h` make the result depend on which part supplied which hash.
size_t TextShaper::RunKeyHash::operator()(const RunKey& k) const {
  size_t h = std::hash<std::string>()(k.families) ^ (static_cast<size_t>(k.size) * 0x9E3779B97F4A7C15ull);
  return h ^ (std::hash<std::u32string>()(k.text) + 0x9E3779B9u + (h << 6) + (h >> 2));
}

TextShaper::TextShaper(std::function<std::string(std::string_view)> fileFor) : fileFor_(std::move(fileFor)) {
  if (FT_Init_FreeType(&library_) != 0) {
    library_ = nullptr;
    Log::Error("fonts: cannot start FreeType; texts are not shaped");
  }
  buffer_ = hb_buffer_create();
}

// Faces belong to the library, so they are released before it; FT_Done_FreeType would otherwise
// free them itself and leave the pointers here dangling.
TextShaper::~TextShaper() {
  for (auto& [key, s] : sized_) {
    hb_font_destroy(s.font);
    FT_Done_Face(s.face);
  }
  for (FT_Face f : coverage_)
    if (f) FT_Done_Face(f);
  hb_buffer_destroy(buffer_);
  if (library_) FT_Done_FreeType(library_);
}

// Gives a file its id, which is its index in both files_ and coverage_; the two must therefore
// grow together. A file that cannot be opened is remembered as -1, so it is tried and logged once.
int TextShaper::FaceOf(const std::string& file) {
  if (auto it = faceIds_.find(file); it != faceIds_.end()) return it->second;
  FT_Face face = nullptr;
  if (library_ && FT_New_Face(library_, file.c_str(), 0, &face) != 0) {
    Log::Error("fonts: cannot open " + file + " for shaping");
    face = nullptr;
  }
  const int id = face ? static_cast<int>(files_.size()) : -1;
  if (face) {
    files_.push_back(file);
    coverage_.push_back(face);
  }
  faceIds_.emplace(file, id);
  return id;
}

// Splits at commas and trims spaces. For "A, B" (length 4) the first pass takes "A" and sets
// `start` to 2; the second finds no comma, takes "B" and sets `start` to 5, which ends the loop.
// Families without a usable file are left out, and two families served by one file give a single
// id. The result is kept even when it is empty.
const std::vector<int>& TextShaper::Faces(std::string_view families) {
  if (auto it = lists_.find(families); it != lists_.end()) return it->second;
  std::vector<int> faces;
  for (size_t start = 0; start <= families.size();) {
    size_t comma = std::min(families.find(',', start), families.size());
    std::string_view family = families.substr(start, comma - start);
    while (!family.empty() && family.front() == ' ') family.remove_prefix(1);
    while (!family.empty() && family.back() == ' ') family.remove_suffix(1);
    start = comma + 1;
    if (family.empty()) continue;
    std::string file = fileFor_(family);
    if (file.empty()) continue;
    int id = FaceOf(file);
    if (id >= 0 && std::find(faces.begin(), faces.end(), id) == faces.end()) faces.push_back(id);
  }
  return lists_.emplace(std::string(families), std::move(faces)).first->second;
}

bool TextShaper::Covers(int face, char32_t ch) { return FT_Get_Char_Index(coverage_[face], ch) != 0; }

// Finds or opens a face at one pixel size. A new size may first close every open one, so a pointer
// from an earlier call must not be used after the next call; both callers finish with theirs
// before asking again. Null when the file cannot be opened or has no such size.
TextShaper::Sized* TextShaper::At(int face, int pixelSize) {
  auto key = std::make_pair(face, pixelSize);
  if (auto it = sized_.find(key); it != sized_.end()) return &it->second;
  if (sized_.size() >= kMaxSizes) {
    for (auto& [k, s] : sized_) {
      hb_font_destroy(s.font);
      FT_Done_Face(s.face);
    }
    sized_.clear();
  }
  FT_Face f = nullptr;
  if (FT_New_Face(library_, files_[face].c_str(), 0, &f) != 0) return nullptr;
  if (FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
    FT_Done_Face(f);
    return nullptr;
  }
  Sized s;
  s.face = f;
  // The HarfBuzz font holds its own reference to the face, beside the one from FT_New_Face. That
  // is why each entry is released with two calls, hb_font_destroy and FT_Done_Face.
  s.font = hb_ft_font_create_referenced(f);
  // Hinted advances, as the glyphs are drawn hinted: the same whole-pixel widths as before.
  hb_ft_font_set_load_flags(s.font, FT_LOAD_DEFAULT);
  return &sized_.emplace(key, s).first->second;
}

void TextShaper::ShapeSegment(int face, int pixelSize, std::u32string_view run, size_t begin, size_t end,
                              ShapedRun& out) {
  Sized* s = At(face, pixelSize);
  if (!s) return;
  hb_buffer_clear_contents(buffer_);
  // HarfBuzz gets the whole run and shapes only [begin, end): it sees the neighbouring characters
  // as context, and the cluster numbers count from the start of the run, not of the segment.
  hb_buffer_add_utf32(buffer_, reinterpret_cast<const uint32_t*>(run.data()), static_cast<int>(run.size()),
                      static_cast<unsigned>(begin), static_cast<int>(end - begin));
  hb_buffer_guess_segment_properties(buffer_);
  // Right-to-left texts come already in the order they show.
  hb_buffer_set_direction(buffer_, HB_DIRECTION_LTR);
  hb_shape(s->font, buffer_, nullptr, 0);
  unsigned n = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer_, &n);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer_, &n);
  for (unsigned i = 0; i < n; ++i) {
    ShapedGlyph g;
    g.glyph = info[i].codepoint;
    g.face = face;
    g.cluster = info[i].cluster;
    // Positions are in 1/64 pixel, so an advance of 640 is 10 pixels. `out.width` is the pen
    // position and carries over from segment to segment.
    g.x = out.width + pos[i].x_offset / 64.0f;
    g.y = pos[i].y_offset / 64.0f;
    // A character no font has takes no room, as it is not drawn.
    g.advance = g.glyph == 0 ? 0 : pos[i].x_advance / 64.0f;
    out.width += g.advance;
    out.glyphs.push_back(g);
  }
}

// The pointer belongs to the cache and holds until a later call finds the cache full and clears
// it, so callers should not keep it across calls. An empty run gives an empty result, not null.
const ShapedRun* TextShaper::Shape(std::string_view families, int pixelSize, std::u32string_view run) {
  if (!library_ || pixelSize <= 0) return nullptr;
  if (run.empty()) return &empty_;
  probe_.families.assign(families);
  probe_.size = pixelSize;
  probe_.text.assign(run);
  if (auto it = runs_.find(probe_); it != runs_.end()) return &it->second;
  const std::vector<int>& faces = Faces(families);
  if (faces.empty()) return nullptr;
  if (runs_.size() >= kMaxRuns) runs_.clear();

  // Each character to the first font that has it; a mark stays with its base's font where that
  // font has it too, so that it can be placed on the base.
  std::vector<int> faceOf(run.size(), faces.front());
  // Characters no font covers keep the first face. With faces 0 and 1, where only 1 has the third
  // character of four, faceOf becomes 0, 0, 1, 0 and the loop below shapes [0,2), [2,3) and [3,4).
  for (size_t i = 0; i < run.size(); ++i) {
    if (i > 0 && IsMark(run[i]) && Covers(faceOf[i - 1], run[i])) {
      faceOf[i] = faceOf[i - 1];
      continue;
    }
    for (int f : faces)
      if (Covers(f, run[i])) {
        faceOf[i] = f;
        break;
      }
  }
  ShapedRun shaped;
  for (size_t b = 0; b < run.size();) {
    size_t e = b + 1;
    while (e < run.size() && faceOf[e] == faceOf[b]) ++e;
    ShapeSegment(faceOf[b], pixelSize, run, b, e, shaped);
    b = e;
  }
  // probe_ is copied into the map, not moved, so its strings keep their capacity for the next
  // lookup.
  return &runs_.emplace(probe_, std::move(shaped)).first->second;
}

bool TextShaper::Render(int face, int pixelSize, uint32_t glyph, GlyphBitmap& out) {
  if (face < 0 || static_cast<size_t>(face) >= files_.size() || pixelSize <= 0) return false;
  Sized* s = At(face, pixelSize);
  if (!s || FT_Load_Glyph(s->face, glyph, FT_LOAD_DEFAULT | FT_LOAD_RENDER) != 0) return false;
  const FT_GlyphSlot slot = s->face->glyph;
  const FT_Bitmap& bm = slot->bitmap;
  if (bm.width == 0 || bm.rows == 0 || bm.pixel_mode != FT_PIXEL_MODE_GRAY) return false;
  out.left = slot->bitmap_left;
  out.top = slot->bitmap_top;
  out.width = static_cast<int>(bm.width);
  out.height = static_cast<int>(bm.rows);
  out.coverage.resize(static_cast<size_t>(out.width) * out.height);
  // Copied row by row because `pitch`, the step between rows in FreeType's bitmap, can differ from
  // the width, and because the next glyph loaded into this face overwrites the slot.
  for (int y = 0; y < out.height; ++y)
    std::copy_n(bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch, out.width,
                out.coverage.begin() + static_cast<ptrdiff_t>(y) * out.width);
  return true;
}

}  // namespace bamboo
