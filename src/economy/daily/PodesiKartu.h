#pragma once
// The face of one daily-gift card ("Karte/CardsWrap"): a coin or a diamond with its amount, or one
// food or item picture without an amount. The card's "show" animation flag sits on the first
// child of the first child of the first child of the card's first child.
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Text.h"

namespace bamboo {

class Animator;

class PodesiKartu : public Component {
  BAMBOO_COMPONENT(PodesiKartu)
 public:
  GameObject* novcicIco = nullptr;
  GameObject* dijamantIco = nullptr;
  std::vector<GameObject*> ikoniceHrane;
  std::vector<GameObject*> ikoniceItemi;  // entries may be empty
  TextMesh* dobitak = nullptr;

  void Bind(FieldBinder& b) override {
    b("novcicIco", novcicIco)("dijamantIco", dijamantIco)("ikoniceHrane", ikoniceHrane)("ikoniceItemi", ikoniceItemi)("dobitak", dobitak);
  }

  void PodesiNovcicIliDijamant(bool novcic);
  void PodesiDobitak(int n);
  void PodesiIkonicuHrane(int i);
  void PodesiIkonicuItem(int i);

  // The animator with the card's "show" flag, by its place in the card (null when missing).
  static Animator* AnimatorKarte(GameObject& karta);
};

}  // namespace bamboo
