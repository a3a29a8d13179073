/*
 * Reads a screen number from text and makes that entry of Ekrani the single active one.
 */
#include "minigames/puzzle/tictactoe/GlavnaSve.h"

#include <charconv>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Log.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(GlavnaSve);

void GlavnaSve::UkljuciEkran(std::string pom) {
  int n = -1;
  auto [p, ec] = std::from_chars(pom.data(), pom.data() + pom.size(), n);
  // The whole text must be a number in range: "1" passes, "1a" and an empty text leave the screens
  // unchanged.
  if (ec != std::errc() || p != pom.data() + pom.size() || n < 0 || n >= static_cast<int>(Ekrani.size())) {
    Log::Warning("UkljuciEkran: no screen " + pom);
    return;
  }
  for (int i = 0; i < static_cast<int>(Ekrani.size()); ++i)
    if (Ekrani[i]) Ekrani[i]->SetActive(i == n);
}

}  // namespace bamboo
