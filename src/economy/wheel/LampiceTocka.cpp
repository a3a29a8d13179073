/*
 * Colours the child lamps from a running beat count: Update adds frame time, scaled by the current
 * clip's speed, to vreme_, and Oboji turns that into a whole beat and picks the lit or unlit
 * colour for each lamp.
 */
#include "economy/wheel/LampiceTocka.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/render/Renderer.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(LampiceTocka);

void LampiceTocka::Bind(FieldBinder& b) {
  b("upaljena", upaljena)("ugasena", ugasena)("otkucajaPoSekundi", otkucajaPoSekundi);
}

void LampiceTocka::InspectExtra(nlohmann::json& entry) const {
  entry["clip"] = clip_;
  nlohmann::json s = nlohmann::json::object();
  for (const auto& [ime, v] : brzine_) s[ime] = v;
  entry["speeds"] = s;
}

float LampiceTocka::Brzina(const std::string& clip) const {
  auto it = brzine_.find(clip);
  return it == brzine_.end() ? 1 : it->second;
}

void LampiceTocka::Play(const std::string& clip) {
  clip_ = clip;
  vreme_ = 0;
  Oboji();
}

void LampiceTocka::Stop(const std::string& clip) {
  // Stopping a clip that is not the current one changes nothing, so a caller can stop several
  // names in a row.
  if (clip_ != clip) return;
  clip_.clear();
  Oboji();
}

void LampiceTocka::Update() {
  if (clip_.empty()) return;
  // The speed scales the time added, not the total, so a change in mid-clip alters the pace
  // without a jump in the pattern.
  vreme_ += time().deltaTime() * std::fabs(Brzina(clip_));
  Oboji();
}

void LampiceTocka::Oboji() {
  const long otkucaj = static_cast<long>(std::floor(vreme_ * otkucajaPoSekundi));
  const auto& lampe = gameObject()->children();
  for (size_t i = 0; i < lampe.size(); ++i) {
    bool gori = true;
    const long n = static_cast<long>(i);
    // Lamps 0, 3 and 6 burn on beat 0, lamps 2, 5 and 8 on beat 1, so the light runs towards lower
    // indexes.
    if (clip_ == "LampiceTocakSeOkrece") gori = (n + otkucaj) % 3 == 0;
    else if (clip_ == "LampiceTocakSeNeOkrece") gori = (n + otkucaj) % 2 == 0;
    else if (clip_ == "LampiceKadTrebaKolektuje") gori = otkucaj % 2 == 0;
    else if (clip_ == "LampiceKadTrebaKolektuje2") gori = otkucaj % 2 == 1;
    const bool mirno = clip_.empty();
    if (auto* r = lampe[i]->GetComponent<SpriteRenderer>()) r->color = mirno ? ugasena : (gori ? upaljena : ugasena);
  }
}

}  // namespace bamboo
