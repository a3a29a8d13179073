/*
 * Binds the reader's font sets and answers static lookups, which need only the engine and no
 * reader in the scene.
 */
#include "minigames/arcade/texts/xmlParserConnect.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(xmlParserConnect);

void xmlParserConnect::Bind(FieldBinder& b) {
  CitacMiniIgre::Bind(b);
  BindSkup(b, "ObicanFont", "ObicanFontMaterijal", ObicanFont);
  BindSkup(b, "specijalniFont", "specijalniFontMaterijal", specijalniFont);
}

std::string xmlParserConnect::VratiMiTekst(Engine& engine, int n) { return lokalizacija::Tekst(engine, kFolder, n); }

float xmlParserConnect::VratiMiVelicinu(Engine& engine, int n) {
  const TekstoviFajla* fajl = lokalizacija::Ucitaj(engine, kFolder, lokalizacija::TrenutniJezik());
  // Without a file the scale is 1, which leaves a text at its normal size.
  return fajl ? fajl->Velicina(n) : 1.0f;
}

void xmlParserConnect::SetUpMissions(Engine& engine, std::array<std::string, 8>& targetDiscriptions) {
  // The last i, 6, gives text 86; the eighth number does not follow on, so it is set apart.
  for (int i = 0; i < 7; ++i) targetDiscriptions[size_t(i)] = VratiMiTekst(engine, 80 + i);
  targetDiscriptions[7] = VratiMiTekst(engine, 101);
}

}  // namespace bamboo
