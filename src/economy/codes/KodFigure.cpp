/*
 * Redraws the slots only when the text differs from the one last drawn, switching figure children
 * by name.
 */
#include "economy/codes/KodFigure.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/render/Text.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(KodFigure);

void KodFigure::LateUpdate() {
  const std::string& t = tekst ? tekst->text : std::string();
  // Without nacrtano_ an empty first text would equal the empty nacrtan_ and the prefab's figures
  // would stay on.
  if (nacrtano_ && t == nacrtan_) return;
  nacrtan_ = t;
  nacrtano_ = true;
  if (mesta.empty()) return Prikazi(gameObject(), t.empty() ? ' ' : t[0]);
  for (size_t i = 0; i < mesta.size(); ++i) Prikazi(mesta[i], i < t.size() ? t[i] : ' ');
}

void KodFigure::Prikazi(GameObject* mesto, char znak) {
  if (!mesto) return;
  const std::string ime = std::string(kPrefiks) + znak;
  for (GameObject* c : mesto->children())
    if (c->name().rfind(kPrefiks, 0) == 0) c->SetActive(c->name() == ime);
}

}  // namespace bamboo
