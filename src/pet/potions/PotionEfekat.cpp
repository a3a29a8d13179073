/*
 * Plays a burst by placing each child afresh every frame from the position, scale and alphas that
 * Awake recorded. Since nothing builds up in the children themselves, a burst that was cut short
 * starts from the same pose when shown again. OnEnable rewinds the clock, and Update advances it
 * and hides the object at the end.
 */
#include "pet/potions/PotionEfekat.h"

#include <algorithm>
#include <cmath>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/render/Renderer.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PotionEfekat);

void PotionEfekat::Awake() {
  for (GameObject* c : gameObject()->children()) {
    Deo d{c, c->transform().localPosition(), c->transform().localScale(), {}};
    for (SpriteRenderer* r : c->GetComponents<SpriteRenderer>()) d.providnost.push_back({r, r->color.a});
    delovi_.push_back(std::move(d));
  }
}

void PotionEfekat::OnEnable() {
  proteklo_ = 0;
  Postavi(0);
}

void PotionEfekat::Update() {
  proteklo_ += static_cast<float>(time().deltaTime());
  if (proteklo_ >= trajanje) {
    Postavi(1);
    gameObject()->SetActive(false);
    return;
  }
  Postavi(proteklo_ / trajanje);
}

void PotionEfekat::Postavi(float t) {
  // Out fast, then slow (ease out); swell in the first fifth, fade over the last half.
  float izlaz = 1 - (1 - t) * (1 - t);
  float rast = std::min(1.0f, t / 0.2f);
  float vidljivost = t < 0.5f ? 1.0f : std::max(0.0f, 1 - (t - 0.5f) / 0.5f);
  for (Deo& d : delovi_) {
    Vec3 p = d.pocetak;
    float duzina = std::sqrt(p.x * p.x + p.y * p.y);
    // A shape at the very centre has no direction, and dividing by its length would break the
    // position, so it flies straight up.
    Vec3 smer = duzina > 1e-4f ? Vec3{p.x / duzina, p.y / duzina, 0} : Vec3{0, 1, 0};
    d.objekat->transform().setLocalPosition(
        {p.x + smer.x * razlet * izlaz, p.y + smer.y * razlet * izlaz + uspon * t, p.z});
    // With the default 1.4 s a shape starts at 0.4 of its size and reaches full size after 0.28 s.
    float s = 0.4f + 0.6f * rast;
    d.objekat->transform().setLocalScale({d.velicina.x * s, d.velicina.y * s, d.velicina.z});
    for (auto& [r, a] : d.providnost) r->color.a = a * vidljivost;
  }
}

}  // namespace bamboo
