/*
 * Plays the growth animation each time the screen is enabled. OnEnable sets the fills and the
 * arrow's two ends, then two things run side by side: the Rasti routine raises the fill and
 * finally closes the screen, while Update slides the arrow for as long as pomerajArrow is set.
 */
#include "pet/level/EkranRast.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Log.h"
#include "pet/level/LevelKontroler.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(EkranRast);

float EkranRast::Popunjenost(const GameObject* fill) { return fill ? fill->transform().localScale().y : 0; }

void EkranRast::Popuni(GameObject* fill, float amount) {
  if (!fill) return;
  Vec3 s = fill->transform().localScale();
  fill->transform().setLocalScale({s.x, std::clamp(amount, 0.0f, 1.0f), s.z});
}

void EkranRast::OnEnable() {
  int v = LevelKontroler::VelicinaZaPrikaz(engine(), 2);
  Log::Info("Karakter raste na: " + std::to_string(v));
  velicina_ = v;
  if (fillImages.empty()) return;
  // Sizes start at 2, so size 4 gives i = 2: fills 0 and 1 stand full, 2 and 3 start empty, and
  // fill 2 grows.
  int i = v - 2;
  if (i < 0 || i >= static_cast<int>(fillImages.size())) {
    Log::Warning("EkranRast: no growth step for size " + std::to_string(v) + ", showing the first");
    i = 0;
  }
  for (int j = 0; j < static_cast<int>(fillImages.size()); ++j) Popuni(fillImages[j], j < i ? 1.0f : 0.0f);
  GameObject* fill = fillImages[i];
  // The first step has none before it, so the arrow starts at its own goal and pomerajArrow stays
  // false.
  GameObject* odakle = fillImages[std::max(i - 1, 0)];
  // The steps and the arrow may hang under different parents: they meet in world x.
  if (arrow && fill && odakle) {
    Vec3 a = arrow->transform().position();
    destination = {fill->transform().position().x, a.y, a.z};
    arrow->transform().setPosition({odakle->transform().position().x, a.y, a.z});
  }
  pomerajArrow = i > 0;
  StartRoutine("Rasti", Rasti(fill));
}

Routine EkranRast::Rasti(GameObject* fill) {
  for (int k = 0; k < kKoraka; ++k) {
    co_await Wait(kKorak);
    // Each step adds 0.02, so the fill is full after about 50 of the 100 steps. Popuni's clamp
    // holds it there for the rest, which leaves the full picture standing for about 1.5 s.
    Popuni(fill, Popunjenost(fill) + kRast);
  }
  pomerajArrow = false;
  gameObject()->SetActive(false);
}

void EkranRast::Update() {
  if (!pomerajArrow || !arrow) return;
  Vec3 a = arrow->transform().position();
  // Each frame covers a fifth of what is left, so a gap of 10 becomes 8, then 6.4. It would never
  // quite reach zero, hence the snap below 0.01.
  a.x += (destination.x - a.x) * 0.2f;
  if (std::fabs(destination.x - a.x) < 0.01f) {
    a.x = destination.x;
    pomerajArrow = false;
  }
  arrow->transform().setPosition(a);
}

void EkranRast::InspectExtra(nlohmann::json& out) const { out["velicina"] = velicina_; }

}  // namespace bamboo
