/*
 * Supplies the share offers that the base dialog is constructed with. The order of the rows is
 * fixed, because the success methods report by index: row 0 is the invitation, row 4 the default
 * share.
 */
#include "economy/offers/SharePonudeDijalog.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(SharePonudeDijalog);

std::vector<PonudeDijalog::Ponuda> SharePonudeDijalog::Ponude() {
  return {
      {"Polje1", "PozoviGoogleInvite", "InviteDugme", true, false, nullptr},
      {"Polje2", "ShareSlikeFBIzSharePonude", "FBShare", false, true, nullptr},
      {"Polje3", "ShareSlikeINIzSharePonude", "INSTAShare", false, true, nullptr},
      {"Polje4", "ShareSlikeTwitterIzSharePonude", "TwitterShare", false, true, nullptr},
      {"Polje5", "DefaultShareSlikeIzSharePonude", "DefaultShare", false, true, nullptr},
  };
}

}  // namespace bamboo
