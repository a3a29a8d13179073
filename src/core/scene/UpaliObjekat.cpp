/*
 * Makes objekat follow this object, switching it on when enabled and placing it every frame.
 * Nothing here switches it off again, and its scale is left alone.
 */
#include "core/scene/UpaliObjekat.h"

#include "core/scene/PratiDrugiTransform.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(UpaliObjekat);

void UpaliObjekat::OnEnable() {
  if (objekat) objekat->SetActive(true);
}

void UpaliObjekat::Update() {
  if (!objekat) return;
  objekat->transform().setPosition(transform().position());
  SetWorldEulerAngles(objekat->transform(), WorldEulerAngles(transform()));
}

}  // namespace bamboo
