/*
 * Loads the texture of the sprite on its own object when enabled, and clears it when disabled.
 */
#include "core/scene/OcistiTekstureSaSprajta.h"

#include "core/scene/OcistiTekstureSaMaterijala.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/services/Resources.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(OcistiTekstureSaSprajta);

bool EnumFromString(std::string_view s, OcistiTekstureSaSprajta::Tip& out) {
  if (s != "KovceziSoba") return false;
  out = OcistiTekstureSaSprajta::KovceziSoba;
  return true;
}

void OcistiTekstureSaSprajta::OnEnable() {
  // Kept in the member because OnDisable clears the texture through the same renderer; it is null
  // when the object has none, and both methods then do nothing.
  sprite = GetComponent<SpriteRenderer>();
  if (!sprite || !sprite->material() || tip != KovceziSoba) return;
  UcitajGlavnuTeksturu(engine(), *sprite->material(), pathToResourcesKanvasi + imeTeksture);
}

void OcistiTekstureSaSprajta::OnDisable() {
  if (sprite && sprite->material()) sprite->material()->mainTexture.clear();
}

}  // namespace bamboo
