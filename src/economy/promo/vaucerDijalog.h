#pragma once
// The promo-code dialog (dialog 19, "19.PromoCodesDijalog"): the child types a code, OK sends it
// to the code lookup, and the lookup answers that it failed ("greska"), that it knows no such code
// ("kodNijeUbazi"), or with a prize, which the dialog credits through the wallet and shows with
// only the Collect button left. Tapping the field gives it focus and clears a notice, so the child
// can try again.
//
// A code is at most 32 characters of A-Z, a-z, 0-9 and "-": the field takes nothing else, and what
// is sent is cut to that rule again. It goes to the lookup as data only.
#include <string>

#include "core/flow/TapPattern.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Camera.h"

namespace bamboo {

class CoinsKontroler;
class InputField;
class KontrolaProtokaKrozEkrane;
class TextMesh;

class vaucerDijalog : public Component {
  BAMBOO_COMPONENT(vaucerDijalog)
 public:
  static constexpr int kNajduziKod = 32;
  static constexpr int kZvukDugme = 0, kZvukDobitak = 12;

  InputField* inputField = nullptr;
  GameObject* poljeZaUnos = nullptr;
  GameObject* okDugme = nullptr;
  GameObject* collectDugme = nullptr;
  GameObject* loaderFirebase = nullptr;
  GameObject* greskaFirebase = nullptr;
  GameObject* greskaPogresanKod = nullptr;
  GameObject* dobitnoPolje = nullptr;
  GameObject* ikonicaNovcic = nullptr;
  GameObject* ikonicaDijamant = nullptr;
  TextMesh* vrednostTxt = nullptr;
  KontrolaProtokaKrozEkrane* kontrolaProtoka = nullptr;
  CoinsKontroler* kontrolaNovcica = nullptr;
  Camera* HudCamera = nullptr;

  // Whether a character may be part of a code.
  static bool DozvoljenZnak(char32_t c);
  // A typed text as it may be sent: the allowed characters only, at most 32 of them.
  static std::string KodZaSlanje(std::string_view tekst);

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    t.Add("PodesiStanjeDijaloga", &vaucerDijalog::PodesiStanjeDijaloga);
    t.Add("KliknutoNaInputFiled", &vaucerDijalog::KliknutoNaInputFiled);
    t.Add("KlikNa2DObjekat", &vaucerDijalog::KlikNa2DObjekat);
  }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void PodesiStanjeDijaloga(std::string stanje);
  void PodesiDobitak(bool koin, int vrednost);
  void KliknutoNaInputFiled();
  void KlikNa2DObjekat(std::string name);

 private:
  void ResetujIzgled();
  void Potvrdi();
  TapPattern taps_;
  int64_t upaljenFrame_ = -1;
};

}  // namespace bamboo
