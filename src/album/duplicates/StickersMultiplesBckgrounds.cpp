/*
 * Draws one child index at start and sets every child against it, so a single pass shows the
 * choice and hides the rest.
 */
#include "album/duplicates/StickersMultiplesBckgrounds.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Random.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(StickersMultiplesBckgrounds);

void StickersMultiplesBckgrounds::Start() {
  const auto& deca = gameObject()->children();
  if (deca.empty()) return;
  const int izbor = GameRandom(engine()).Range(0, static_cast<int>(deca.size()));
  for (size_t i = 0; i < deca.size(); ++i) deca[i]->SetActive(static_cast<int>(i) == izbor);
}

}  // namespace bamboo
