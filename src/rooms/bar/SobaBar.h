#pragma once
// The room button bar of the kitchen, the bathroom and the bedroom: one component on each of the
// three rooms' HUD parts, told apart by `soba` (1 kitchen, 2 bathroom, 3 bedroom). What a button
// does in each room is one table in the source; which buttons a room's interface holds is scene data.
//
// Input, every frame: the Back key; a press remembers the names under the finger through the
// interface camera and the scene camera and gives the HUD button its pressed look; the release
// runs the button only when it is over the same button, and clears the pressed look either way.
// A press on the scene (no HUD name) belongs to the room's own gestures and is not handled here.
//
// While the room is shown the wheel button follows Konstante::imaVideoReklame, checked at once and
// then every second; in the kitchen the fridge button moves up into the wheel button's place when
// the wheel is hidden.
//
// The pet's controller, the photo controller, the decoration logic, the fridge, the kitchen's
// plates and the living room's app opener are reached by method name: a missing object or
// receiver is logged and nothing else happens.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"
#include "engine/kernel/Message.h"

namespace bamboo {

class Camera;
class DugmeSoba;
class KontrolaEnergija;
class KontrolaProtokaKrozEkrane;
class KontrolaZvuka;

class SobaBar : public Component {
  BAMBOO_COMPONENT(SobaBar)
 public:
  static constexpr int kKuhinja = 1, kKupatilo = 2, kSpavaca = 3;
  // Where the kitchen's fridge button sits with and without the wheel button.
  static constexpr Vec3 kFriziderSaTockom{0.482f, 1.629f, 0}, kFriziderBezTocka{0.482f, 2.632f, 0};

  // What a completed tap on a HUD name does in one room.
  enum class Akcija {
    Nista, Dnevna, Kuhinja, Kupatilo, Spavaca, Stikeri, Drawer, Slikaj, DressUp, Decor, Options,
    PranjeZuba, Kupanje, Bojanke, MiniGames, Misije, Facebook, Tocak, DrugaIgra, ShopCoins,
    ShopDijamanti, Frizider, FriziderPrazno, FriziderIstaStrana, StrelicaLevo, StrelicaDesno,
    Galerija, SakrijBubble, UgasiSlusanje, SnimanjeVidea, Discount, SlikanjeKamerom, Snimanje,
    DijamantHolder,
  };
  // The kitchen's sound of a row: none, or interface sound 0 or 1 before or after the action.
  enum class ZvukKuhinje { Nema, Pre0, Posle0, Pre1 };

  int soba = kKuhinja;
  // --- scene references ---
  Camera* HudCamera = nullptr;
  Camera* MainCamera = nullptr;
  KontrolaProtokaKrozEkrane* kontrolaProtoka = nullptr;
  KontrolaZvuka* kontrolaZvuka = nullptr;
  KontrolaEnergija* kontrolaEnergija = nullptr;
  GameObject* kontrolaAnimacija = nullptr;  // "AnimationKontroler"
  DugmeSoba* stanjeDugmeta = nullptr;
  GameObject* spinDugme = nullptr;
  GameObject* friziderDugme = nullptr;       // kitchen
  GameObject* kutijaVideoReklame = nullptr;  // bathroom
  // Objects reached by name when they are needed.
  std::string screenShootKontroler = "ScreenShotKontroler";
  std::string logikaDekora;                   // "DecorKuhinja", "DecorKupatilo", "DecorSpavaca"
  std::string frizideri = "9ShopFrizideriSviEkran";
  std::string optionsDugme = "OptionsDugme";
  std::string drugeIgre = "0DnevnaSoba2d";    // the living room opens the other apps for every room
  std::string logikaSobe;                     // the room's own logic (the kitchen's plates); "" = this object

  // --- state ---
  std::string rez2dKamera, rez3dKamera;  // the names under the finger when it went down
  std::string pom;                       // the HUD name whose pressed look was set
  bool OnemoguciKlik = false;            // bedroom: raised by the sleep logic

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t);
  void InspectExtra(nlohmann::json& entry) const override;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  // --- operations ---
  void ProveriSpinDugme();
  void KlikNa2DObjekat(std::string imeObjekta);
  void AnimacijaDugmeta(std::string arg, int on);
  void OtvoriExternuIgru(std::string paket);
  void PodesiOnemoguciKlik(bool b) { OnemoguciKlik = b; }

  // What the table says for a name in a room (1 to 3), and the kitchen's sound of that name.
  static Akcija AkcijaZa(std::string_view ime, int soba);
  static ZvukKuhinje ZvukZa(std::string_view ime);
  // The package id of a cross-promotion button, "" for another name.
  static std::string_view PaketZa(std::string_view ime);

 private:
  void Pritisak(Vec2 ekran);
  void Otpustanje(Vec2 ekran);
  void Izvrsi(Akcija a, const std::string& ime);
  void UlaznaReakcija();
  void Ljubimac(std::string_view metoda, const MessageArg& arg = {});
  // A method by name on the object of that name (active or not); logged when nothing answers.
  void Poruka(std::string_view ime, std::string_view metoda, const MessageArg& arg = {});
  void Poruka(GameObject* o, std::string_view metoda, const MessageArg& arg = {});
  void Zvuk(int n);
  void ZaustaviZvuke();

  bool pritisnuto_ = false;
  int64_t upaljenFrame_ = -1;
};

void SobaBar::RegisterMethods(auto& t) {
  t.Add("ProveriSpinDugme", &SobaBar::ProveriSpinDugme);
  t.Add("KlikNa2DObjekat", &SobaBar::KlikNa2DObjekat);
  t.Add("OtvoriExternuIgru", &SobaBar::OtvoriExternuIgru);
  t.Add("PodesiOnemoguciKlik", &SobaBar::PodesiOnemoguciKlik);
}

}  // namespace bamboo
