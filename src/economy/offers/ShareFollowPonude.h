#pragma once
// The follow offers of the house (dialog 3, "3.FollowPonude"): liking the two pages, subscribing
// to the video channel and following on six more networks. The game cannot see the follow itself:
// a row tapped online becomes pending, and the next return to the game with the dialog shown pays
// the first pending offer.
#include "economy/offers/PonudeDijalog.h"

namespace bamboo {

class ShareFollowPonude : public PonudeDijalog {
  BAMBOO_COMPONENT(ShareFollowPonude)
 public:
  ShareFollowPonude() : ShareFollowPonude(9, 7, true, "PodesiDugmicePosleProvere") {}
  static void RegisterMethods(auto& t) { PonudeDijalog::RegisterMethods(t); }

  static std::vector<Ponuda> Ponude(int broj);

  void UspesanLikeVornhald() { Isplati(0); }
  void UspesanLikePets() { Isplati(1); }
  void UspesanYTSubscribe() { Isplati(2); }
  void UspesanTWFollow() { Isplati(3); }
  void UspesanViberFollow() { Isplati(4); }
  void UspesanVKFollow() { Isplati(5); }
  void UspesanLineFollow() { Isplati(6); }
  void UspesanInstagramFollow() { Isplati(7); }
  void UspesanTelegramFollow() { Isplati(8); }
  std::string VratiBrojKoinaZaFollow() { return VratiBrojKoina(); }
  std::string VratiBrojDijamanataZaFollow() { return VratiBrojDijamanata(); }

 protected:
  ShareFollowPonude(int broj, int najviseRedova, bool boje, const char* osvezavanjeShopa)
      : PonudeDijalog(Ponude(broj), "ponudaFollow", najviseRedova, false, boje, {"Subscribe", "DefaultShare"},
                      osvezavanjeShopa) {}
};

}  // namespace bamboo
