#pragma once
// Objects shown or hidden with another: a group of buttons switched off while this object is
// shown, one icon of a set, a button that never stays visible and a reward shown only to players
// who never logged in to the social network.
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

// Switches `dugmici` off when enabled and on again when disabled.
class GasiDugmice : public Component {
  BAMBOO_COMPONENT(GasiDugmice)
 public:
  GameObject* dugmici = nullptr;
  void Bind(FieldBinder& b) override { b("dugmici", dugmici); }
  void OnEnable() override;
  void OnDisable() override;
};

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

// Switches its own object off when enabled.
class FreeShopDugme : public Component {
  BAMBOO_COMPONENT(FreeShopDugme)
 public:
  void OnEnable() override;
};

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
