/*
 * Binds the reader's font sets and looks up single texts outside the listed meshes.
 */
#include "minigames/arcade/texts/xmlParserColoringPages.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(xmlParserColoringPages);

void xmlParserColoringPages::Bind(FieldBinder& b) {
  CitacMiniIgre::Bind(b);
  BindSkup(b, "istocnjackiFont", "istocnjackiMaterijal", istocnjackiFont);
  BindSkup(b, "ObicanFont", "ObicanFontMaterijal", ObicanFont);
}

// Asks for the current language at each call; without a file the result is empty.
std::string xmlParserColoringPages::VratiMiTekstBojanka(int n) {
  aset = lokalizacija::Ucitaj(engine(), kFolder, lokalizacija::TrenutniJezik());
  return aset ? aset->Prikaz(aset->Tekst(n)) : std::string();
}

}  // namespace bamboo
