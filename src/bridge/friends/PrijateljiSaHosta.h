#pragma once
// The social-network service's report of the player's friends, as the host app delivers it to the
// bridge object: one text of entries separated by ';', each "id|data|likes|dislikes|level|name"
// (the name may be left out). Each entry with a safe id goes into the friend list (NapuniListu),
// with its name and button id stored under "imenaPrijatelja" + id and "idPrijatelja" + id, as the
// service does on a phone; an entry with any other id is refused with a log line. Then the
// friend strip is built again when the house is there.
#include <string>

#include "engine/kernel/Component.h"

namespace bamboo {

class PrijateljiSaHosta : public Component {
  BAMBOO_COMPONENT(PrijateljiSaHosta)
 public:
  static void RegisterMethods(auto& t) { t.Add("NapuniListu", &PrijateljiSaHosta::NapuniListu); }
  // Returns the number of entries taken.
  static int Primi(const std::string& lista);
  void NapuniListu(std::string lista);
};

}  // namespace bamboo
