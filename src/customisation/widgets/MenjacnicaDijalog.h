#pragma once
// The exchange dialog (dialog 30, "30.MenjacnicaDijalog"): the child wants an item that costs more
// coins than they have, and a few diamonds can make up the rest. The dialog says how many coins are
// missing and how many diamonds replace them; its buy button hands the purchase back to the
// customisation screen that is open, which spends every coin plus those diamonds and completes it.
//
// The screens open it through PonudiRazmenu, which also holds the exchange rate: one diamond for
// up to 50 missing coins, above that one per 50, rounded to the nearest with halves to the even.
#include <string>

#include "core/flow/TapPattern.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class Camera;
class Engine;
class KontrolaProtokaKrozEkrane;
class TextMesh;

class MenjacnicaDijalog : public Component {
  BAMBOO_COMPONENT(MenjacnicaDijalog)
 public:
  static constexpr int kTekstRazmene = 311;
  static constexpr int kKoinaPoDijamantu = 50;
  static constexpr int kZvukDugme = 0;
  static constexpr const char* kOznakaBroja = "{number}";

  struct Razmena {
    int koiniKojiFale = 0;  // m
    int dijamanti = 0;      // d
  };
  // The shortfall of a coin price and the diamonds that replace it (nothing missing gives 0, 0).
  static Razmena IzracunajRazmenu(int cena, int koini);
  // What a screen does when the child cannot pay a coin price: with fewer diamonds needed than the
  // child has, the shortfall is stored in Konstante and dialog 30 opens (true); otherwise the
  // not-enough-coins dialog opens (false). Nothing opens without a screen flow, nor for a price
  // the coins already pay.
  static bool PonudiRazmenu(KontrolaProtokaKrozEkrane* kontrolaProtoka, int cena);
  // The customisation screen that completes a purchase: the first active one of the dress-up screen
  // and the living room, kitchen, bathroom and bedroom decoration screens; null when none is open.
  GameObject* AktivniEkran() const;

  Camera* HudCamera = nullptr;
  KontrolaProtokaKrozEkrane* kontrolaProtoka = nullptr;
  TextMesh* tradeText = nullptr;
  TextMesh* diamondsText = nullptr;
  // Optional: when a screen is not named here, it is found by its component.
  GameObject* dressUpSoba = nullptr;
  GameObject* dnevnaSoba = nullptr;
  GameObject* kuhinjaSoba = nullptr;
  GameObject* kupatiloSoba = nullptr;
  GameObject* spavacaSoba = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) { t.Add("KlikNa2DObjekat", &MenjacnicaDijalog::KlikNa2DObjekat); }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void KlikNa2DObjekat(std::string name);

 private:
  TapPattern taps_;
  int64_t upaljenFrame_ = -1;
};

}  // namespace bamboo
