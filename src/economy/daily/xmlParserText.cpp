/*
 * Gives other components numbered texts by passing each request to the shared localization
 * functions with the matching text group. It keeps no state, so the language is looked up again
 * when a scale is asked for. The scale needs the loaded interface file itself, because the plain
 * text call returns only a string.
 */
#include "economy/daily/xmlParserText.h"

#include "core/text/TekstoviFajla.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Log.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(xmlParserText);

std::string xmlParserText::VratiMiTekst(int n) { return lokalizacija::Tekst(engine(), lokalizacija::kInterfejs, n); }
std::string xmlParserText::VratiMiTekstItems(int n) { return lokalizacija::Tekst(engine(), lokalizacija::kItems, n); }
std::string xmlParserText::VratiMiTekstMisije(int n) { return lokalizacija::Tekst(engine(), lokalizacija::kMisije, n); }
std::string xmlParserText::VratiMiTekstMisijeBezEntera(int n) {
  return lokalizacija::TekstBezEntera(engine(), lokalizacija::kMisije, n);
}
std::string xmlParserText::VratiMiTekstPitanjeZaNaughty(int n) {
  return lokalizacija::Tekst(engine(), lokalizacija::kDeviDiror, n);
}

float xmlParserText::VratiVelicinu(int n) {
  const TekstoviFajla* f = lokalizacija::Ucitaj(engine(), lokalizacija::kInterfejs, lokalizacija::TrenutniJezik());
  // Without a file for the language the scale is 1, which leaves a text's size unchanged.
  if (!f) return 1;
  Log::Info("Tekst je " + f->Tekst(n));
  return f->Velicina(n);
}

}  // namespace bamboo
