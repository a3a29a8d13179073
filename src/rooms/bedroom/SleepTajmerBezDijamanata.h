#pragma once
// Sleep dialog 6, for a player with fewer diamonds than the wake-up costs: the greyed diamond
// button leads to the shop, and the video box moves into the diamond button's place while shown.
#include <string_view>

#include "engine/kernel/Math.h"
#include "rooms/bedroom/SleepTajmerDijalog.h"

namespace bamboo {

class Transform;

class SleepTajmerBezDijamanata : public SleepTajmerDijalog {
  BAMBOO_COMPONENT(SleepTajmerBezDijamanata)
 public:
  static constexpr int kZvukA = 47, kZvukB = 73;
  static constexpr Vec3 kMestoKutije{0.0691f, 0.1278f, -0.062f};

  GameObject* kutijaVideo = nullptr;
  Vec3 pocetnaKutija{0, 0, 0};

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    t.Add("OdgledaoVideoSkipSleep", &SleepTajmerBezDijamanata::OdgledaoVideoSkipSleep);
    t.Add("KlikNa2DObjekat", &SleepTajmerBezDijamanata::KlikNa2DObjekat);
  }
  void OnApplicationPause(bool paused) override;

 protected:
  void Dugme(std::string_view ime) override;
  void Prikazan() override;
  void Sakriven() override;
};

}  // namespace bamboo
