/*
 * Switches on the marks up to the displayed size, which during a growth is already the new one, so
 * the new mark is animated. Marks above it are left as they are.
 */
#include "pet/level/SkalaSkripta.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "pet/level/LevelKontroler.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(SkalaSkripta);

void SkalaSkripta::OnEnable() {
  if (crte.empty()) return;
  // Limits the size to the marks present.
  const int s = std::min(LevelKontroler::VelicinaZaPrikaz(engine(), 1), static_cast<int>(crte.size()));
  for (int i = 0; i < s; ++i)
    if (crte[i]) crte[i]->SetActive(true);
  GameObject* zadnja = crte[std::max(s - 1, 0)];
  if (!zadnja) return;
  if (auto* a = zadnja->GetComponent<Animator>()) a->SetTrigger("AnimirajSe");
}

}  // namespace bamboo
