/*
 * Makes the monkeys wait for each other through the static flag kontrolaMajmuni::prviUdario,
 * shared by the borders.
 */
#include "minigames/arcade/monkeys/GranicaMajmuna.h"

#include <string>

#include "engine/input/Physics.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "minigames/arcade/monkeys/kontrolaMajmuni.h"
#include "minigames/arcade/monkeys/kretanjeMajmuna.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(GranicaMajmuna);

void GranicaMajmuna::OnTriggerEnter2D(Collider2D& other) {
  const std::string& ime = other.gameObject()->name();
  if (!kontrolaMajmuni::prviUdario) {
    kontrolaMajmuni::prviUdario = true;
    if (ime.find("MajmunGore") != std::string::npos) {
      if (majmunGore) majmunGore->Stopiraj();
    } else if (ime.find("MajmunDole") != std::string::npos) {
      if (majmunDole) majmunDole->Stopiraj();
    }
  }
  // This runs on later arrivals too. If MajmunGore comes first, it is stopped above and the lower
  // one is told to go on; when MajmunDole arrives, the flag spares it the stop and the upper one
  // is released.
  if (ime == "MajmunGore") {
    if (majmunDole) majmunDole->NastaviKretnju();
  } else if (majmunGore) {
    majmunGore->NastaviKretnju();
  }
}

}  // namespace bamboo
