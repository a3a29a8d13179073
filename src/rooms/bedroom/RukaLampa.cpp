/*
 * Switches all the objects in lampeAnimacije on or off together, passing over null entries.
 */
#include "rooms/bedroom/RukaLampa.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(RukaLampa);

void RukaLampa::Prikazi(bool da) {
  for (GameObject* o : lampeAnimacije)
    if (o) o->SetActive(da);
}

}  // namespace bamboo
