/*
 * Holds the table of follow offers and hands the base dialog its first rows. A row's place in the
 * table is its identity, since the success methods pay by index from 0 to 8.
 */
#include "economy/offers/ShareFollowPonude.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(ShareFollowPonude);

std::vector<PonudeDijalog::Ponuda> ShareFollowPonude::Ponude(int broj) {
  static const Ponuda kSve[] = {
      {"Polje1", "CallFBLikeCompany", "LikeVornhald", false, true, nullptr},
      {"Polje2", "CallFBLikePage", "LikePets", false, true, nullptr},
      {"Polje3", "CallSubscribeYoutube", "YTSubscribe", false, true, nullptr},
      {"Polje4", "CallFollowOnTwitter", "TWFollow", false, true, nullptr},
      {"Polje5", "CallViberSubscribe", "ViberFollow", false, true, nullptr},
      {"Polje6", "CallFollowVK", "VKFollow", false, true, nullptr},
      {"Polje7", "CallFollowLine", "LineFollow", false, true, nullptr},
      {"Polje8", "CallFollowInstagram", "InstagramFollow", false, true, "insta like"},
      {"Polje9", "CallFollowTelegram", "TelegramFollow", false, true, "telegram"},
  };
  // broj must lie between 0 and 9, the length of the table. Nine takes every row, while eight
  // leaves out the last.
  return {std::begin(kSve), std::begin(kSve) + broj};
}

}  // namespace bamboo
