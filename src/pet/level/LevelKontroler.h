#pragma once
// The pet's points and level in a house scene. Every met need hands points over ("PovecajPoene");
// the level bar eases towards points ÷ threshold, and once the shown fill passes 1 (so the points
// are above the threshold) and nothing else is on screen the level-up runs: the pet reacts, every
// fourth level it grows into the next model size, the level goes up, analytics hears of it and the
// level-up window opens. Growing into size 4 moves into the big-pet house (through scene 19), whose
// own LevelKontroler finishes the level-up when it starts: the growth screen, then the window.
//
// The new model size and the new level are written to the store together: a game killed during the
// growth wait keeps the old size and the old level, and grows once when it levels up again.
//
// One instance per house scene, on the object "LevelKontroler". The pet's animations, the screen
// flow, the sound table, the bar and the living room are reached by message name; none of them is
// required to be there.
#include <array>
#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class LevelKontroler : public Component {
  BAMBOO_COMPONENT(LevelKontroler)
 public:
  static constexpr const char* kObjectName = "LevelKontroler";
  static constexpr int kBrojPragova = 29;
  // Points needed to leave level n, entry n - 1.
  static constexpr float kMaxPoeniLevel[kBrojPragova] = {100, 150, 200, 250, 300, 300, 350, 400, 400, 400,
                                                         500, 550, 600, 600, 650, 650, 700, 750, 800, 800,
                                                         800, 850, 950, 900, 900, 950, 1000, 1200, 1200};
  // From level 30 on: the level check asks for this many points, the bar is scaled to the other.
  static constexpr int kPoeniPosleMaksimalnog = 1300;
  static constexpr float kSkalaBaraPosleMaksimalnog = 1500;
  static constexpr double kCekanjeRasta = 5;  // seconds the growth screen shows before the level goes up
  static constexpr int kZvukLevelUp = 198;
  static constexpr int kVelicinaVelikeKuce = 4;
  static constexpr int kNajvecaVelicina = 5;

  int Poeni = 0;
  float OdnosTemp = 0;
  float pomlevel = 0;
  bool dozvoljenoPovecanjeLevela = true;
  bool pauza = false;
  // A level-up is waiting to be finished in the big-pet house.
  static bool levelUpPrelaziUVelikiModel;

  // --- scene references (all optional) ---
  GameObject* levelNumberText = nullptr;  // shows the level (its Text or TextMesh)
  GameObject* chargeFill = nullptr;       // the level bar ("SetProgress")
  GameObject* animacije = nullptr;        // the pet's animation controller
  GameObject* kontrolaProtoka = nullptr;  // the screen flow
  GameObject* kojiZvuk = nullptr;         // the sound table
  GameObject* dnevnaScript = nullptr;     // the living room
  GameObject* specialOfferDugme = nullptr;  // the HUD's special-offer button
  // The cake's digits: ones, tens, hundreds. Each shows one digit (its text), chosen by the one of
  // its nine shapes that is on (shape d shows the digit d + 1; none on shows 0).
  std::array<GameObject*, 3> cakeNumbers{};

  // The special offer's countdown, when one is running.
  int specialOfferSekunde = 0, specialOfferSati = 0, specialOfferMinuti = 0, specialOfferSekundiUMinutu = 0;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t);

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void InspectExtra(nlohmann::json& out) const override;

  void PovecajPoene(int n);
  void UcitajNaAwakeIzEnergijaKontrolera();
  void OmoguciPovecanjeLevela() { dozvoljenoPovecanjeLevela = true; }
  bool DaLiMozeLevelUp() const;
  void ProveriPoene();
  // The level-up steps; the argument is not used.
  void PovecaLevelZa(float = 0);
  void PovecajLevelExterno() { PovecaLevelZa(); }
  void PovecajLevel();
  bool DaLiRaste() const;
  void OsveziTekstove();

  // --- the special offer ---
  void ProveriSpecialOffer();
  bool ProveriVreme();
  void PodesiPoslePause();
  void UgasiSpecialOffer();
  void PodesiSpecialOfferBrojac(int sekunde);
  void UpaliSpecialOffer() {}
  void NastaviSpecialOffer() {}

  // --- the cake's digits ---
  void SetCakeLevel(int level);
  void SetNumber(int idNum, int number);
  void SetNumberPositions(int stanje);
  // Shows 1 to 200 on the cake, one number every 0.3 s, for trying the digits out.
  void Pomocna();
  // The shape that is on for each digit, -1 for none.
  const std::array<int, 3>& OblikTorte() const { return oblikTorte_; }

  // The points the level check asks for at `level` (more than these levels up).
  static float Prag(int level);
  // "Level_ NNN_completed" for the levels that are reported, empty for the others.
  static std::string DogadjajLevela(int level);
  // The size the running level-up grows into, 0 when it does not grow.
  int NovaVelicina() const { return novaVelicina_; }
  // The fill last handed to the bar (0 to about 1), which a bar shown again reads: a hidden bar
  // never gets the messages.
  float PrikazaniBar() const { return prikazaniBar_; }
  // The size the screens about growth show: the one a running level-up grows into, else the
  // stored one ("velicinaModela", `podrazumevana` when absent). The stored size changes only
  // once the growth wait is over.
  static int VelicinaZaPrikaz(Engine& engine, int podrazumevana);

 private:
  // The second half of the level-up steps, after the growth wait.
  void ZavrsiLevelUp();
  // Everything of PovecajLevel after the level is stored.
  void ObjaviNoviLevel();
  void Poruka(GameObject* o, const char* metoda) const;
  void PodesiBar(float p) const;
  Routine PomocnaRutina();
  // The end of a growth into the big-pet size, in the big-pet house: the growth screen, then the
  // rest of the level-up steps.
  Routine ZavrsiRastUVelikiModel();

  int novaVelicina_ = 0;
  mutable float prikazaniBar_ = 0;
  std::array<int, 3> oblikTorte_{-1, -1, -1};
};

void LevelKontroler::RegisterMethods(auto& t) {
  using K = LevelKontroler;
  t.Add("PovecajPoene", &K::PovecajPoene);
  t.Add("UcitajNaAwakeIzEnergijaKontrolera", &K::UcitajNaAwakeIzEnergijaKontrolera);
  t.Add("OmoguciPovecanjeLevela", &K::OmoguciPovecanjeLevela);
  t.Add("ProveriPoene", &K::ProveriPoene);
  t.Add("PovecaLevelZa", &K::PovecaLevelZa);
  t.Add("PovecajLevelExterno", &K::PovecajLevelExterno);
  t.Add("PovecajLevel", &K::PovecajLevel);
  t.Add("OsveziTekstove", &K::OsveziTekstove);
  t.Add("ZavrsiLevelUp", &K::ZavrsiLevelUp);
  t.Add("ProveriSpecialOffer", &K::ProveriSpecialOffer);
  t.Add("PodesiPoslePause", &K::PodesiPoslePause);
  t.Add("UgasiSpecialOffer", &K::UgasiSpecialOffer);
  t.Add("PodesiSpecialOfferBrojac", &K::PodesiSpecialOfferBrojac);
  t.Add("UpaliSpecialOffer", &K::UpaliSpecialOffer);
  t.Add("NastaviSpecialOffer", &K::NastaviSpecialOffer);
  t.Add("SetCakeLevel", &K::SetCakeLevel);
  t.Add("SetNumberPositions", &K::SetNumberPositions);
  t.Add("Pomocna", &K::Pomocna);
}

}  // namespace bamboo
