#pragma once
// The share offers of the house (dialog 2, "2.SharePonude"): inviting friends, and sharing a
// picture to three networks or through the system's share sheet. A share is paid by the host's
// success report (the bridge sends it here by the object's name, so only while the dialog is
// shown) or, like a follow, at a return to the game while it is pending; the invitation only by
// the host's report. A report settles the offer, so it is paid once however it arrives.
#include "economy/offers/PonudeDijalog.h"

namespace bamboo {

class SharePonudeDijalog : public PonudeDijalog {
  BAMBOO_COMPONENT(SharePonudeDijalog)
 public:
  SharePonudeDijalog() : SharePonudeDijalog(true, "PodesiDugmice") {}
  static void RegisterMethods(auto& t) {
    PonudeDijalog::RegisterMethods(t);
    using S = SharePonudeDijalog;
    t.Add("UspesanGoogleInvite", &S::UspesanGoogleInvite);
    t.Add("UspesanFacebookShare", &S::UspesanFacebookShare);
    t.Add("UspesanInstagramShare", &S::UspesanInstagramShare);
    t.Add("UspesanTwitterShare", &S::UspesanTwitterShare);
    t.Add("UspesanDefaultShare", &S::UspesanDefaultShare);
  }

  static std::vector<Ponuda> Ponude();

  void UspesanGoogleInvite() { Izvestaj(0); }
  void UspesanFacebookShare() { Izvestaj(1); }
  void UspesanInstagramShare() { Izvestaj(2); }
  void UspesanTwitterShare() { Izvestaj(3); }
  void UspesanDefaultShare() { Izvestaj(4); }
  std::string VratiBrojKoinaZaShare() { return VratiBrojKoina(); }
  std::string VratiBrojDijamnataZaShare() { return VratiBrojDijamanata(); }

 protected:
  SharePonudeDijalog(bool boje, const char* osvezavanjeShopa)
      : PonudeDijalog(Ponude(), "ponudaShare", 0, true, boje, {"DefaultShare"}, osvezavanjeShopa) {}
};

}  // namespace bamboo
