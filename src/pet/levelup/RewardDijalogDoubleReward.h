#pragma once
// Dialog 32 ("32.RewardDoubledDijalog"): after the level-up video it shows what the level paid in
// all, twice its coins and twice its diamonds. The amounts are handed over before it opens.
#include "core/flow/TapPattern.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Camera.h"

namespace bamboo {

class KontrolaProtokaKrozEkrane;

class RewardDijalogDoubleReward : public Component {
  BAMBOO_COMPONENT(RewardDijalogDoubleReward)
 public:
  static inline int coins = 0;
  static inline int diamonds = 0;

  GameObject* coinsReward = nullptr;
  GameObject* diamondsReward = nullptr;
  Camera* kamera = nullptr;
  KontrolaProtokaKrozEkrane* kontrolaProtoka = nullptr;

  void Bind(FieldBinder& b) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void KlikNa2DObjekat(const std::string& name);

 private:
  TapPattern taps_;
  int64_t upaljenFrame_ = -1;
};

}  // namespace bamboo
