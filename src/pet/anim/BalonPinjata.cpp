/*
 * Keeps the balloon's picture and its first child in opposite states: enabling shows the picture
 * and hides the child, and bursting does the reverse.
 */
#include "pet/anim/BalonPinjata.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/render/Renderer.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(BalonPinjata);

void BalonPinjata::Slika(bool on) {
  if (Renderer* r = gameObject()->GetComponent<Renderer>()) r->setEnabled(on);
}

GameObject* BalonPinjata::Prasak() const {
  // Without children the answer is null, and only the picture switches.
  const auto& deca = gameObject()->children();
  return deca.empty() ? nullptr : deca.front();
}

void BalonPinjata::OnEnable() {
  Slika(true);
  if (GameObject* p = Prasak()) p->SetActive(false);
}

void BalonPinjata::Pukni() {
  Slika(false);
  if (GameObject* p = Prasak()) p->SetActive(true);
}

}  // namespace bamboo
