/*
 * Copies another object's placement once per enable; later moves of the source are not followed.
 */
#include "core/scene/IskopirajPodatkeSaTransforma.h"

#include "core/scene/PratiDrugiTransform.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(IskopirajPodatkeSaTransforma);

void IskopirajPodatkeSaTransforma::OnEnable() {
  if (!sourceTransform) return;
  const Transform& src = sourceTransform->transform();
  transform().setPosition(src.position());
  SetWorldEulerAngles(transform(), WorldEulerAngles(src));
  // The scale of this object's parents still applies on top: under a parent scaled by 2, a source
  // scale of 3 becomes 6 in the world.
  transform().setLocalScale(src.lossyScale());
}

}  // namespace bamboo
