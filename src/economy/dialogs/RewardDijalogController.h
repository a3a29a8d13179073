#pragma once
// The reward notice (dialog 4, "4.RewardDijalog"): "+N" with a coin or a diamond after something
// was credited. Whoever shows it has already paid and the screen flow has written the amount; the
// notice only picks its icon, closes on its X, its OK or the Back key, and under an advert the
// Back key only asks the bridge to take the advert away.
//
// The icon is the currency that was paid: a payer says which with IsplacenoU (or the message
// "IsplacenoUDijamantima") before the notice opens. Without that word the shop's tab flags decide,
// as before: the diamond only while the diamonds tab is on and the coins tab is not.
#include "core/flow/TapPattern.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Camera.h"

namespace bamboo {

class KontrolaProtokaKrozEkrane;
class KontrolaZvuka;

class RewardDijalogController : public Component {
  BAMBOO_COMPONENT(RewardDijalogController)
 public:
  enum class Valuta { Nepoznata, Koini, Dijamanti };
  // What the next notice shows; back to unknown when a notice closes.
  static inline Valuta isplaceno = Valuta::Nepoznata;
  static void IsplacenoU(Valuta v) { isplaceno = v; }
  // Nothing sets these yet: when one is set at closing, the offers list of that kind opens again
  // instead (share before follow), and both are cleared.
  static inline bool upaliSharePonudePosle = false;
  static inline bool upaliFollowPonudePosle = false;

  KontrolaZvuka* kontrolaZvuka = nullptr;
  KontrolaProtokaKrozEkrane* kontrolaProtoka = nullptr;
  Camera* HudCamera = nullptr;
  GameObject* icoCoin = nullptr;
  GameObject* icoDiam = nullptr;

  // Whether the notice shows the diamond for this payment and these tab flags.
  static bool PrikaziDijamant(Valuta placeno, bool coinsShop, bool diamondsShop);

  void Bind(FieldBinder& b) override;
  // The fields the side scenes' copy shares.
  void BindZajednicko(FieldBinder& b);
  static void RegisterMethods(auto& t) {
    t.Add("KlikNa2DObjekat", &RewardDijalogController::KlikNa2DObjekat);
    t.Add("IsplacenoUDijamantima", &RewardDijalogController::IsplacenoUDijamantima);
  }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void KlikNa2DObjekat(std::string name);
  void IsplacenoUDijamantima(bool dijamanti) { IsplacenoU(dijamanti ? Valuta::Dijamanti : Valuta::Koini); }

 protected:
  // The object of the screen flow that the notice closes through; the side scenes' copy has its
  // own flow.
  virtual GameObject* Protok() const;

 private:
  void Zatvori();
  TapPattern taps_;
  int64_t upaljenFrame_ = -1;
};

}  // namespace bamboo
