#pragma once
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

// When enabled, shows `dijamanti` unless the player has ever logged in to the social network
// (key "logovaoSeNekadNaFacebook").
class facebookDijamanti : public Component {
  BAMBOO_COMPONENT(facebookDijamanti)
 public:
  static constexpr const char* kLogovaoSe = "logovaoSeNekadNaFacebook";
  GameObject* dijamanti = nullptr;
  void Bind(FieldBinder& b) override { b("dijamanti", dijamanti); }
  void OnEnable() override;
};

}  // namespace bamboo
