#pragma once
// The daily-gift screen (full-screen screen 10): the strip of day buttons scrolled to the day's
// group of five, the day's chest and the claim button. The first claim tap opens the chest and
// claims the day through the calendar (which pays every card at once); each further tap reveals
// the next card, one at a time. The child cannot leave while an open day's cards are unrevealed;
// after the last card the come-back-tomorrow button shows.
#include <cstdint>
#include <string>
#include <vector>

#include "core/flow/TapPattern.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Routine.h"

namespace bamboo {

class Animator;
class Camera;
class KontrolaDnevnihNagrada;
class KontrolaProtokaKrozEkrane;
class KontrolaZvuka;
class TextMesh;

class DialyRewardEkran : public Component {
  BAMBOO_COMPONENT(DialyRewardEkran)
 public:
  static constexpr float kKorakGrupe = 260;  // strip units per group of five days
  static constexpr const char* kKarta = "Karte/CardsWrap";

  GameObject* rectScroll = nullptr;  // the viewport; its first child is the strip
  Camera* HudCamera = nullptr;
  KontrolaZvuka* kontrolaZvuka = nullptr;
  KontrolaProtokaKrozEkrane* kontrolaProtoka = nullptr;
  KontrolaDnevnihNagrada* kontroladnevnihnagrada = nullptr;
  std::vector<TextMesh*> brojKarata;
  std::vector<GameObject*> holderKartoniKarte;
  GameObject* ComeBackTomorow = nullptr;
  GameObject* rukaHolder = nullptr;
  Animator* strelicaAnim = nullptr;
  GameObject* animatorHolder = nullptr;
  Animator* anim = nullptr;
  GameObject* holderKarte = nullptr;
  int brojacKarti = 0;
  bool prviPut = true;
  bool blokirajKlik = false;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t);
  void InspectExtra(nlohmann::json& e) const override;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void ResetujStanja();
  void KlikNa2DObjekat(std::string name);
  void PodesiKartu(GameObject* karta);
  void UpaliEkranTut(float seconds);
  void UgasiRukuTut();
  void PodesiBrojKarata();
  // The card on the holder now (null when none).
  GameObject* TrenutnaKarta() const;

 private:
  void PokaziRuku() { if (rukaHolder) rukaHolder->SetActive(true); }
  void Claim();
  void Zatvori();
  void NazadUSobu();
  int Dan() const;
  Routine OtkrijKartu();
  Routine SkloniPoslednjuKartu();
  TapPattern taps_;
  int64_t upaljenFrame_ = -1;
};

void DialyRewardEkran::RegisterMethods(auto& t) {
  t.Add("KlikNa2DObjekat", &DialyRewardEkran::KlikNa2DObjekat);
  t.Add("ResetujStanja", &DialyRewardEkran::ResetujStanja);
  t.Add("UpaliEkranTut", &DialyRewardEkran::UpaliEkranTut);
  t.Add("UgasiRukuTut", &DialyRewardEkran::UgasiRukuTut);
  t.Add("PokaziRuku", &DialyRewardEkran::PokaziRuku);
}

}  // namespace bamboo
