/*
 * Fills the listed text meshes once at Start: the language selects a text file and a font class,
 * and each mesh then takes its text and size by number. Bind has to read the data first, because
 * it also records which font materials were supplied.
 */
#include "rooms/teeth/xmlParserPranjeZuba.h"

#include "core/text/Jezici.h"
#include "core/text/TekstoviFajla.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/render/Text.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(xmlParserPranjeZuba);

void xmlParserPranjeZuba::Bind(FieldBinder& b) {
  b("Tekstovi", Tekstovi)("brojkeZaTekstove", brojkeZaTekstove);
  b("taiFont", taiFont)("specijalniFont", specijalniFont)("ObicanFont", ObicanFont);
  // The flags are set only while reading; Start leaves a mesh's material alone when the data named
  // none for the chosen font.
  if (b.reading()) {
    imaTai_ = b.Has("taiMaterijal");
    imaSpecijalni_ = b.Has("specijalniFontMaterijal");
    imaObican_ = b.Has("ObicanFontMaterijal");
  }
  b("taiMaterijal", taiMaterijal)("specijalniFontMaterijal", specijalniFontMaterijal)(
      "ObicanFontMaterijal", ObicanFontMaterijal);
}

void xmlParserPranjeZuba::Start() {
  const std::string jezik = lokalizacija::TrenutniJezik();
  const TekstoviFajla* fajl = lokalizacija::Ucitaj(engine(), lokalizacija::kInterfejs, jezik);
  if (!fajl) return;
  const FontKlasa klasa = FontKlasaZaJezik(jezik);
  // Any class other than Thai or standard takes the special font. Material and flag below follow
  // the same choice, so the three always belong together.
  const std::string& font = klasa == FontKlasa::Tajlandski ? taiFont
                            : klasa == FontKlasa::Standardni ? ObicanFont
                                                             : specijalniFont;
  const Material& mat = klasa == FontKlasa::Tajlandski ? taiMaterijal
                        : klasa == FontKlasa::Standardni ? ObicanFontMaterijal
                                                         : specijalniFontMaterijal;
  const bool imaMat = klasa == FontKlasa::Tajlandski ? imaTai_ : klasa == FontKlasa::Standardni ? imaObican_ : imaSpecijalni_;
  // The lists are paired by index and the shorter one ends the loop: three meshes with one number
  // fill only the first mesh.
  for (size_t i = 0; i < Tekstovi.size() && i < brojkeZaTekstove.size(); ++i) {
    TextMesh* t = Tekstovi[i];
    if (!t) continue;
    const int n = brojkeZaTekstove[i];
    t->font = font;
    if (imaMat) {
      if (t->materials.empty()) t->materials.push_back(mat);
      else t->materials[0] = mat;
    }
    t->text = fajl->Prikaz(fajl->Tekst(n));
    const float s = fajl->Velicina(n);
    t->gameObject()->transform().setLocalScale({s, s, s});
  }
}

}  // namespace bamboo
