/*
 * Loads the numbered texts of the stored language and writes them, with a matching font, into two
 * kinds of text object, pairing each object with a number by its index in parallel lists. Bind
 * must have run before PromeniJezik, because it fills those lists and notes which materials the
 * scene supplies. The single-text getters load through the same localization calls and do not
 * depend on the lists.
 */
#include "minigames/puzzle/shell/MiniIgraTekstovi.h"

#include <algorithm>

#include "core/text/TekstoviFajla.h"
#include "engine/kernel/Log.h"
#include "engine/render/Text.h"

namespace bamboo {

void MiniIgraTekstovi::Bind(FieldBinder& b) {
  // The materials are held by value and cannot be null, so these flags remember whether the scene
  // data named them. They are set only while reading.
  if (b.reading()) {
    imaTaiMat_ = b.Has("taiMaterijal");
    imaObicanMat_ = b.Has("ObicanFontMaterijal");
    imaSpecijalniMat_ = b.Has("specijalniFontMaterijal");
  }
  b("specijalniFont", specijalniFont)("ObicanFont", ObicanFont)("taiFont", taiFont);
  b("specijalniFontMaterijal", specijalniFontMaterijal)("ObicanFontMaterijal", ObicanFontMaterijal)("taiMaterijal", taiMaterijal);
  b("Tekstovi", Tekstovi)("brojkeZaTekstove", brojkeZaTekstove)("UITekstovi", UITekstovi)("brojkeZaTekstoveUI", brojkeZaTekstoveUI);
}

std::string_view MiniIgraTekstovi::FontZa(std::string_view jezik, bool imaSpecijalni, std::string_view tai,
                                          std::string_view obican, std::string_view specijalni) {
  switch (FontKlasaZaJezik(jezik)) {
    case FontKlasa::Tajlandski: return tai;
    case FontKlasa::Standardni: return obican;
    // A reader without a special font falls back to the ordinary one, so its specijalni argument
    // is not used.
    case FontKlasa::Specijalni: return imaSpecijalni ? specijalni : obican;
  }
  return obican;
}

void MiniIgraTekstovi::PromeniJezik() {
  const std::string jezik = lokalizacija::TrenutniJezik();
  Log::Info(std::string(LogJezika()) + jezik);
  const TekstoviFajla* fajl = lokalizacija::Ucitaj(engine(), lokalizacija::kMiniIgrice, jezik);
  // With no file at all the scene keeps the texts it was built with.
  if (!fajl) return;
  // The language of the file actually read: an English stand-in is shown as English.
  const std::string& prikazan = fajl->jezik;
  // The view points into this component's font strings or their like, so each text below takes its
  // own copy.
  const std::string_view font = FontZa(prikazan, ImaSpecijalniFont(), taiFont, ObicanFont, specijalniFont);
  const Material* mat = nullptr;
  // The material is matched by font name, not by language. If two fields hold the same name, the
  // first one that has a material wins, in the order Thai, ordinary, special. When none matches,
  // mat stays null and each mesh keeps its own material.
  if (font == taiFont && imaTaiMat_) mat = &taiMaterijal;
  else if (font == ObicanFont && imaObicanMat_) mat = &ObicanFontMaterijal;
  else if (font == specijalniFont && imaSpecijalniMat_) mat = &specijalniFontMaterijal;

  // Unequal lists are only reported. The loops stop at the shorter one: 5 texts with 4 numbers
  // fill texts 0 to 3 and leave text 4 as it was.
  if (Tekstovi.size() != brojkeZaTekstove.size() || UITekstovi.size() != brojkeZaTekstoveUI.size())
    Log::Warning(Log::Cat(name(), ": ", Tekstovi.size(), " texts for ", brojkeZaTekstove.size(), " numbers, ",
                          UITekstovi.size(), " interface texts for ", brojkeZaTekstoveUI.size(), " numbers"));
  for (size_t i = 0; i < std::min(Tekstovi.size(), brojkeZaTekstove.size()); ++i) {
    TextMesh* t = Tekstovi[i];
    if (!t) continue;
    t->font = std::string(font);
    if (mat) {
      // Only the first material slot is replaced; further slots stay.
      if (t->materials.empty()) t->materials.push_back(*mat);
      else t->materials[0] = *mat;
    }
    t->text = fajl->Prikaz(fajl->Tekst(brojkeZaTekstove[i]));
    float s = fajl->Velicina(brojkeZaTekstove[i]);
    t->transform().setLocalScale({s, s, s});
  }
  // Interface texts take just font and string; neither the material nor the file's scale is
  // applied to them.
  for (size_t i = 0; i < std::min(UITekstovi.size(), brojkeZaTekstoveUI.size()); ++i) {
    Text* t = UITekstovi[i];
    if (!t) continue;
    t->font = std::string(font);
    t->text = fajl->Prikaz(fajl->Tekst(brojkeZaTekstoveUI[i]));
  }
}

std::string MiniIgraTekstovi::VratiMiTekst(int n) { return lokalizacija::Tekst(engine(), lokalizacija::kMiniIgrice, n); }

// Falls back to 1, the neutral scale, when no file could be loaded.
float MiniIgraTekstovi::VratiMiVelicinu(int n) {
  const TekstoviFajla* fajl = lokalizacija::Ucitaj(engine(), lokalizacija::kMiniIgrice, lokalizacija::TrenutniJezik());
  return fajl ? fajl->Velicina(n) : 1.0f;
}

}  // namespace bamboo
