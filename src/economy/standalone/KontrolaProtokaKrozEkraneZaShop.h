#pragma once
// The small screen flow of the side scenes that carry their own shop (the sticker album, the nail
// salon): on the object "KontrolaZaShopProtoka" it switches between that shop, its share and follow
// offers, the reward notice and the wheel of fortune. Each operation only shows and hides objects.
#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class TextMesh;

class KontrolaProtokaKrozEkraneZaShop : public Component {
  BAMBOO_COMPONENT(KontrolaProtokaKrozEkraneZaShop)
 public:
  static constexpr const char* kObjectName = "KontrolaZaShopProtoka";

  GameObject* sharePonudeDijalog = nullptr;
  GameObject* followPonudeDijalog = nullptr;
  GameObject* rewardDijalog = nullptr;
  TextMesh* rewardText = nullptr;
  GameObject* wheelDijalog = nullptr;
  GameObject* shopEkran = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    using K = KontrolaProtokaKrozEkraneZaShop;
    t.Add("UpaliSharePonude", &K::UpaliSharePonude);
    t.Add("UpaliFollowPonude", &K::UpaliFollowPonude);
    t.Add("PodesiRewardDijalog", &K::PodesiRewardDijalog);
    t.Add("UpaliRewardDijalog", &K::UpaliRewardDijalog);
    t.Add("UgasiSveDijalogeBezPustanjeAnimcije", &K::UgasiSveDijalogeBezPustanjeAnimcije);
    t.Add("UpaliWheelOfFortuneEkran", &K::UpaliWheelOfFortuneEkran);
    t.Add("UpaliShop", &K::UpaliShop);
  }

  void UpaliSharePonude();
  void UpaliFollowPonude();
  // The notice shows "+" and the amount paid.
  void PodesiRewardDijalog(int vrednost);
  void UpaliRewardDijalog();
  void UgasiSveDijalogeBezPustanjeAnimcije();
  // After a rewarded video the wheel takes the shop's place; closing the wheel brings it back.
  void UpaliWheelOfFortuneEkran();
  void UpaliShop();
};

}  // namespace bamboo
