#pragma once
// The unlock-now dialog (dialog 31, "31.UnlockNowDijalog"): a dress-up look the child has not
// reached the level for can be had at once for diamonds. The dress-up screen puts the price into
// Konstante::brojDijamanataZaUnlockNow and the level into kojiLevel before it opens the dialog; the
// dialog says at which level the look opens and what it costs now. Its buy button hands the unlock
// back to the dress-up screen ("UnlockNowItem", which pays and puts the look on), or, when the
// diamonds do not reach, marks the dress-up screen as the shop's origin and asks for the diamond
// shop. Either way every dialog then closes.
#include <string>

#include "core/flow/TapPattern.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class Camera;
class KontrolaProtokaKrozEkrane;
class TextMesh;

class UnlockNowDijalog : public Component {
  BAMBOO_COMPONENT(UnlockNowDijalog)
 public:
  static constexpr int kTekstZakljucano = 332;
  static constexpr int kZvukDugme = 0;
  static constexpr const char* kOznakaNivoa = "[X]";

  // The level at which the offered look opens, set by the dress-up screen.
  static inline int kojiLevel = 0;

  Camera* HudCamera = nullptr;
  KontrolaProtokaKrozEkrane* kontrolaProtoka = nullptr;
  TextMesh* tradeText = nullptr;  // kept for the layout; nothing is written into it
  TextMesh* diamondsText = nullptr;
  TextMesh* lockedText = nullptr;
  // The dress-up screen "10ChangeDressUp"; the unlock is handed to it only while it is shown.
  GameObject* dressUpSoba = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    t.Add("KlikNa2DObjekat", &UnlockNowDijalog::KlikNa2DObjekat);
    t.Add("PonudiOtkljucavanje", &UnlockNowDijalog::PonudiOtkljucavanje);
  }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void KlikNa2DObjekat(std::string name);
  // "PRICE:LEVEL": puts an offer into the open dialog as the dress-up screen would before opening
  // it, for runner scripts; anything else is logged and changes nothing.
  void PonudiOtkljucavanje(std::string ponuda);

 private:
  void PrikaziPonudu();
  TapPattern taps_;
  int64_t upaljenFrame_ = -1;
};

}  // namespace bamboo
