#pragma once
// What the shop asks of its share-offers and follow-offers dialogs: which social apps are
// installed, how many offers are still open, and what is left to earn there in coins and in
// diamonds. A dialog that pays offers implements this beside its component; an offers object
// without it counts as having no offer open, so the shop's share and follow buttons stay hidden.
#include <string>

namespace bamboo {

class PonudeZaShop {
 public:
  virtual ~PonudeZaShop() = default;
  virtual void ProveriInstaliraneApp() = 0;
  virtual int PrebrojAktivnePonude() = 0;
  virtual std::string VratiBrojKoina() = 0;
  virtual std::string VratiBrojDijamanata() = 0;
};

}  // namespace bamboo
