#pragma once
// The share offers of the stand-alone shop of the side scenes, on an object also named
// "2.SharePonude" so that the host's reports (the invitation's included) reach it: the same five
// offers, its own screen flow, and no colour on the diamond label.
#include "economy/offers/SharePonudeDijalog.h"

namespace bamboo {

class SharePonudeDijalogPosebanShop : public SharePonudeDijalog {
  BAMBOO_COMPONENT(SharePonudeDijalogPosebanShop)
 public:
  SharePonudeDijalogPosebanShop() : SharePonudeDijalog(false, "PodesiDugmice") {}
  static void RegisterMethods(auto& t) { SharePonudeDijalog::RegisterMethods(t); }
};

}  // namespace bamboo
