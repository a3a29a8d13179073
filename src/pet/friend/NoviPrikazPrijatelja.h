#pragma once
// Dresses the friend's pet model from the friend's look string when it is switched on: parts 0 to
// 6 of FacebookSve::delovi (eyes, fur, costume, outfit, glasses, hat and hair, face paint), through
// the direct dressing operations of the model's DressCharacter. For the
// player's own id the player's own choices ("characterActive" + k) are shown instead. At the first
// part that is missing or not a whole number the dressing stops (logged); the parts after it stay
// as the scene has them. A number outside its table or category is drawn as element 0.
#include <optional>
#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "customisation/dress/DressCharacter.h"

namespace bamboo {

class NoviPrikazPrijatelja : public Component {
  BAMBOO_COMPONENT(NoviPrikazPrijatelja)
 public:
  static constexpr int kBrojDelova = 7;

  // The model's wardrobe: its materials, look tables and wearables (it loads nothing by itself).
  DressCharacter* logicDressUp = nullptr;

  void Bind(FieldBinder& b) override { b("logicDressUp", logicDressUp); }

  void OnEnable() override;
  // Applies the look; returns how many parts were applied (7 when all were).
  int Obuci();
  // One part by number (0 eyes ... 6 face paint), element n.
  void PrimeniDeo(int deo, int n);

 private:
  std::optional<int> Deo(int k, bool svoj) const;
};

}  // namespace bamboo
