// The bedroom of the real house scene: the lamp, falling asleep, waking, and finding the pet
// asleep when the room is shown. The pet's controller and the bridge are recorders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../core/KucaTest.h"
#include "bridge/Komunikacija.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/input/Input.h"
#include "engine/kernel/Time.h"
#include "engine/render/Presentation.h"
#include "pet/needs/KontrolaEnergija.h"
#include "rooms/bar/SobaBar.h"
#include "rooms/bedroom/SpavacaSoba.h"

namespace bamboo {
namespace {

// Shows the bedroom through the hub, works its lamp and compares the outcome with tables of cases.
// What the room does depends on the sleep meter, the stored key and the static Konstante, so these
// are set before the room is shown or the lamp is tapped. One recorder class listens on the pet's
// controller and on the bridge, and Udji empties both lists so that a test sees only what follows
// the entry. Darkness is read from the ambient light, and the dialog from what is visible.
constexpr double kFrame = 1.0 / 60;

// What the pet and the bridge were asked to do.
class SanZapisnik : public Component {
  // The same class is put on the pet's controller, the bridge and, in one test, the living room,
  // so it carries the methods of all three; which object was called shows from whose list has the
  // entry.
  BAMBOO_COMPONENT(SanZapisnik)
 public:
  std::vector<std::string> pozivi;
  static void RegisterMethods(auto& t) {
    using Z = SanZapisnik;
    t.Add("PripremaSpavanja", &Z::PripremaSpavanja);
    t.Add("SpavaLoop", &Z::SpavaLoop);
    t.Add("NaspavaoSe", &Z::NaspavaoSe);
    t.Add("NijeSeNaspavao", &Z::NijeSeNaspavao);
    t.Add("PosleLevelUpAnim", &Z::PosleLevelUpAnim);
    t.Add("PustiIdle", &Z::PustiIdle);
    t.Add("Reklame", &Z::Reklame);
    t.Add("LevoUvo", &Z::LevoUvo);
    t.Add("DesnoUvo", &Z::DesnoUvo);
    t.Add("OtvoriExternuIgru", &Z::OtvoriExternuIgru);
  }
  void PripremaSpavanja() { pozivi.push_back("PripremaSpavanja"); }
  void SpavaLoop() { pozivi.push_back("SpavaLoop"); }
  void NaspavaoSe() { pozivi.push_back("NaspavaoSe"); }
  void NijeSeNaspavao() { pozivi.push_back("NijeSeNaspavao"); }
  void PosleLevelUpAnim() { pozivi.push_back("PosleLevelUpAnim"); }
  void PustiIdle(std::string r) { pozivi.push_back("PustiIdle(" + r + ")"); }
  void Reklame(std::string l) { pozivi.push_back("Reklame(" + l + ")"); }
  void LevoUvo() { pozivi.push_back("LevoUvo"); }
  void DesnoUvo() { pozivi.push_back("DesnoUvo"); }
  void OtvoriExternuIgru(std::string p) { pozivi.push_back("OtvoriExternuIgru(" + p + ")"); }
  // Matches the whole entry, argument included: "Reklame(sleep)" is found, "Reklame" alone is not.
  bool Ima(const std::string& p) const {
    for (const auto& x : pozivi)
      if (x == p) return true;
    return false;
  }
};

}  // namespace

class SpavacaSobaTest : public test::KucaTest {
 protected:
  SpavacaSobaTest() {
    pet = engine.Find("AnimationKontroler")->AddComponent<SanZapisnik>();
    bridge = engine.Find("Komunikacija")->AddComponent<SanZapisnik>();
    energija = Objekat(KontrolaEnergija::kObjectName)->GetComponent<KontrolaEnergija>();
    soba = Objekat("3SobaSpavaca2d")->GetComponent<SpavacaSoba>();
    // The bar with the room's buttons sits on the same object as the room itself, and its
    // OmoguciKlik state is checked along with the room's.
    bar = Objekat("3SobaSpavaca2d")->GetComponent<SobaBar>();
  }

  void Sekunde(double s) {
    for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i) engine.Step(kFrame);
  }
  // The bedroom shown with the sleep meter at `san`.
  void Udji(float san) {
    // Set before the room is shown, because the room decides from the meter whether the pet is
    // asleep, tired or rested.
    energija->energijaSpavacaSoba = san;
    hub->UpaliSobuSpavacu();
    engine.Step(kFrame);
    pet->pozivi.clear();
    bridge->pozivi.clear();
  }
  // The red channel alone tells light from dark, with 0.9 as the limit.
  bool Mrak() { return Presentation::Of(engine).ambientLight.r < 0.9f; }
  // A key that was never written reads as "ne", so a fresh store counts as a pet that is awake.
  std::string Kljuc() const { return KeyStore::GetString(SpavacaSoba::kKljuc, "ne"); }
  // Which sleep dialog is shown: 5, 6 or 0 for none.
  int Dijalog() const {
    if (Vidi("5.SleepTajmerDijalogNormal")) return 5;
    if (Vidi("6.SleepTajmerBezDijamanata")) return 6;
    return 0;
  }

  SanZapisnik *pet = nullptr, *bridge = nullptr;
  KontrolaEnergija* energija = nullptr;
  SpavacaSoba* soba = nullptr;
  SobaBar* bar = nullptr;
};

// ---------------------------------------------------------------- the lamp

struct LampaSlucaj {
  const char* ime;
  float san;
  bool pishki;
  int dijamanti;
  // Drives most expectations at once: with it the key, the locked bar, the pet's preparation and
  // the stars go one way, the advert request the other.
  bool zaspi;
  int dijalog;
};
// GoogleTest finds this overload by argument type and prints the case's name on failure instead of
// its raw bytes.
void PrintTo(const LampaSlucaj& s, std::ostream* os) { *os << s.ime; }

class SpavacaLampa : public SpavacaSobaTest, public ::testing::WithParamInterface<LampaSlucaj> {};

TEST_P(SpavacaLampa, PutsATiredPetToBedAndOnlyDarkensForARestedOne) {
  const LampaSlucaj& s = GetParam();
  Konstante::brojDijamanata = s.dijamanti;
  // The low bathroom meter goes in before the room is shown, the flag after it, so the tap finds
  // both in place.
  if (s.pishki) energija->energijaKupatiloSoba = 5;
  Udji(s.san);
  Konstante::pishkiMuSe = s.pishki;
  soba->KlikNa3DObjekat(SpavacaSoba::kLampa);
  engine.Step(kFrame);

  EXPECT_TRUE(Mrak());
  EXPECT_TRUE(soba->UgasenoSvetlo);
  EXPECT_FALSE(Vidi("LampaSjaj"));
  EXPECT_EQ(Konstante::spavaAvatar, s.zaspi);
  EXPECT_EQ(Kljuc(), s.zaspi ? "da" : "ne");
  EXPECT_EQ(bar->OnemoguciKlik, s.zaspi);
  EXPECT_EQ(pet->Ima("PripremaSpavanja"), s.zaspi);
  EXPECT_EQ(Dijalog(), s.dijalog);
  // The advert is asked for only when the lamp merely darkened the room; a pet that falls asleep
  // brings none.
  EXPECT_EQ(bridge->Ima("Reklame(sleep)"), !s.zaspi);
  // The stars come 3 s after the pet fell asleep.
  EXPECT_FALSE(Vidi("ZvezdiceSpavanje"));
  // 186 frames, just past the 3 s delay. For a pet that stayed awake the same wait shows that no
  // stars come late.
  Sekunde(3.1);
  EXPECT_EQ(Vidi("ZvezdiceSpavanje"), s.zaspi);
}

// The balance picks the dialog, 100 diamonds for 5 and none for 6. The last case has a meter of
// 50, low enough for sleep, and stays awake only because of pishkiMuSe.
INSTANTIATE_TEST_SUITE_P(
    Slucajevi, SpavacaLampa,
    ::testing::Values(LampaSlucaj{"umoran", 5, false, 100, true, 5}, LampaSlucaj{"bezDijamanata", 50, false, 0, true, 6},
                      LampaSlucaj{"odmoran", 100, false, 100, false, 0},
                      LampaSlucaj{"pishkiMuSe", 50, true, 100, false, 0}),
    [](const auto& i) { return std::string(i.param.ime); });

TEST_F(SpavacaSobaTest, WhileAsleepOnlyTheDiamondWheelAndAppButtonsPass) {
  Udji(40);
  soba->KlikNa3DObjekat(SpavacaSoba::kLampa);
  engine.Step(kFrame);
  log.Clear();
  bar->KlikNa2DObjekat("DnevnaSobaDugme");
  // The tap on the living room's button is swallowed: the room number stays at the bedroom's and
  // no interface sound plays.
  EXPECT_EQ(Konstante::kojaSoba, 3);
  EXPECT_EQ(zvuk.Broj("PustiZvukInterface(0)"), 0);
}

// Waking with the lamp: too early below 10 points, rested from 10 on.
struct BudjenjeSlucaj {
  float san;
  const char* reakcija;
};
class SpavacaBudjenje : public SpavacaSobaTest, public ::testing::WithParamInterface<BudjenjeSlucaj> {};

TEST_P(SpavacaBudjenje, TheLampWakesThePetWithTheReactionOfItsMeter) {
  Udji(GetParam().san);
  soba->KlikNa3DObjekat(SpavacaSoba::kLampa);
  engine.Step(kFrame);
  ASSERT_TRUE(Konstante::spavaAvatar);
  // The fall into sleep blocks taps while it plays; the meter is where the case puts it.
  Sekunde(4);
  ASSERT_FALSE(Konstante::zabranaKlika);
  // The meter may have moved during the 240 frames of sleep, and 9.9 would not have to rise far to
  // cross the limit of 10.
  energija->energijaSpavacaSoba = GetParam().san;
  pet->pozivi.clear();
  soba->KlikNa3DObjekat(SpavacaSoba::kLampa);
  engine.Step(kFrame);
  // The whole list is compared, so the reaction must come once and with no other request beside
  // it.
  EXPECT_EQ(pet->pozivi, (std::vector<std::string>{GetParam().reakcija}));
  EXPECT_FALSE(Konstante::spavaAvatar);
  EXPECT_FALSE(soba->UgasenoSvetlo);
  EXPECT_FALSE(Mrak());
  EXPECT_FALSE(bar->OnemoguciKlik);
  EXPECT_EQ(Kljuc(), "ne");
  EXPECT_EQ(Dijalog(), 0);
  EXPECT_FALSE(Vidi("ZvezdiceSpavanje"));
}

// The two values sit on either side of the limit, and 10 itself already counts as rested.
INSTANTIATE_TEST_SUITE_P(Slucajevi, SpavacaBudjenje,
                         ::testing::Values(BudjenjeSlucaj{9.9f, "NijeSeNaspavao"}, BudjenjeSlucaj{10, "NaspavaoSe"}));

TEST_F(SpavacaSobaTest, AFullMeterWakesTheSleepingPetInTheLight) {
  Udji(99);
  soba->KlikNa3DObjekat(SpavacaSoba::kLampa);
  engine.Step(kFrame);
  pet->pozivi.clear();
  // 99 plus 1 reaches exactly 100, the full meter, and the pet wakes without a tap on the lamp.
  energija->DodajEnergijuSpavanje(1);
  engine.Step(kFrame);
  EXPECT_TRUE(pet->Ima("NaspavaoSe"));
  EXPECT_FALSE(Konstante::spavaAvatar);
  EXPECT_FALSE(Mrak());
  EXPECT_EQ(Kljuc(), "ne");
  EXPECT_EQ(Dijalog(), 0);
}

// The room's other things under the finger: the ears answer only an awake pet, the partner apps'
// signs always (the living room opens them for every room).
TEST_F(SpavacaSobaTest, TheEarsAnswerAnAwakePetAndTheAppSignsAlways) {
  // The app signs are passed on to the living room's object, so a recorder there catches them.
  auto* dnevna = Objekat("0DnevnaSoba2d")->AddComponent<SanZapisnik>();
  struct Slucaj {
    const char* ime;
    bool spava;
    std::vector<std::string> ljubimac, aplikacije;
  };
  const Slucaj slucajevi[] = {
      {"LevoUvoKol", false, {"LevoUvo"}, {}},
      {"DesnoUvoKol", false, {"DesnoUvo"}, {}},
      {"DesnoUvoKol", true, {}, {}},
      {"OmbraDugme", true, {}, {"OtvoriExternuIgru(com.ombrahome.app)"}},
      {"FennickDugme", false, {}, {"OtvoriExternuIgru(com.fennickhome.app)"}},
  };
  Udji(50);
  for (const Slucaj& c : slucajevi) {
    // The flag is set directly instead of through the lamp, so all five cases run in one scene
    // without dialogs or waiting.
    Konstante::spavaAvatar = c.spava;
    pet->pozivi.clear();
    dnevna->pozivi.clear();
    soba->KlikNa3DObjekat(c.ime);
    EXPECT_EQ(pet->pozivi, c.ljubimac) << c.ime;
    EXPECT_EQ(dnevna->pozivi, c.aplikacije) << c.ime;
  }
}

// ---------------------------------------------------------------- showing the room

struct NastavakSlucaj {
  const char* ime;
  const char* kljuc;
  float san;
  bool posleLevelUp;
  // what the room shows
  bool spava, mrak, zakljucano, zvezdice;
  int dijalog;
  const char* reakcija;
  // Whether posleLevelUp is still set afterwards: it is used up when its animation plays and kept
  // when the room does something else.
  bool levelUpOstaje;
};
void PrintTo(const NastavakSlucaj& s, std::ostream* os) { *os << s.ime; }

class SpavacaNastavak : public SpavacaSobaTest, public ::testing::WithParamInterface<NastavakSlucaj> {};

TEST_P(SpavacaNastavak, TheRoomResumesWhatWasLeft) {
  const NastavakSlucaj& s = GetParam();
  KeyStore::SetString(SpavacaSoba::kKljuc, s.kljuc);
  Konstante::posleLevelUp = s.posleLevelUp;
  energija->energijaSpavacaSoba = s.san;
  pet->pozivi.clear();
  // Udji is not used here because it empties the recorder after showing the room, and the requests
  // made at that moment are what this test looks for.
  hub->UpaliSobuSpavacu();
  engine.Step(kFrame);
  EXPECT_EQ(Konstante::spavaAvatar, s.spava);
  EXPECT_EQ(soba->UgasenoSvetlo, s.mrak);
  EXPECT_EQ(Mrak(), s.mrak);
  EXPECT_EQ(bar->OnemoguciKlik, s.zakljucano);
  EXPECT_EQ(Vidi("ZvezdiceSpavanje"), s.zvezdice);
  EXPECT_EQ(Dijalog(), s.dijalog);
  // Other requests may come along, so only the presence of the reaction is asked for; the full
  // list is printed if it is missing.
  EXPECT_TRUE(pet->Ima(s.reakcija)) << ::testing::PrintToString(pet->pozivi);
  EXPECT_FALSE(pet->Ima("PripremaSpavanja"));
  EXPECT_EQ(Konstante::posleLevelUp, s.levelUpOstaje);
}

// A pet that filled its meter while away wakes on entry, but the room stays dark. One still asleep
// gets its stars at once, without the 3 s wait. After a level-up a full meter leads to the idle
// animation, and the flag stays set.
INSTANTIATE_TEST_SUITE_P(
    Slucajevi, SpavacaNastavak,
    ::testing::Values(
        NastavakSlucaj{"naspavaoSeDokJeBioOdsutan", "da", 100, false, false, true, false, false, 0, "NaspavaoSe", false},
        NastavakSlucaj{"josSpava", "da", 60, false, true, true, true, true, 5, "SpavaLoop", false},
        NastavakSlucaj{"budanPosleLevelUp", "ne", 60, true, false, false, false, false, 0, "PosleLevelUpAnim", false},
        NastavakSlucaj{"punPosleLevelUp", "ne", 100, true, false, false, false, false, 0, "PustiIdle(promenaSobe)", true}),
    [](const auto& i) { return std::string(i.param.ime); });

TEST_F(SpavacaSobaTest, LeavingTheRoomRestoresTheLightAndKeepsASleepingPetAsleep) {
  Udji(100);
  soba->KlikNa3DObjekat(SpavacaSoba::kLampa);  // rested: only dark
  hub->UpaliSobuDnevnu();
  engine.Step(kFrame);
  EXPECT_FALSE(Mrak());
  // Darkness alone stores nothing: a rested pet was never put to bed, so the key remains "ne".
  EXPECT_EQ(Kljuc(), "ne");

  KeyStore::SetString(SpavacaSoba::kKljuc, "da");
  energija->energijaSpavacaSoba = 50;
  hub->UpaliSobuSpavacu();
  engine.Step(kFrame);
  ASSERT_TRUE(Konstante::spavaAvatar);
  // The shop takes the bedroom's place while the pet sleeps: the light has to come back, but
  // neither the flag nor the key may change.
  hub->UpaliShopZaPremium();
  engine.Step(kFrame);
  EXPECT_FALSE(Mrak());
  EXPECT_TRUE(Konstante::spavaAvatar);
  EXPECT_EQ(Kljuc(), "da");
}

TEST_F(SpavacaSobaTest, APressHidesTheLampHintThatATiredPetShows) {
  Konstante::umoranJe = true;
  energija->energijaSpavacaSoba = 5;
  hub->UpaliSobuSpavacu();
  engine.Step(kFrame);
  ASSERT_TRUE(Vidi("RukaZaLampu"));
  EXPECT_TRUE(Vidi("LampaPuls"));
  // Only a press is queued, without a release, so the hint has to vanish as soon as the finger
  // goes down.
  Input::Of(engine).QueuePointerDown({270, 480});
  engine.Step(kFrame);
  EXPECT_FALSE(Vidi("RukaZaLampu"));
  EXPECT_FALSE(Vidi("LampaPuls"));
}

// The advert bubble waits, checked once a second, while the full-screen advert is up, and is
// never tried when its own advert is not loaded.
TEST_F(SpavacaSobaTest, TheAdvertBubbleWaitsForTheFullScreenAdvert) {
  // A real Komunikacija component on an object of its own, since the room reads the advert flags
  // and the advert object from it.
  auto* most2 = engine.CreateObject("PraviMost")->AddComponent<Komunikacija>();
  GameObject* preko = engine.CreateObject("NativeInterstitial");
  most2->nativeInterstitialObject = preko;
  Udji(40);
  most2->unifiedNativeAdFullyLoadedBubble = false;
  soba->UpaliBubble();
  EXPECT_FALSE(soba->proveravajNativeInterstitial);
  // Longer than the one-second check, so a bubble that was wrongly waiting would have appeared by
  // now.
  Sekunde(1.2);
  EXPECT_FALSE(Vidi("SpavacaBubble4"));

  most2->unifiedNativeAdFullyLoadedBubble = true;
  soba->UpaliBubble();
  EXPECT_TRUE(soba->proveravajNativeInterstitial);
  Sekunde(1.2);
  EXPECT_TRUE(soba->proveravajNativeInterstitial);
  EXPECT_FALSE(Vidi("SpavacaBubble4"));
  // Hiding the advert's object is what ends the wait; the next check, at most a second later,
  // shows the bubble and stops the checking.
  preko->SetActive(false);
  Sekunde(1.2);
  EXPECT_FALSE(soba->proveravajNativeInterstitial);
  EXPECT_TRUE(Vidi("SpavacaBubble4"));
}

}  // namespace bamboo
