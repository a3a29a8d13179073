#pragma once
// The price button under one fridge item: one of four icons (0 coin, 1 diamond, 2 video, 3 lock)
// and, for coins and diamonds, the price in its box. A locked button shows the unlock level on its
// lock and never plays its press animation.
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "rooms/kitchen/KatalogHrane.h"

namespace bamboo {

class TextMesh;

class PodesiDugmeHrana : public Component {
  BAMBOO_COMPONENT(PodesiDugmeHrana)
 public:
  static constexpr int kStanjeZakljucano = 3;

  std::vector<GameObject*> icons;  // 0 coin, 1 diamond, 2 video, 3 lock
  TextMesh* cena = nullptr;        // the price; its parent is the price box
  bool lockedButton = false;
  int stanje = 0;                  // the icon shown

  void Bind(FieldBinder& b) override;

  void PodesiDugme(KatalogHrane::TipKupovineHrane tip, int coins, bool locked, int lockedLevel);
  // The press look: the animator's "Klik", unless locked or without an animator.
  void AnimirajSe();
  void OdAnimirajSe();

 private:
  void Klik(bool on);
};

}  // namespace bamboo
