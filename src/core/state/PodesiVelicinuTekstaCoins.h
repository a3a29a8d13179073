#pragma once
#include "engine/kernel/Component.h"

namespace bamboo {

// Shrinks a coin-counter text as the number grows: 0.0525 - 0.0025 per character of the amount
// in decimal (1 digit 0.05, 4 digits 0.0425, 8 digits 0.0325): the character size of the text
// mesh on its own object.
class PodesiVelicinuTekstaCoins : public Component {
  BAMBOO_COMPONENT(PodesiVelicinuTekstaCoins)
 public:
  int trenutnibrojCoina = 0;

  static float VelicinaZa(int amount);

  void OnEnable() override;
  void Update() override;

 private:
  void Podesi(int amount);
};

}  // namespace bamboo
