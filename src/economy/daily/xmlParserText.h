#pragma once
// Texts by number for the economy's screens, in the current language, shaped for Arabic: the
// interface, item and mission texts, the naughty-question texts and the interface texts' scale.
#include <string>

#include "engine/kernel/Component.h"

namespace bamboo {

class xmlParserText : public Component {
  BAMBOO_COMPONENT(xmlParserText)
 public:
  std::string VratiMiTekst(int n);
  std::string VratiMiTekstItems(int n);
  std::string VratiMiTekstMisije(int n);
  std::string VratiMiTekstMisijeBezEntera(int n);
  std::string VratiMiTekstPitanjeZaNaughty(int n);
  // The scale of interface text n (its first attribute); 1 when missing.
  float VratiVelicinu(int n);
};

}  // namespace bamboo
