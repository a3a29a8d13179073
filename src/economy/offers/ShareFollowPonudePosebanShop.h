#pragma once
// The follow offers of the stand-alone shop of the side scenes: the house's first eight offers
// (no Telegram), its own screen flow "KontrolaZaShopProtoka", the shop refreshed with
// PodesiDugmice, and no colour on the diamond label.
#include "economy/offers/ShareFollowPonude.h"

namespace bamboo {

class ShareFollowPonudePosebanShop : public ShareFollowPonude {
  BAMBOO_COMPONENT(ShareFollowPonudePosebanShop)
 public:
  ShareFollowPonudePosebanShop() : ShareFollowPonude(8, 7, false, "PodesiDugmice") {}
  static void RegisterMethods(auto& t) { PonudeDijalog::RegisterMethods(t); }
};

}  // namespace bamboo
