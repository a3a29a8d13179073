#pragma once
// One field of the wheel of fortune: a prize of coins or diamonds. The field's first child is its
// coin look and its second its diamond look; the look of the prize kind shows, with "+" and the
// amount on its label.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class TextMesh;

class PodesavanjePoljaNaTocku : public Component {
  BAMBOO_COMPONENT(PodesavanjePoljaNaTocku)
 public:
  enum TipPoljaNagrade : int { Dijamanti = 0, Koini = 1 };

  TextMesh* nagradeKoini = nullptr;
  TextMesh* nagradeDijamanti = nullptr;
  TipPoljaNagrade trenutniTip = Koini;
  int dobitak = 0;

  void Bind(FieldBinder& b) override;
  void InspectExtra(nlohmann::json& entry) const override;

  void PodesiStanjePolja(TipPoljaNagrade tip, int kolicina);
  int VratiKolicinuNagrade() const { return dobitak; }
  TipPoljaNagrade VratiTipNagrade() const { return trenutniTip; }
};

}  // namespace bamboo
