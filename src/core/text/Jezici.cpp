/*
 * Sorts language names into font classes by exact, case-sensitive comparison, and gives each class
 * its font families.
 */
#include "core/text/Jezici.h"

namespace bamboo {

bool JeJezik(std::string_view jezik) {
  for (std::string_view j : kJezici)
    if (j == jezik) return true;
  return false;
}

bool ProveriJezikZaFont(std::string_view jezik) {
  for (std::string_view standardni : {"Arapski", "Japanski", "Kineski", "Koreanski", "Ruski", "Vijetnamski"})
    if (jezik == standardni) return false;
  return true;
}

FontKlasa FontKlasaZaJezik(std::string_view jezik) {
  // Tested first, because ProveriJezikZaFont is true for Thai too and would give it the special
  // font.
  if (jezik == "Tajlandski") return FontKlasa::Tajlandski;
  return ProveriJezikZaFont(jezik) ? FontKlasa::Specijalni : FontKlasa::Standardni;
}

std::string_view FontFamilije(FontKlasa klasa) {
  switch (klasa) {
    case FontKlasa::Tajlandski: return kThaiFont;
    case FontKlasa::Standardni: return kStandardFont;
    case FontKlasa::Specijalni: break;
  }
  return kSpecijalniFont;
}

}  // namespace bamboo
