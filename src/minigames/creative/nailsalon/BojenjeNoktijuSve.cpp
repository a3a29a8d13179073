/*
 * Blends the waiting stamps of a stroke into the nail and mask textures, and moves the two
 * textures to and from PNG files. Peci changes them only in memory; SacuvajTrenutneSlike is what
 * makes the paint last. SacuvajOriginale has to run while the textures still hold unpainted nails,
 * because ResetujCeluSliku brings back whatever it stored.
 */
#include "minigames/creative/nailsalon/BojenjeNoktijuSve.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/kernel/Log.h"

namespace bamboo {

namespace fs = std::filesystem;

namespace {

constexpr const char* kNokti = "tekturaZaNokti";
constexpr const char* kMaska = "tekturaMaskaZaGlitter";

fs::path Fajl(const fs::path& folder, const char* ime, const char* kraj) {
  std::string s(ime);
  s.append(kraj);
  return folder / s;
}

uint8_t Bajt(float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// A soft-edged disc of `boja` over what is there, so strokes blend into the paint below.
void Krug(Texture2D& t, float cx, float cy, float r, Rgba boja) {
  // The box around the disc is cut to the texture, so a stamp over the border paints only the
  // pixels that exist, and one wholly outside leaves the loops empty.
  const int x0 = std::max(0, int(std::floor(cx - r))), x1 = std::min(t.width() - 1, int(std::ceil(cx + r)));
  const int y0 = std::max(0, int(std::floor(cy - r))), y1 = std::min(t.height() - 1, int(std::ceil(cy + r)));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      // Coverage falls from 1 to 0 across one pixel at the rim: with r = 10, a distance of 9.5
      // gives 1, 10 gives 0.5 and 10.5 gives 0. The polish's own alpha then scales it.
      const float pokriva = std::clamp(r - d + 0.5f, 0.0f, 1.0f) * (boja.a / 255.0f);
      if (pokriva <= 0) continue;
      const Rgba ispod = t.GetPixel32(x, y);
      auto mesaj = [&](uint8_t a, uint8_t b) { return uint8_t(a + (b - a) * pokriva + 0.5f); };
      // Alpha is mixed towards 255, so painting never makes a pixel more transparent.
      t.SetPixel32(x, y, {mesaj(ispod.r, boja.r), mesaj(ispod.g, boja.g), mesaj(ispod.b, boja.b),
                          std::max<uint8_t>(ispod.a, mesaj(ispod.a, 255))});
    }
  }
}

std::optional<std::string> Procitaj(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Through a side file and a rename, so a failed write never leaves half a picture behind.
bool Upisi(const fs::path& p, const Texture2D& t) {
  const auto png = t.EncodeToPNG();
  if (!png) return false;
  std::error_code ec;
  // An error here is not reported by itself: without the folder the open below fails and is
  // logged.
  fs::create_directories(p.parent_path(), ec);
  const fs::path privremeni = p.string() + ".tmp";
  {
    // The inner block closes the stream, and so hands over its buffered bytes, before the rename.
    std::ofstream out(privremeni, std::ios::binary | std::ios::trunc);
    if (!out || !out.write(png->data(), std::streamsize(png->size()))) {
      Log::Error("could not write " + p.string());
      return false;
    }
  }
  fs::rename(privremeni, p, ec);
  if (ec) Log::Error("could not write " + p.string() + ": " + ec.message());
  return !ec;
}

bool Ucitaj(const fs::path& p, Texture2D& t) {
  const auto bajtovi = Procitaj(p);
  if (!bajtovi || !t.LoadImage(*bajtovi)) return false;
  t.Apply();
  return true;
}

}  // namespace

void BojenjeNoktijuSve::Peci(std::vector<PecatLaka>& pecati, Texture2D& nokti, Texture2D& maska) {
  for (const PecatLaka& p : pecati) {
    // Canvas -5..5 becomes 0..1: a stamp at x = 0 gets u = 0.5, the middle of the texture. A
    // full-size dab has r = 0.025, which is 12.8 pixels on a texture 512 wide.
    const float u = (p.x + KontrolaLakiranja::kPolaVisine) / 10.0f, v = (p.y + KontrolaLakiranja::kPolaVisine) / 10.0f;
    const float r = kPoluprecnikPecata * p.skala / 10.0f;
    Krug(nokti, u * nokti.width(), v * nokti.height(), r * nokti.width(),
         {Bajt(p.boja.r), Bajt(p.boja.g), Bajt(p.boja.b), Bajt(p.boja.a)});
    // The mask is painted for plain polish too, so a plain dab over a sparkling one turns the mask
    // white there again.
    Krug(maska, u * maska.width(), v * maska.height(), r * maska.width(), p.maskaBela ? kBelaMaska : kBojaSjaja);
  }
  // Emptied so that the next stroke does not bake the same stamps a second time.
  pecati.clear();
  nokti.Apply();
  maska.Apply();
}

BojenjeNoktijuSve::BojenjeNoktijuSve(fs::path dataFolder) : folder_(std::move(dataFolder) / "OriginalSlikeManikir") {}

bool BojenjeNoktijuSve::SacuvajTrenutneSlike(const Texture2D& nokti, const Texture2D& maska) const {
  // Two separate calls, so the mask is still written when the nails fail; joining the calls with
  // && would skip it.
  const bool a = Upisi(Fajl(folder_, kNokti, ".png"), nokti);
  const bool b = Upisi(Fajl(folder_, kMaska, ".png"), maska);
  return a && b;
}

void BojenjeNoktijuSve::UcitajTrenutneSlike(Texture2D& nokti, Texture2D& maska) const {
  for (auto [ime, t] : {std::pair{kNokti, &nokti}, {kMaska, &maska}}) {
    // The untouched copy also steps in when the current file exists but cannot be decoded.
    if (!Ucitaj(Fajl(folder_, ime, ".png"), *t) && !Ucitaj(Fajl(folder_, ime, "Original.png"), *t))
      return;
  }
}

bool BojenjeNoktijuSve::SacuvajOriginale(const Texture2D& nokti, const Texture2D& maska) const {
  bool sve = true;
  for (auto [ime, t] : {std::pair{kNokti, &nokti}, {kMaska, &maska}}) {
    const fs::path p = Fajl(folder_, ime, "Original.png");
    std::error_code ec;
    // An existing copy is never overwritten, which keeps later paint out of the untouched nails.
    if (!fs::exists(p, ec) && !Upisi(p, *t)) sve = false;
  }
  return sve;
}

bool BojenjeNoktijuSve::ResetujCeluSliku(Texture2D& nokti, Texture2D& maska) const {
  bool sve = true;
  for (auto [ime, t] : {std::pair{kNokti, &nokti}, {kMaska, &maska}}) {
    if (!Ucitaj(Fajl(folder_, ime, "Original.png"), *t)) {
      Log::Warning(std::string("FaliSlika: ") + ime + "Original");
      sve = false;
    }
  }
  return sve;
}

}  // namespace bamboo
