/*
 * Writes ready-made mission values into one row's labels, sprites and child objects; it decides
 * nothing about the mission itself. A reference the row's data leaves null is skipped, so a row
 * without some part still takes the rest. The title, reward and Collect labels take the font that
 * Font() picks for the current language, while the other labels keep their own.
 */
#include "economy/missions/PodesiDugmeZaMisije.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/text/Jezici.h"
#include "core/text/TekstoviFajla.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PodesiDugmeZaMisije);

namespace {
void Tekst(TextMesh* t, const std::string& s) {
  if (t) t->text = s;
}
void Upali(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void PodesiDugmeZaMisije::Bind(FieldBinder& b) {
  b("imeMisije2TXT", imeMisije2TXT)("loaderOdnos2TXT", loaderOdnos2TXT)("rewardTXT", rewardTXT)("collectTXT", collectTXT);
  b("brojDijamanataTXT", brojDijamanataTXT)("brojDijamanata2TXT", brojDijamanata2TXT);
  b("brojDijamanata3TXT", brojDijamanata3TXT)("brojDijamanata4TXT", brojDijamanata4TXT);
  b("loaderBar", loaderBar)("loaderBarDesno", loaderBarDesno);
  b("grafikaNijeUzetaNagrada", grafikaNijeUzetaNagrada)("grafikaUzetaNagrada", grafikaUzetaNagrada);
  b("progressbarFull", progressbarFull)("progressbarNotFull", progressbarNotFull);
  b("dijamantiNijePokupljena", dijamantiNijePokupljena)("dijamantiNijeIspunjena", dijamantiNijeIspunjena);
  b("stikeriNijePokupljena", stikeriNijePokupljena)("stikeriNijeIspunjena", stikeriNijeIspunjena);
  b("collectDugme", collectDugme)("taiFont", taiFont)("specijalniFont", specijalniFont)("ObicanFont", ObicanFont);
  b("popunjenost", popunjenost);
}

// A class without a case of its own ends at specijalniFont, as Specijalni does. The result may be
// empty, and the callers then leave the label's font as it is.
const std::string& PodesiDugmeZaMisije::Font() const {
  switch (FontKlasaZaJezik(lokalizacija::TrenutniJezik())) {
    case FontKlasa::Tajlandski: return taiFont;
    case FontKlasa::Standardni: return ObicanFont;
    case FontKlasa::Specijalni: break;
  }
  return specijalniFont;
}

void PodesiDugmeZaMisije::PodesiImeMisije(const std::string& text) {
  TextMesh* t = imeMisije2TXT;
  if (!t) return;
  // The size is taken once, before the first shrink. Each later call starts again from it, so
  // setting the title repeatedly does not make the letters smaller and smaller.
  if (velicinaNaslova_ <= 0) velicinaNaslova_ = t->characterSize;
  if (!Font().empty()) t->font = Font();
  t->text = text;
  t->characterSize = velicinaNaslova_;
  // Titles of the languages written without spaces do not wrap, and a long one may need three
  // lines: such a title gets smaller letters until it fits its two lines.
  const float dveLinije = 3.0f * static_cast<float>(t->fontSize) * velicinaNaslova_ * 0.1f * t->lineSpacing;
  // The height limit comes from the original size and stays fixed while the letters shrink. Each
  // pass measures first, so a title that fits is left alone; eight passes at most bring it down to
  // about 43% of its size (0.9 to the 8th). Without a wrap width only the height counts.
  for (int i = 0; i < 8; ++i) {
    const Rect b = t->bounds();
    if ((t->wrapWidth <= 0 || b.width <= t->wrapWidth) && b.height <= dveLinije) break;
    t->characterSize *= 0.9f;
  }
}

void PodesiDugmeZaMisije::LokalizujRewardICollect(const std::string& reward, const std::string& collect) {
  for (TextMesh* t : {rewardTXT, collectTXT})
    if (t && !Font().empty()) t->font = Font();
  Tekst(rewardTXT, reward);
  Tekst(collectTXT, collect);
}

// Coins, like any kind not named here, switch no icon on and leave the row's own look. Nothing
// here switches an icon off, so the method is meant for a fresh row that gets its reward once.
void PodesiDugmeZaMisije::PodesiNagradu(MisijeGlavnaKontrola::tipNagradeZaMisije kind, int amount) {
  PodesiBrojDijamanataZaOsvajanje("x" + std::to_string(amount));
  if (kind == MisijeGlavnaKontrola::Kesice) {
    Upali(stikeriNijePokupljena, true);
    Upali(stikeriNijeIspunjena, true);
  } else if (kind == MisijeGlavnaKontrola::Dijamanti) {
    Upali(dijamantiNijePokupljena, true);
    Upali(dijamantiNijeIspunjena, true);
  }
}

void PodesiDugmeZaMisije::PodesiBrojDijamanataZaOsvajanje(const std::string& text) {
  for (TextMesh* t : {brojDijamanataTXT, brojDijamanata2TXT, brojDijamanata3TXT, brojDijamanata4TXT}) Tekst(t, text);
}

// The name is more than a label: MisijaEkran::KlikNa2DObjekat reads the mission number from what
// follows "CollectDugme" in it.
void PodesiDugmeZaMisije::PodesiCollectDugme(const std::string& name) {
  if (collectDugme) collectDugme->SetName(name);
}

void PodesiDugmeZaMisije::PodesiGrafiku(bool ready) {
  Upali(grafikaNijeUzetaNagrada, ready);
  Upali(progressbarFull, ready);
  Upali(grafikaUzetaNagrada, !ready);
  Upali(progressbarNotFull, !ready);
}

void PodesiDugmeZaMisije::PodesiLoaderOdnosTekst(const std::string& text) { Tekst(loaderOdnos2TXT, text); }

void PodesiDugmeZaMisije::PodesiLoaderBar(float fraction) {
  popunjenost = fraction;
  const float f = std::clamp(fraction, 0.0f, 1.0f);
  // The bar grows from its left end: its drawn width follows the fill.
  if (loaderBar) {
    // The sprite is placed by its middle, so it moves by half its width to keep the left end
    // still. At 0.5 the width is 35.175 and the middle is at -36.8325, which leaves the left end
    // at -54.42 and the right end at -19.245.
    loaderBar->size.x = f * kDuzinaTrake;
    Vec3 p = loaderBar->transform().localPosition();
    loaderBar->transform().setLocalPosition({kPocetakTrake + f * kDuzinaTrake / 2, p.y, p.z});
  }
  if (loaderBarDesno) loaderBarDesno->transform().setLocalPosition({fraction * kDuzinaTrake + kPocetakTrake, kVisinaTrake, 0});
}

}  // namespace bamboo
