/*
 * Colours groups of sprites from a look table entry and can undo it. Both Primeni and Ocisti pass
 * each sprite through Zapamti before writing to it, so the first recorded state stays the authored
 * one.
 */
#include "customisation/dress/BojeMaterijala.h"

#include <string>

#include "engine/kernel/GameObject.h"
#include "engine/render/Renderer.h"
#include "pet/friend/IzgledLjubimca.h"

namespace bamboo {

bool BojeMaterijala::JeUzorak(const GameObject& o) {
  static constexpr std::string_view kUzorak = "Uzorak";
  const std::string& ime = o.name();
  // The length check comes first because the subtraction would wrap around for a name shorter than
  // the suffix.
  return ime.size() >= kUzorak.size() && ime.compare(ime.size() - kUzorak.size(), kUzorak.size(), kUzorak) == 0;
}

const BojeMaterijala::Autorski& BojeMaterijala::Zapamti(const GameObject& o, Color boja, bool vidljiv) {
  // try_emplace leaves an existing record alone, so painting a sprite twice does not replace its
  // authored colour with the first paint.
  return autorske_.try_emplace(&o, Autorski{boja, vidljiv}).first->second;
}

bool BojeMaterijala::Primeni(Engine& engine, const std::vector<GameObject*>& grupa, std::string_view putanja, int n) {
  const auto unos = IzgledLjubimca::UnosTabele(engine, putanja, n);
  if (!unos) {
    Ocisti(grupa);
    return false;
  }
  for (GameObject* o : grupa) {
    auto* s = o ? o->GetComponent<SpriteRenderer>() : nullptr;
    if (!s) continue;
    Zapamti(*o, s->color, s->enabled());
    if (!JeUzorak(*o)) {
      s->color = unos->boja;
      continue;
    }
    s->setEnabled(unos->boja2.has_value());
    if (unos->boja2) s->color = *unos->boja2;
  }
  return true;
}

void BojeMaterijala::Ocisti(const std::vector<GameObject*>& grupa) {
  for (GameObject* o : grupa) {
    auto* s = o ? o->GetComponent<SpriteRenderer>() : nullptr;
    if (!s) continue;
    // A sprite never painted before is recorded and given back the same values, so it does not
    // change.
    const Autorski& a = Zapamti(*o, s->color, s->enabled());
    s->color = a.boja;
    s->setEnabled(a.vidljiv);
  }
}

}  // namespace bamboo
