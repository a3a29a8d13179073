/*
 * Overwrites the anchored position once at start; an object without a RectTransform is left where
 * it is.
 */
#include "core/screen/SetStupidPause.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/ui/Interface.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(SetStupidPause);

void SetStupidPause::Start() {
  if (RectTransform* rect = GetComponent<RectTransform>()) rect->setAnchoredPosition({-37, -40});
}

}  // namespace bamboo
