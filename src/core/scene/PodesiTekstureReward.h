#pragma once
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

// When enabled, shows entry `ikonica` of `ikonice` and hides the others (all of them when the
// index is outside the list).
class PodesiTekstureReward : public Component {
  BAMBOO_COMPONENT(PodesiTekstureReward)
 public:
  std::vector<GameObject*> ikonice;
  int ikonica = 0;
  void Bind(FieldBinder& b) override { b("ikonice", ikonice)("ikonica", ikonica); }
  void OnEnable() override;
};

}  // namespace bamboo
