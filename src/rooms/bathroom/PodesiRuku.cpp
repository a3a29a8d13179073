/*
 * Places the pointing hand on enable, using the index of the first active variant to pick its
 * position, and switches the highlights with it.
 */
#include "rooms/bathroom/PodesiRuku.h"

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Log.h"

namespace bamboo {

int PodesiRuku::PrikazanaVarijanta() const {
  // Null entries are skipped but keep their index, so varijante and pozicije stay aligned.
  for (size_t i = 0; i < varijante.size(); ++i)
    if (varijante[i] && varijante[i]->activeSelf()) return int(i);
  return -1;
}

void PodesiRuku::Osvetli(bool da) {
  for (GameObject* a : animacije)
    if (a) a->SetActive(da);
}

void PodesiRuku::OnEnable() {
  Osvetli(true);
  const int i = PrikazanaVarijanta();
  // With no variant shown the hand keeps its last position.
  if (i < 0) return;
  if (size_t(i) >= pozicije.size()) {
    Log::Warning(Log::Cat(gameObject()->name(), ": no hand position for variant ", i));
    return;
  }
  gameObject()->transform().setLocalPosition(pozicije[size_t(i)]);
}

void PodesiRuku::OnDisable() { Osvetli(false); }

}  // namespace bamboo
