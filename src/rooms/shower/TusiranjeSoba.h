#pragma once
// The shower (room 9): the child drags the sponge over the pet, which leaves blobs of foam on it,
// then drags the shower head, whose drops pop the foam blob by blob. Letting the shower go with
// no foam left on a soaped pet washes it. A pet that came in dirty pays 10 coins for a good
// soaping and 10 for rinsing it clean, each once a visit. A finger held on empty space makes the
// pet follow it with its head; hint hands point at the sponge or the shower until it is washed.
//
// It sits on the room's HUD object and is shown and hidden by the screen flow. The needs
// controller owns the cleanliness meter; the pet's reactions, its looks, the photo and the advert
// are reached by method name on their objects (a missing one is logged, nothing else happens).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"
#include "engine/kernel/Message.h"

namespace bamboo {

class Animator;
class Camera;
class CoinsKontroler;
class KontrolaEnergija;
class KontrolaProtokaKrozEkrane;
class KontrolaZvuka;
class PodesavanjeModela;

class TusiranjeSoba : public Component {
  BAMBOO_COMPONENT(TusiranjeSoba)
 public:
  static constexpr int kMaxPena = 100;       // blobs the holder takes at most
  static constexpr int kPenaZaNovcice = 20;  // more than this many blobs pay the soaping coins
  static constexpr int kPenaZaNovciceVelikaKuca = 36;
  static constexpr int kNovcici = 10;
  static constexpr int kSvakiKadar = 10;  // a blob every 10th frame in the foam area
  static constexpr int kZvukSapun = 156, kZvukTus = 157, kZvukTus2 = 158;
  static constexpr int kZvukIzlaz = 0, kZvukSlikanje = 1;
  static constexpr float kPrljav = 10;  // cleanliness below this at entry: the pet is dirty
  static constexpr float kPratiPosle = 0.3f;
  static constexpr int kPratiGladan = 500, kPratiSmoren = 300, kPrati = 200;
  static constexpr float kPrviHint = 5, kHintTraje = 7, kHintPauza = 11;
  // The sponge's tilt: outside the foam, and inside it left and right of x = 1.
  static constexpr Vec3 kNagibVan{348.6f, 191.2015f, 90.00001f};
  static constexpr Vec3 kNagibLevo{349.7001f, 199.9f, 102.6f};
  static constexpr Vec3 kNagibDesno{341.4028f, 149.5203f, 98.85759f};

  // --- collaborators ---
  std::string dressCharacter = "DressCharacter";
  PodesavanjeModela* podModel = nullptr;
  GameObject* animacije = nullptr;  // "AnimationKontroler"
  KontrolaEnergija* energije = nullptr;
  KontrolaZvuka* kontrolaZvuka = nullptr;
  KontrolaProtokaKrozEkrane* kontrolaProtoka = nullptr;
  std::string screenShootKontroler = "ScreenShotKontroler";
  CoinsKontroler* kontrolaNovcica = nullptr;
  Camera* HudCamera = nullptr;
  Camera* MainCamera = nullptr;
  // --- scene objects ---
  GameObject* kapa = nullptr;
  // The pet's head, which wears the cap while the shower is shown, and the cap's place on it.
  GameObject* glava = nullptr;
  Vec3 kapaNaGlavi{0, 2.54f, -0.4f}, velicinaKape{0.95f, 0.95f, 1};
  GameObject* SapunCeoTransform = nullptr;  // its collider is "Sapunce"
  GameObject* senkaSundjer = nullptr;
  GameObject* TusCeoTransform = nullptr;  // its collider is "TUSSS"
  GameObject* vodaTus = nullptr;
  GameObject* drzacPene = nullptr;
  std::vector<GameObject*> penaPrefab;
  GameObject* pozicijaUsta = nullptr;
  Animator* strelicaAnim = nullptr;
  GameObject* novcicEfekat = nullptr;
  GameObject* Hand1 = nullptr;
  GameObject* Hand2 = nullptr;
  // --- settings ---
  float minVisinaPena = -22, maxVisinaPena = -3.5f;
  float minXPena = -4.5f, maxXPena = 4.5f;
  bool velikoKuceTusiranje = false;
  // Where the dragged sponge and shower head sit: the camera depth of the finger's point, the
  // object's own depth, and the shower head's bounds.
  float dubinaSundjera = 86.38271f, zSundjera = 66.29999f;
  float dubinaTusa = 124.9336f, zTusa = 108.3f;
  Vec2 tusMin{-6, -3}, tusMax{6, 3};
  float dubinaPrsta = 117.5f;
  Vec3 pomakPene;  // a new blob's offset from the sponge, towards the viewer

  // --- state ---
  bool PoceoSapun = false, PoceoTus = false, SundjerVan = false;
  bool nasapunjan = false, prljavJe = false, velikaJe = false;
  int brojac = 0;
  float brzinaKretanja = 0;
  bool drziPristisnuto = false, pratiGlavom = false;
  bool dodajNovciceZaSapun = false, dodatiNovcicZaTusiranje = false;
  bool washed = false;
  float timeStep = kPrviHint;
  Vec3 pocetnaPozicijaSapuna, pocetnaRotacijaSapuna, pocetnaPozicijaTusa;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t);
  void InspectExtra(nlohmann::json& e) const override;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // The finger, one frame at a time (Update calls them; tests may too).
  void Pritisak(Vec2 ekran);
  void Vuci(Vec2 ekran);
  void Otpustanje(Vec2 ekran);

  void UpaliKupatiloSobu();
  bool VratiDaLiJensapunjan() const { return nasapunjan; }
  void PodesiModel();
  void UpaliBlinkanjeStrelice();
  void PrikaziHint();
  void SakrijHintove();
  int BrojPena() const;
  // A new blob at the sponge; null when there is nowhere to put it or nothing to make it from.
  GameObject* NapraviPenu();

 private:
  void Pena();
  void Novcici();
  void Plati();
  void ZavrsiPranje();
  void NazadTaster();
  void KlikNa2DObjekat(const std::string& ime);
  void KlikNa3DObjekat(const std::string& ime);
  void PokreniHintove();
  void ZaustaviHintove();
  Routine Hintovi();
  Routine PratiPrstPosle();
  Vec3 TrenutniNagib() const;
  void Poruka(std::string_view objekat, std::string_view metoda, const MessageArg& arg = {});
  void Ljubimac(std::string_view metoda, const MessageArg& arg = {});
  std::string Ime2D(Vec2 ekran) const;
  std::string Ime3D(Vec2 ekran) const;

  void StaviKapu(bool na);

  std::string hud_, scena_;
  GameObject* mestoKape_ = nullptr;  // where the cap waits while the shower is hidden
  bool pritisnuto_ = false;
  int64_t upaljenFrame_ = -1;
  Vec3 zadnjaPozicijaSapuna_;
};

void TusiranjeSoba::RegisterMethods(auto& t) {
  using T = TusiranjeSoba;
  t.Add("UpaliKupatiloSobu", &T::UpaliKupatiloSobu);
  t.Add("PodesiModel", &T::PodesiModel);
  t.Add("UpaliBlinkanjeStrelice", &T::UpaliBlinkanjeStrelice);
  t.Add("PrikaziHint", &T::PrikaziHint);
  t.Add("SakrijHintove", &T::SakrijHintove);
}

}  // namespace bamboo
