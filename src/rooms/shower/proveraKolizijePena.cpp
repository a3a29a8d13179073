#include "rooms/shower/proveraKolizijePena.h"

#include "engine/anim/Animation.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(proveraKolizijePena);

void proveraKolizijePena::OnParticleCollision(std::string) {
  ++brojKolizija;
  if (brojKolizija < kPogodakZaPucanje || nestaje_) return;
  // Later drops only find the blob already on its way out.
  nestaje_ = true;
  if (auto* a = gameObject()->GetComponent<Animation>()) a->Play(kKlipNestajanja);
  Invoke("Nestani", kKasnjenjeNestajanja);
}

void proveraKolizijePena::Nestani() { engine().Destroy(gameObject()); }

}  // namespace bamboo
