/*
 * Turns points into level-ups and keeps the bar, the cake's digits and the special offer in step.
 * Update eases the bar and calls ProveriPoene, which closes the gate dozvoljenoPovecanjeLevela and
 * starts PovecaLevelZa. From there the path is either direct, through ZavrsiLevelUp and
 * PovecajLevel, or across a scene load, picked up by Start in the next instance; both end in
 * ObjaviNoviLevel. The gate stays closed until OmoguciPovecanjeLevela or a new Start opens it. The
 * level lives in Konstante and the model size in KeyStore, while novaVelicina_ holds a growth that
 * is not finished.
 */
#include "pet/level/LevelKontroler.h"

#include <algorithm>
#include <cstdio>

#include "core/state/DeveloperKeys.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/DateTime.h"
#include "pet/level/TekstNaObjektu.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(LevelKontroler);

// Static because the scene load replaces the instance: the old one sets it, the next one's Start
// reads and clears it. It lives in memory only, so after a restart the stored size and level stand
// but the growth screen is not replayed.
bool LevelKontroler::levelUpPrelaziUVelikiModel = false;

void LevelKontroler::Bind(FieldBinder& b) {
  b("levelNumberText", levelNumberText)("chargeFill", chargeFill)("animacije", animacije);
  b("kontrolaProtoka", kontrolaProtoka)("kojiZvuk", kojiZvuk)("dnevnaScript", dnevnaScript);
  b("specialOfferDugme", specialOfferDugme)("cakeNumbers", cakeNumbers);
}

// A growth still in progress wins over the store, which holds the old size until PovecajLevel
// runs.
int LevelKontroler::VelicinaZaPrikaz(Engine& engine, int podrazumevana) {
  if (GameObject* o = engine.Find(kObjectName))
    if (auto* k = o->GetComponent<LevelKontroler>(); k && k->NovaVelicina() > 0) return k->NovaVelicina();
  return KeyStore::GetIntInRange("velicinaModela", podrazumevana, 1, kNajvecaVelicina);
}

void LevelKontroler::Poruka(GameObject* o, const char* metoda) const {
  if (o) o->SendMessage(metoda, {}, SendMessageOptions::DontRequireReceiver);
}

// Remembers the fill even when there is no bar to tell; prikazaniBar_ is mutable so that this can
// stay const.
void LevelKontroler::PodesiBar(float p) const {
  prikazaniBar_ = p;
  if (chargeFill) chargeFill->SendMessage("SetProgress", p, SendMessageOptions::DontRequireReceiver);
}

// Level 1 gives 100 and level 29 gives 1200; a level outside the table, below 1 included, gives
// 1300.
float LevelKontroler::Prag(int level) {
  if (level >= 1 && level <= kBrojPragova) return kMaxPoeniLevel[level - 1];
  return static_cast<float>(kPoeniPosleMaksimalnog);
}

// Levels 1 to 19 are all reported, then every fifth up to 195: 7 gives "Level_ 007_completed", 25
// gives "Level_ 025_completed", while 21 and 200 give an empty string. The early return also keeps
// the number at three digits, which fits the buffer.
std::string LevelKontroler::DogadjajLevela(int level) {
  bool saljeSe = (level >= 1 && level <= 19) || (level >= 20 && level < 200 && level % 5 == 0);
  if (!saljeSe) return {};
  char broj[8];
  std::snprintf(broj, sizeof broj, "%03d", level);
  return std::string("Level_ ") + broj + "_completed";
}

// ---------------------------------------------------------------- lifecycle

void LevelKontroler::OnEnable() {
  const int dan = time().Now().DayOfWeek();  // 0 is Sunday
  // True from Friday to Sunday; UgasiSpecialOffer can still turn it off afterwards.
  Konstante::prikaziSpecial = dan == 5 || dan == 6 || dan == 0;
}

void LevelKontroler::OnApplicationPause(bool paused) {
  // pauza is set in Start, so a resume that comes before Start does nothing.
  if (!paused && pauza) PodesiPoslePause();
}

void LevelKontroler::Start() {
  pauza = true;
  PodesiBar(0);
  dozvoljenoPovecanjeLevela = true;
  OsveziTekstove();
  if (levelUpPrelaziUVelikiModel) {
    // The small house stored the new size and level before it left; the big one shows the rest,
    // starting with the growth screen as every other growth does.
    levelUpPrelaziUVelikiModel = false;
    // Keeps Update from starting a second level-up while the first is still being shown.
    dozvoljenoPovecanjeLevela = false;
    novaVelicina_ = 0;
    StartRoutine("ZavrsiRastUVelikiModel", ZavrsiRastUVelikiModel());
  }
}

Routine LevelKontroler::ZavrsiRastUVelikiModel() {
  // After the house has opened its first room, which hides every full-screen screen.
  co_await NextFrame();
  Poruka(kontrolaProtoka, "UpaliRasteEkran");
  co_await Wait(kCekanjeRasta);
  Poruka(animacije, "LevelUpAnimacija");
  Konstante::animacijaLevelUpUToku = false;
  pomlevel = 0;
  // Not PovecajLevel: the level was already raised and stored before the scene load, and would go
  // up twice.
  ObjaviNoviLevel();
  if (kojiZvuk) kojiZvuk->SendMessage("PustiZvukInterface", kZvukLevelUp, SendMessageOptions::DontRequireReceiver);
}

void LevelKontroler::Update() {
  float t = Konstante::level < Konstante::maksimalniLevel ? Prag(Konstante::level) : kSkalaBaraPosleMaksimalnog;
  // The cap lies above 1 on purpose. The eased value only approaches its target, so exactly 100
  // points at level 1 (target 1.0) never pass 1, while 103 points (target 1.03) do.
  pomlevel = std::clamp(Poeni / t, 0.0f, 1.03f);
  // Covers 5% of the remaining distance each frame, so the speed of the bar follows the frame
  // rate.
  OdnosTemp += (pomlevel - OdnosTemp) * 0.05f;
  if (OdnosTemp > 1) ProveriPoene();
  // Sends only while the fill still has to rise noticeably; a drop to empty is sent by the
  // explicit PodesiBar(0) calls.
  if (pomlevel - OdnosTemp > 0.001f) PodesiBar(OdnosTemp);
  if (DeveloperKeys::enabled && Input::Of(engine()).GetKeyDown("y")) PovecaLevelZa();
}

void LevelKontroler::InspectExtra(nlohmann::json& out) const {
  out["Poeni"] = Poeni;
  out["level"] = Konstante::level;
  out["OdnosTemp"] = OdnosTemp;
  out["dozvoljenoPovecanjeLevela"] = dozvoljenoPovecanjeLevela;
  out["levelUpPrelaziUVelikiModel"] = levelUpPrelaziUVelikiModel;
  out["cakeBlendShapes"] = oblikTorte_;
  out["prikaziSpecial"] = Konstante::prikaziSpecial;
}

// ---------------------------------------------------------------- points

void LevelKontroler::PovecajPoene(int n) {
  // The total is kept between 0 and kNajveciBrojac, so a negative n cannot take it below zero.
  Poeni = KeyStore::SumInRange(Poeni, n, 0, KeyStore::kNajveciBrojac);
  KeyStore::SetInt("TrenutniPoeni", Poeni);
}

void LevelKontroler::UcitajNaAwakeIzEnergijaKontrolera() {
  // Points and level travel in slots and the cloud: points are never below 0, the level never below 1.
  Poeni = KeyStore::GetIntInRange("TrenutniPoeni", 1, 0, KeyStore::kNajveciBrojac);
  Konstante::level = KeyStore::GetIntInRange("TrenutniLevel", 1, 1, KeyStore::kNajveciBrojac);
}

bool LevelKontroler::DaLiMozeLevelUp() const {
  return dozvoljenoPovecanjeLevela && !Konstante::spavaAvatar && !Konstante::dialogActive &&
         !Konstante::dressUpSobaAktivna && !Konstante::uPranjeZubaJe && !Konstante::drawerActive &&
         !Konstante::fullscreenActive;
}

// Runs again on each frame while the fill is above 1, so a level-up held back by sleep, a dialog
// or another screen starts as soon as that ends.
void LevelKontroler::ProveriPoene() {
  if (!DaLiMozeLevelUp()) {
    Log::Info(std::string("Ne moze da poveca Level nije dozvoljeno ") + (dozvoljenoPovecanjeLevela ? "True" : "False"));
    Log::Info(std::string("Ne moze da poveca Level nije dozvoljeno spavanje") + (Konstante::spavaAvatar ? "True" : "False"));
    return;
  }
  // Closed before the level-up starts, so the next frames cannot start another.
  dozvoljenoPovecanjeLevela = false;
  if (Konstante::level < Konstante::maksimalniLevel) {
    // The max keeps the index at 0 or above should the level be below 1.
    if (kMaxPoeniLevel[std::max(Konstante::level, 1) - 1] <= Poeni) PovecaLevelZa();
  } else if (Poeni >= kPoeniPosleMaksimalnog) {
    PovecaLevelZa();
  }
  PodesiBar(0);
}

// ---------------------------------------------------------------- level-up

bool LevelKontroler::DaLiRaste() const {
  int s = KeyStore::GetIntInRange("velicinaModela", 1, 1, kNajvecaVelicina);
  int p = KeyStore::GetIntInRange("prethodnoSmanjenaNaLevel", -1, -1, KeyStore::kNajveciBrojac);
  Log::Info("velicinaModela " + std::to_string(s) + " prethodnoSmanjenaNaLevel " + std::to_string(p) + " level " +
            std::to_string(Konstante::level));
  int b = Konstante::level - p + 1;
  bool raste = b % 4 == 1 && b >= 2 && s <= 4;
  if (raste) Log::Info("*********** RASTE SAD *************: " + std::to_string(p));
  return raste;
}

// Does not look at the points: ProveriPoene has compared them before, while PovecajLevelExterno
// and the developer key level up regardless.
void LevelKontroler::PovecaLevelZa(float) {
  dozvoljenoPovecanjeLevela = false;
  Poruka(animacije, "ResetujIdleBrojace");
  Poruka(dnevnaScript, "PrekiniMazenjeZbogLevelUp");
  Konstante::animacijaLevelUpUToku = true;
  Konstante::posleLevelUp = true;
  Konstante::levelUpAktivan = true;
  novaVelicina_ = 0;
  if (!DaLiRaste()) {
    ZavrsiLevelUp();
    return;
  }
  novaVelicina_ = KeyStore::GetIntInRange("velicinaModela", 1, 1, kNajvecaVelicina) + 1;
  // Only the step from size 3 to 4 changes house; 4 to 5 takes the ordinary wait below.
  if (novaVelicina_ == kVelicinaVelikeKuce) {
    Log::Info("prelazi u veliki model");
    // The level-up crosses a scene load: size, level and points go to the store together now, and
    // the big-pet house shows the rest.
    Poeni = 0;
    Konstante::level += 1;
    KeyStore::SetInt("velicinaModela", novaVelicina_);
    KeyStore::SetInt("TrenutniLevel", Konstante::level);
    KeyStore::SetInt("TrenutniPoeni", 0);
    KeyStore::Save();
    // novaVelicina_ is left set, so VelicinaZaPrikaz keeps giving the new size until this instance
    // is gone.
    levelUpPrelaziUVelikiModel = true;
    Poruka(kontrolaProtoka, "UcitajScenuVelikiKadRaste");
    return;
  }
  Poruka(kontrolaProtoka, "UpaliRasteEkran");
  Invoke("ZavrsiLevelUp", kCekanjeRasta);
}

void LevelKontroler::ZavrsiLevelUp() {
  Poruka(animacije, "LevelUpAnimacija");
  Konstante::animacijaLevelUpUToku = false;
  pomlevel = 0;
  PovecajLevel();
  if (kojiZvuk) kojiZvuk->SendMessage("PustiZvukInterface", kZvukLevelUp, SendMessageOptions::DontRequireReceiver);
}

void LevelKontroler::PovecajLevel() {
  Poeni = 0;
  Konstante::level += 1;
  // Without a growth novaVelicina_ is 0 and the stored size must stay as it is.
  if (novaVelicina_ > 0) KeyStore::SetInt("velicinaModela", novaVelicina_);
  KeyStore::SetInt("TrenutniLevel", Konstante::level);
  KeyStore::SetInt("TrenutniPoeni", 0);
  KeyStore::Save();
  // Cleared after the store holds the new size, so VelicinaZaPrikaz gives the same answer before
  // and after.
  novaVelicina_ = 0;
  ObjaviNoviLevel();
}

void LevelKontroler::ObjaviNoviLevel() {
  OsveziTekstove();
  std::string dogadjaj = DogadjajLevela(Konstante::level);
  if (GameObject* k = dogadjaj.empty() ? nullptr : engine().Find("Komunikacija"))
    k->SendMessage("LogujFlurryDogadjaj", dogadjaj, SendMessageOptions::DontRequireReceiver);
  // Must restart with the points; a value left above 1 would call ProveriPoene again on the next
  // frame.
  OdnosTemp = 0;
  PodesiBar(0);
  // The room is asked for first and the window second, so that the window is the last thing
  // opened.
  Poruka(kontrolaProtoka, "UpaliPrethodnuSobu");
  Poruka(kontrolaProtoka, Konstante::level > Konstante::maksimalniLevel ? "UpaliLevelUpMaxNivoi" : "UpaliLevelUp");
  // Here only the presence of the keys counts, not their text. As IkadBioSpecialOffer is absent,
  // the check that follows leaves the new offer on even without an end time.
  if (Konstante::level == 5 && !KeyStore::HasKey("IkadBioSpecialOffer")) {
    KeyStore::SetString("UpaliSpecialOffer", "sss");
    ProveriSpecialOffer();
  }
}

void LevelKontroler::OsveziTekstove() {
  TekstNaObjektu::Postavi(levelNumberText, std::to_string(Konstante::level));
  if (cakeNumbers[0]) SetCakeLevel(Konstante::level);
}

// ---------------------------------------------------------------- special offer

namespace {
// The offer's end; a missing or unreadable key counts as now.
DateTime KrajPonude(const Time& time) {
  auto kraj = DateTime::ParseBinaryString(KeyStore::GetString("VremeGasenjaSpecialOffera", ""));
  return kraj ? *kraj : time.Now();
}
}  // namespace

// Whole seconds only: 0.9 s left becomes 0 and counts as over. The countdown fields then keep
// their last values.
bool LevelKontroler::ProveriVreme() {
  const int ostalo = static_cast<int>((KrajPonude(time()) - time().Now()).TotalSeconds());
  Log::Info("special offer: " + std::to_string(ostalo) + " s");
  if (ostalo <= 0) return false;
  PodesiSpecialOfferBrojac(ostalo);
  return true;
}

// Hours are not split into days: 93784 s gives 26 h, 3 min and 4 s.
void LevelKontroler::PodesiSpecialOfferBrojac(int sekunde) {
  specialOfferSekunde = sekunde;
  specialOfferSati = sekunde / 3600;
  specialOfferMinuti = sekunde / 60 % 60;
  specialOfferSekundiUMinutu = sekunde % 60;
}

void LevelKontroler::ProveriSpecialOffer() {
  // Without the first key the time is not even read. An offer whose time is out ends only if
  // IkadBioSpecialOffer exists.
  if (!KeyStore::HasKey("UpaliSpecialOffer") || (!ProveriVreme() && KeyStore::HasKey("IkadBioSpecialOffer")))
    UgasiSpecialOffer();
}

void LevelKontroler::UgasiSpecialOffer() {
  Konstante::prikaziSpecial = false;
  if (specialOfferDugme) specialOfferDugme->SetActive(false);
  KeyStore::DeleteKey("UpaliSpecialOffer");
}

void LevelKontroler::PodesiPoslePause() {
  if (KrajPonude(time()) <= time().Now()) UgasiSpecialOffer();
  ProveriSpecialOffer();
}

// ---------------------------------------------------------------- the cake

void LevelKontroler::SetCakeLevel(int n) {
  // State 3 hides all three digits and leaves their shapes unchanged.
  if (n >= 1000 || n < 0) {
    SetNumberPositions(3);
    return;
  }
  if (n <= 9) {
    SetNumber(0, n - 1);
    SetNumber(1, -1);
    SetNumber(2, -1);
    SetNumberPositions(0);
  } else if (n <= 99) {
    SetNumber(0, n % 10 - 1);
    SetNumber(1, n / 10 - 1);
    SetNumber(2, -1);
    SetNumberPositions(1);
  } else {
    // Each digit is passed as its shape, one less than its value: 120 gives -1, 1 and 0, shown as
    // 0, 2 and 1 for ones, tens and hundreds.
    SetNumber(0, n % 10 - 1);
    SetNumber(1, n / 10 % 10 - 1);
    SetNumber(2, n / 100 - 1);
    SetNumberPositions(2);
  }
}

void LevelKontroler::SetNumber(int idNum, int number) {
  if (idNum < 0 || idNum > 2) return;
  // Anything outside the nine shapes becomes -1, which the text below shows as 0.
  const int oblik = number >= 0 && number <= 8 ? number : -1;
  oblikTorte_[idNum] = oblik;
  TekstNaObjektu::Postavi(cakeNumbers[idNum], std::to_string(oblik + 1));
}

void LevelKontroler::SetNumberPositions(int stanje) {
  constexpr float y = -0.067f, z = 0.022f;
  // One row per count of digits in use, centred on x = 0, with the ones at the lowest x.
  static constexpr float kX[3][3] = {{0, 0, 0}, {-0.013f, 0.013f, 0}, {-0.025f, 0, 0.025f}};
  for (int k = 0; k < 3; ++k) {
    GameObject* m = cakeNumbers[k];
    if (!m) continue;
    const bool uUpotrebi = stanje >= 0 && stanje <= 2 && k <= stanje;
    m->SetActive(uUpotrebi);
    if (uUpotrebi) m->transform().setLocalPosition({kX[stanje][k], y, z});
  }
}

void LevelKontroler::Pomocna() { StartRoutine("Pomocna", PomocnaRutina()); }

// Takes about 60 s and touches only the cake, which keeps showing 200 until OsveziTekstove runs
// again.
Routine LevelKontroler::PomocnaRutina() {
  for (int n = 1; n <= 200; ++n) {
    SetCakeLevel(n);
    co_await Wait(0.3);
  }
}

}  // namespace bamboo
