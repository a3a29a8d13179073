#pragma once
// The code lookup behind the promo-code dialog. The game holds no codes: the online backend
// does, and this game has none, so the lookup answers "kodNijeUbazi" for every code, unless the
// host has reported a prize for that code first (the host callback "PromoKodDobitak" with
// "CODE|koini|500" or "CODE|dijamanti|5"; each report pays once) or has reported that the backend
// is failing ("PromoKodGreska": the next lookup answers "greska"). The answer reaches the open
// dialog half a second later, as a reply from far away would.
//
// It sits on the bridge object "Komunikacija", where the host's callbacks arrive.
#include <map>
#include <string>
#include <utility>

#include "engine/kernel/Component.h"

namespace bamboo {

class PromoKodoviBaza : public Component {
  BAMBOO_COMPONENT(PromoKodoviBaza)
 public:
  static constexpr double kKasnjenjeOdgovora = 0.5;
  static inline PromoKodoviBaza* instanca = nullptr;

  struct Dobitak {
    bool koin = true;
    int vrednost = 0;
  };
  // A host report "CODE|koini|N" or "CODE|dijamanti|N" as a code and its prize; false (with the
  // reason) for anything else: a code the dialog could not send, another currency, an amount
  // that is not a whole number from 1 to 1,000,000.
  static bool ProcitajDobitak(const std::string& izvestaj, std::string& kod, Dobitak& dobitak, std::string& razlog);

  static void RegisterMethods(auto& t) {
    t.Add("PromoKodDobitak", &PromoKodoviBaza::PromoKodDobitak);
    t.Add("PromoKodGreska", &PromoKodoviBaza::PromoKodGreska);
    t.Add("VratiSaFirebaseKodove", &PromoKodoviBaza::VratiSaFirebaseKodove);
  }
  // An engine going away frees its objects without OnDestroy; the shared pointer goes with this.
  ~PromoKodoviBaza() override;
  void Awake() override;
  void OnDestroy() override;

  void PromoKodDobitak(std::string izvestaj);
  void PromoKodGreska(std::string) { sledecaGreska_ = true; }
  // Looks a code up; the answer goes to the dialog "19.PromoCodesDijalog" when it is still open.
  void VratiSaFirebaseKodove(std::string kod);

 private:
  Routine Odgovori(std::string kod);
  std::map<std::string, Dobitak> dobici_;
  bool sledecaGreska_ = false;
};

}  // namespace bamboo
