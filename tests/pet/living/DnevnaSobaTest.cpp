// The living room in the real house scene: the finger on the pet (taps, strokes, the swipe test,
// the finger follow on empty space), the HUD buttons, the wheel and chest buttons, the entry
// reactions, the potions and the other apps. The pet's controller, the photo controller and the
// potions drawer are recorders here, reached by name as in the game.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/KucaTest.h"
#include "core/state/CoinsKontroler.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "economy/WatchVideoAwesome.h"
#include "economy/shop/ShopZaCoinsEkran.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "engine/services/RecordingHost.h"
#include "pet/anim/KontrolaAnimacija.h"
#include "pet/living/DnevnaSoba.h"
#include "pet/living/DugmeSoba.h"
#include "pet/needs/KontrolaEnergija.h"

namespace bamboo {
namespace {

// One frame of game time. Sekunde steps the engine by it, and the press and release helpers run
// exactly one, so the timings in these tests are whole frames of 1/60 s.
constexpr double kFrame = 1.0 / 60;

// Records the calls the living room makes by name: "Ime" or "Ime(arg)".
class Zapisnik : public Component {
  BAMBOO_COMPONENT(Zapisnik)
 public:
  // Kept in call order, with the argument in the text, so a test can compare the whole list and
  // catch a wrong order or an extra call as well as a missing one.
  std::vector<std::string> pozivi;

// One list of names, expanded twice: once into methods that record their own name, once into their
// registration under that same name. A new call without arguments needs only an entry here; the
// ones that take an argument are written out and registered by hand below.
#define BAMBOO_BEZ(X)                                                                       \
  X(KlikNaGlavu) X(KlikNaStomak) X(LevoUvo) X(DesnoUvo) X(LevaRuka) X(DesnaRuka) X(LevaNoga)  \
  X(DesnaNoga) X(PoceoMazenje) X(PrekinuoMazenje) X(ZavrshioMazenjePosle8sek)                \
  X(PrekinuoMazenjeLevelUp) X(UgasiSlushanje) X(PreskociJednoSlushanje) X(PromenioOutFit)    \
  X(PromenioDekorSobe) X(PromenioManikir) X(PosleLevelUpAnim) X(PopioPotionBubble)           \
  X(PopioPotionTruth) X(PopioFunnyPotion) X(DovovadAzaredAnim) X(Slikaj) X(Galerija)         \
  X(PrikaziEkran)
#define BAMBOO_METODA(ime) \
  void ime() { pozivi.push_back(#ime); }
  BAMBOO_BEZ(BAMBOO_METODA)
#undef BAMBOO_METODA
  void PustiIdle(std::string r) { pozivi.push_back("PustiIdle(" + r + ")"); }
  void ZaustaviCekanje(int n) { pozivi.push_back("ZaustaviCekanje(" + std::to_string(n) + ")"); }
  void PustiAnimZaPracenjePrstom(int n) { pozivi.push_back("PustiAnimZaPracenjePrstom(" + std::to_string(n) + ")"); }
  // The two head values are stored and not logged, so following the finger adds nothing to the
  // lists that Reakcije() returns.
  void PratiPrstVod(float v) { vod = v; }
  void PratiPrstUsp(float v) { usp = v; }
  float vod = 0, usp = 0;

  static void RegisterMethods(auto& t) {
#define BAMBOO_DODAJ(ime) t.Add(#ime, &Zapisnik::ime);
    BAMBOO_BEZ(BAMBOO_DODAJ)
#undef BAMBOO_DODAJ
    t.Add("PustiIdle", &Zapisnik::PustiIdle);
    t.Add("ZaustaviCekanje", &Zapisnik::ZaustaviCekanje);
    t.Add("PustiAnimZaPracenjePrstom", &Zapisnik::PustiAnimZaPracenjePrstom);
    t.Add("PratiPrstVod", &Zapisnik::PratiPrstVod);
    t.Add("PratiPrstUsp", &Zapisnik::PratiPrstUsp);
  }
#undef BAMBOO_BEZ

  // The calls, less the listening switch every press makes.
  std::vector<std::string> Reakcije() const {
    std::vector<std::string> out;
    for (const auto& p : pozivi)
      if (p != "UgasiSlushanje") out.push_back(p);
    return out;
  }
  // Matches the whole entry, argument included: "PustiIdle" does not count
  // "PustiIdle(PratioGlavom)".
  int Broj(const std::string& p) const { return int(std::count(pozivi.begin(), pozivi.end(), p)); }
};

// A house scene with the finger on its screen.
class UKuci : public test::KucaTest {
 protected:
  // The base class gets the scene number first, because both lookups need the scene's objects. The
  // results are used unchecked, so a scene passed here must hold the living room object with its
  // component and the main camera.
  explicit UKuci(int scena) : test::KucaTest(scena) {
    soba = Objekat("0DnevnaSoba2d")->GetComponent<DnevnaSoba>();
    kamera = Objekat("Main Camera")->GetComponent<Camera>();
  }
  // Rounds to the nearest whole frame: 0.1 s is 6 frames and 0.25 s is 15. Without the added 0.5,
  // a product that lands just under a whole number would lose a frame.
  void Sekunde(double s) {
    for (int i = 0; i < int(s * 60 + 0.5); ++i) engine.Step(kFrame);
  }
  // The screen point of a collider of the scene.
  Vec2 Ekran(const char* kolajder) const {
    // Projects the position of the object's transform through the main camera. The HUD tests can't
    // use this helper, since they project their buttons through InterfaceKamera.
    Vec3 p = kamera->WorldToScreenPoint(Objekat(kolajder)->transform().position());
    return {p.x, p.y};
  }

  DnevnaSoba* soba = nullptr;
  Camera* kamera = nullptr;
};

class DnevnaSobaTest : public UKuci {
 protected:
  DnevnaSobaTest() : UKuci(2) {
    // The pet is handed to the room as an object, while the photo controller and the drawer are
    // given by name below. Those two strings must stay equal to the names of the recorder objects
    // created here.
    GameObject* l = engine.CreateObject("LjubimacZapisnik");
    ljubimac = l->AddComponent<Zapisnik>();
    soba->kontrolaAnimacija = l;
    // The house has the real photo controller and potions drawer: the room is pointed at the
    // recorders instead.
    foto = engine.CreateObject("ScreenShotZapisnik")->AddComponent<Zapisnik>();
    potions = engine.CreateObject("PotionsZapisnik")->AddComponent<Zapisnik>();
    soba->screenShotKontroler = "ScreenShotZapisnik";
    soba->potionsDijalog = "PotionsZapisnik";
  }
  // Queues the press and runs one frame so that the room has seen it on return. Pomeri only
  // queues: its move takes effect in the next frame that is stepped, so a Sekunde or a Pusti has
  // to follow.
  void Pritisni(Vec2 p) {
    Input::Of(engine).QueuePointerDown(p);
    engine.Step(kFrame);
  }
  void Pomeri(Vec2 p) { Input::Of(engine).QueuePointerMove(p); }
  void Pusti(Vec2 p) {
    Input::Of(engine).QueuePointerUp(p);
    engine.Step(kFrame);
  }
  // Empties the three recorders and the shared log, so that the checks which follow count only
  // what comes after. The stored vod and usp keep their last values.
  void Ocisti() {
    ljubimac->pozivi.clear();
    foto->pozivi.clear();
    potions->pozivi.clear();
    log.Clear();
  }

  Zapisnik *ljubimac = nullptr, *foto = nullptr, *potions = nullptr;
  // A spot of the wall with nothing on it, in screen pixels (origin bottom-left).
  const Vec2 prazno{270, 660};
};

// ---------------------------------------------------------------- gestures

struct Gest {
  const char* opis;
  const char* gde;     // the collider pressed, or "" for the empty wall
  double drzi;         // seconds between press and release
  Vec2 pomak;          // release point minus press point
  bool trlja;          // the finger moves a little every quarter second while held
  // What Reakcije() must return after the release, in order and in full. An empty list means that
  // the gesture must cause no call other than UgasiSlushanje.
  std::vector<std::string> ocekivano;
};

TEST_F(DnevnaSobaTest, GesturesOnThePetAndOnEmptySpace) {
  // The rows bracket the rules for a tap. A release 5 px from the press still counts and one 25 px
  // away does not, even over the same collider. Arms and legs are mirrored: the collider
  // LevaRukaKol must produce DesnaRuka.
  const Gest gestovi[] = {
      {"a quick belly tap", "StomakKol", 0.1, {5, 0}, false, {"KlikNaStomak"}},
      {"a quick head tap", "GlavaKol", 0.1, {0, 3}, false, {"KlikNaGlavu"}},
      {"a quick swipe over the belly does nothing", "StomakKol", 0.1, {25, 0}, false, {}},
      {"an arm plays the other side's reaction", "LevaRukaKol", 0.1, {0, 0}, false, {"DesnaRuka"}},
      {"a leg too", "DesnaNogaKol", 0.1, {0, 0}, false, {"LevaNoga"}},
      {"pressed on the pet, released on the wall", "LevaRukaKol", 0.1, {-150, 0}, false, {}},
      {"a stroke of 5 s and more ends finished", "StomakKol", 5.5, {0, 0}, true,
       {"PoceoMazenje", "ZavrshioMazenjePosle8sek"}},
      {"a shorter stroke ends interrupted", "GlavaKol", 2.0, {0, 0}, true, {"PoceoMazenje", "PrekinuoMazenje"}},
      {"a resting finger strokes at the first check and stops at the next", "StomakKol", 1.5, {0, 0}, false,
       {"PoceoMazenje", "PrekinuoMazenje", "PrekinuoMazenje"}},
      {"a tap on empty space does nothing", "", 0.1, {0, 0}, false, {}},
      {"a finger held on empty space turns the head after it", "", 0.6, {0, 0}, false,
       {"ZaustaviCekanje(0)", "PustiAnimZaPracenjePrstom(200)", "PustiIdle(PratioGlavom)"}},
  };
  Sekunde(1.2);  // stroking is allowed 1 s after the room shows
  Vec2 odmak{0, 0};
  for (const Gest& g : gestovi) {
    SCOPED_TRACE(g.opis);
    Ocisti();
    // Each press a few pixels from the last, so that its first check sees movement.
    odmak = {odmak.x == 0 ? 3.0f : 0.0f, 0};
    // An empty gde selects the bare wall, which gets no offset, so both wall rows press the same
    // pixel. For the others the offset is part of p, and the release point is measured from there.
    const Vec2 p = *g.gde ? Ekran(g.gde) + odmak : prazno;
    Pritisni(p);
    // Holds the finger in slices of up to a quarter second, so that a stroking finger gets a new
    // position before each. A hold of 0.6 s runs as 0.25, 0.25 and 0.1 s, or 36 frames; one of 0.1
    // s is a single slice of 6.
    for (double t = 0; t < g.drzi; t += 0.25) {
      // Back and forth over 16 px, never in step with the checks.
      if (g.trlja) Pomeri({p.x + 4.0f * float(int(t * 4 + 0.5) % 5) - 8, p.y});
      Sekunde(std::min(0.25, g.drzi - t));
    }
    Pusti(p + g.pomak);
    EXPECT_EQ(ljubimac->Reakcije(), g.ocekivano);
    // These flags would carry over into the next row, so every gesture, whatever it played, has to
    // leave both down once the finger is lifted.
    EXPECT_FALSE(Konstante::mazisAvatara);
    EXPECT_FALSE(soba->drziPristisnuto);
    Sekunde(0.4);
  }
}

TEST_F(DnevnaSobaTest, TheFollowedFingerSetsTheHeadTurnAndAHungryPetTakesItsOwnPose) {
  Sekunde(1.2);
  // Hunger is what changes the pose number: the same hold on the wall gives 300 here and 200 in
  // the gesture table.
  Konstante::gladanJe = true;
  Ocisti();
  // Read before the press, as the reference point that the finger's offset is measured from.
  const Vec3 usta = Objekat("PozicijaUsta")->transform().position();
  Pritisni(prazno);
  Sekunde(0.5);
  EXPECT_EQ(ljubimac->Broj("PustiAnimZaPracenjePrstom(300)"), 1);
  Vec3 prst = Objekat("InterfaceKamera")->GetComponent<Camera>()->ScreenToWorldPoint({prazno.x, prazno.y, 10});
  // The turn is the finger's distance from the mouth in world units, divided by 1.5: a finger 3
  // units to the right gives 2. Both axes use the same divisor.
  EXPECT_NEAR(ljubimac->vod, (prst.x - usta.x) / 1.5f, 1e-4);
  EXPECT_NEAR(ljubimac->usp, (prst.y - usta.y) / 1.5f, 1e-4);
  EXPECT_TRUE(soba->pratiGlavom);
  Pusti(prazno);
  EXPECT_FALSE(soba->pratiGlavom);
}

TEST_F(DnevnaSobaTest, APressSoonAfterTheRoomShowsNeverStrokesAndCountsAsATap) {
  // Going to the kitchen and back shows the room anew and so restarts its wait before stroking.
  // The press comes 0.2 s later, and its first check 0.3 s after that, still inside the first
  // second.
  hub->UpaliSobuKuhinju();
  Sekunde(0.2);
  hub->UpaliSobuDnevnu();
  Sekunde(0.2);
  Ocisti();
  // Its first check, 0.5 s after the room showed, cancels the checks of this press.
  const Vec2 p = Ekran("StomakKol");
  Pritisni(p);
  // By the end of this hold the room has been shown for 2.7 s, well past the 1 s limit, and still
  // no stroke may start, because the checks of this press are gone. The release 10 px away then
  // counts as a tap despite the long hold.
  Sekunde(2.5);
  Pusti({p.x + 10, p.y});
  EXPECT_EQ(ljubimac->Reakcije(), std::vector<std::string>{"KlikNaStomak"});
}

TEST_F(DnevnaSobaTest, ALevelUpBreaksOffTheStrokeAndADialogKeepsThePetUntouched) {
  Sekunde(1.2);
  Ocisti();
  const Vec2 p = Ekran("StomakKol");
  Pritisni(p);
  Sekunde(0.4);
  // Stops the test here if no stroke has begun, since breaking one off would then prove nothing.
  // The 0.4 s hold is long enough for the first check, which comes 0.3 s after the press.
  ASSERT_TRUE(Konstante::mazisAvatara);
  Objekat("0DnevnaSoba2d")->SendMessage("PrekiniMazenjeZbogLevelUp");
  EXPECT_FALSE(Konstante::mazisAvatara);
  Sekunde(1.2);  // no check runs any more
  Pusti(p);
  // The level up ends the stroke, but the finger is still down, and lifting it sends one more
  // PrekinuoMazenje. It must not turn into a KlikNaStomak, although the finger never moved.
  EXPECT_EQ(ljubimac->Reakcije(), (std::vector<std::string>{"PoceoMazenje", "PrekinuoMazenjeLevelUp", "PrekinuoMazenje"}));

  Ocisti();
  // With the quit dialog open, the same press and release on the belly, which would otherwise be a
  // tap, must not reach the pet.
  hub->UpaliQuitDijalog();
  Sekunde(0.1);
  Pritisni(p);
  Pusti(p);
  EXPECT_TRUE(ljubimac->Reakcije().empty());
}

// ---------------------------------------------------------------- taps on the room

TEST_F(DnevnaSobaTest, SceneTapsAndRoomPotions) {
  struct Slucaj {
    const char* ime;
    std::function<bool()> dogodilo;
  };
  // A starting size of 3 differs from both 1 and 5, the sizes that the potions set, so each change
  // can be seen. Level 7 is the number that Potion_No5 has to store.
  KeyStore::SetInt("velicinaModela", 3);
  Konstante::level = 7;
  const Slucaj slucajevi[] = {
      {"KovcegPotionsKolider", [&] { return potions->Broj("PrikaziEkran") == 1 && ljubimac->Broj("UgasiSlushanje") == 1; }},
      {"Potion_No1", [&] { return ljubimac->Reakcije() == std::vector<std::string>{"PopioPotionBubble"}; }},
      {"Potion_No2", [&] { return ljubimac->pozivi.empty() && zvuk.pozivi().empty(); }},
      {"Potion_No3", [&] { return ljubimac->Reakcije() == std::vector<std::string>{"PopioPotionTruth"}; }},
      {"Potion_No4", [&] { return zvuk.Broj("PustiZvukInterface(194)") == 1; }},
      {"Potion_No5",
       [&] {
         // The order of the rows matters here: this one expects PopioJednomAdult to be absent, and
         // the next row writes it. Both also share the stored model size, which goes from 3 to 1
         // and then to 5.
         return KeyStore::GetInt("velicinaModela") == 1 && KeyStore::GetInt("prethodnoSmanjenaNaLevel") == 7 &&
                zvuk.Broj("PustiZvukInterface(192)") == 1 && !KeyStore::HasKey("PopioJednomAdult");
       }},
      {"Potion_No6",
       [&] {
         return KeyStore::GetInt("velicinaModela") == 5 && KeyStore::GetString("PopioJednomAdult") == "ssss" &&
                zvuk.Broj("PustiZvukInterface(191)") == 1;
       }},
      {"Potion_NoX", [&] { return ljubimac->pozivi.empty(); }},
  };
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(s.ime);
    Ocisti();
    soba->KlikNa3DObjekat(s.ime);
    EXPECT_TRUE(s.dogodilo());
  }
  // The hungry potion empties the food meter (after the needs' own delay).
  Sekunde(3);
  EXPECT_LT(Objekat("KontrolaEnergija")->GetComponent<KontrolaEnergija>()->energijaKuhinjaSoba, 85);

  // Nothing happens while a reaction blocks taps.
  Ocisti();
  // One name that leads to the pet and one that leads to the drawer are tried, so the block has to
  // hold for both routes.
  Konstante::zabranaKlika = true;
  soba->KlikNa3DObjekat("StomakKol");
  soba->KlikNa3DObjekat("KovcegPotionsKolider");
  EXPECT_TRUE(ljubimac->pozivi.empty());
  EXPECT_TRUE(potions->pozivi.empty());

  // The painted egg: the click and the sticker album's scene.
  Konstante::zabranaKlika = false;
  Ocisti();
  soba->KlikNa3DObjekat("JajaKolider");
  EXPECT_EQ(zvuk.Broj("PustiZvukInterface(0)"), 1);
  // Gives the scene change time to happen. The sound is checked before this, and after it nothing
  // from the house is used any more.
  Sekunde(0.2);
  EXPECT_EQ(engine.scenes().activeIndex(), 11);
}

TEST_F(DnevnaSobaTest, TheMouthMarkerFollowsTheModelSize) {
  // Sizes run from 1 to 5 and the table of heights from 0, so size 3 reads entry 2. The size has
  // to be stored before PodesiModel runs, as that call is what applies it.
  for (int velicina = 1; velicina <= 5; ++velicina) {
    KeyStore::SetInt("velicinaModela", velicina);
    soba->PodesiModel();
    EXPECT_FLOAT_EQ(Objekat("PozicijaUsta")->transform().localPosition().y,
                    soba->vrednostiPozicijeUsta[size_t(velicina - 1)]);
    EXPECT_EQ(Objekat("PozicijaUsta")->transform().localPosition().x, 0);
  }
}

// ---------------------------------------------------------------- wheel and chests

TEST_F(DnevnaSobaTest, TheWheelButtonShowsWithAVideoAndMovesTheChestShopDown) {
  GameObject* kovceg = Objekat("PremiumShopDugme");
  // Goes off, on and off again, so that both the appearing and the disappearing are checked. With
  // the wheel shown, the shop button sits about 1 unit lower, at 1.629 and not 2.632, while its x
  // stays the same.
  for (bool video : {false, true, false}) {
    Konstante::imaVideoReklame = video;
    Sekunde(1.1);  // checked every second
    EXPECT_EQ(Vidi("SpinTheWheelDugme"), video);
    const Vec3 p = kovceg->transform().localPosition();
    EXPECT_FLOAT_EQ(p.x, 0.482f);
    EXPECT_FLOAT_EQ(p.y, video ? 1.629f : 2.632f);
  }
  // Every chest bought: the button stays, for the shop's packs, offers and codes.
  for (const char* k : {"kovceg1kupljen", "kovceg2kupljen", "kovceg3kupljen"}) {
    // The keys add up: the first pass has one chest bought and the third has all three. Leaving
    // and entering again makes the room show itself with the new state each time.
    KeyStore::SetString(k, "a");
    hub->UpaliSobuKuhinju();
    hub->UpaliSobuDnevnu();
    Sekunde(0.1);
    EXPECT_TRUE(Vidi("PremiumShopDugme")) << k;
  }
}

// ---------------------------------------------------------------- showing and hiding

TEST_F(DnevnaSobaTest, ExactlyOneEntryReactionPlaysWhenTheRoomShows) {
  // zastava points at the global flag that asks for the reaction; null stands for a plain entry
  // with no flag set.
  struct Ulaz {
    bool* zastava;
    std::vector<std::string> ocekivano;
  };
  const Ulaz ulazi[] = {
      {&Konstante::promenioOutFit, {"PreskociJednoSlushanje", "PromenioOutFit"}},
      {&Konstante::promenioDecorSobe, {"PromenioDekorSobe"}},
      {&Konstante::BioUManikir, {"PromenioManikir"}},
      {&Konstante::posleLevelUp, {"PosleLevelUpAnim"}},
      {nullptr, {"PustiIdle(promenaSobeDnevna)"}},
  };
  for (const Ulaz& u : ulazi) {
    hub->UpaliSobuKuhinju();
    Sekunde(0.1);
    // This flag outlives the entry by seconds, so it is cleared by hand to keep it from deciding
    // the next row's reaction.
    Konstante::posleLevelUp = false;
    if (u.zastava) *u.zastava = true;
    // A second flag loses to the first that applies.
    if (u.zastava == &Konstante::promenioOutFit) Konstante::BioUManikir = true;
    Ocisti();
    hub->UpaliSobuDnevnu();
    // Compares the raw list and not Reakcije(), so a stray UgasiSlushanje on entry would fail too.
    // In the first row the manicure flag is also up, yet only the outfit's calls may appear.
    EXPECT_EQ(ljubimac->pozivi, u.ocekivano);
    if (u.zastava && u.zastava != &Konstante::posleLevelUp) {
      EXPECT_FALSE(*u.zastava);
    }
    // Cleared for the row that raised it as the losing second flag. Left up, it would give the
    // next row two flags as well.
    Konstante::BioUManikir = false;
    if (u.zastava == &Konstante::posleLevelUp) {
      // The after-level-up flag lasts 3 s.
      Sekunde(2.8);
      EXPECT_TRUE(Konstante::posleLevelUp);
      Sekunde(0.4);
      EXPECT_FALSE(Konstante::posleLevelUp);
    }
  }
  EXPECT_TRUE(Vidi("DnevnaSobaDugmeAktivno"));
  EXPECT_EQ(Presentation::Of(engine).ambientLight, (Color{1, 1, 1, 1}));

  // Hidden: its marker goes; all sounds stop and the click plays, unless the game is quitting.
  Ocisti();
  hub->UpaliSobuKuhinju();
  EXPECT_FALSE(Vidi("DnevnaSobaDugmeAktivno"));
  EXPECT_GE(zvuk.Broj("ZaustaviSveZvuke"), 1);
  hub->UpaliSobuDnevnu();
  // With this flag up, hiding the room must leave the marker on and stop no sounds. It is static,
  // so it is lowered again at the end to keep it from reaching later tests.
  KontrolaEnergija::ubioIgru = true;
  Ocisti();
  hub->UpaliSobuKuhinju();
  EXPECT_TRUE(Vidi("DnevnaSobaDugmeAktivno"));
  EXPECT_EQ(zvuk.Broj("ZaustaviSveZvuke"), 0);
  KontrolaEnergija::ubioIgru = false;
}

TEST_F(DnevnaSobaTest, BackAsksToQuitOrClosesTheAdvert) {
  Sekunde(0.2);
  Konstante::Chartboost = true;
  Input::Of(engine).QueueKeyDown(std::string(Input::kBackKey));
  Sekunde(0.1);
  EXPECT_EQ(most->Broj("SkloniChartboost"), 1);
  EXPECT_FALSE(Vidi("12.QuitDijalog"));
  Konstante::Chartboost = false;
  // The advert flag is down by now, so it is the open drawer that has to keep Back from bringing
  // up the quit dialog.
  Konstante::drawerActive = true;
  // The key has to go up first for the second key down to be a new press.
  Input::Of(engine).QueueKeyUp(std::string(Input::kBackKey));
  Input::Of(engine).QueueKeyDown(std::string(Input::kBackKey));
  Sekunde(0.1);
  EXPECT_FALSE(Vidi("12.QuitDijalog"));
}

// ---------------------------------------------------------------- HUD buttons

class DnevnaSobaDugmici;
// One button and what it must lead to. priprema may be empty and is then skipped; otvoreno is
// called for every row and so must be set. Both take the fixture, which is why that class is
// declared ahead of this struct.
struct DugmeSlucaj {
  const char* dugme;
  int zvuk;  // the interface sound after all sounds stop
  std::function<void(DnevnaSobaDugmici&)> priprema;
  std::function<bool(DnevnaSobaDugmici&)> otvoreno;
};
// GoogleTest finds this overload by the argument's namespace and prints the button's name for a
// failing row; without it the struct would be shown as raw bytes.
void PrintTo(const DugmeSlucaj& s, std::ostream* os) { *os << s.dugme; }

// The using lines make protected members of the base public here, because the lambdas in the table
// below are not members and could not reach them otherwise.
class DnevnaSobaDugmici : public DnevnaSobaTest, public ::testing::WithParamInterface<DugmeSlucaj> {
 public:
  using DnevnaSobaTest::hub;
  using DnevnaSobaTest::ljubimac;
  using DnevnaSobaTest::foto;
  using DnevnaSobaTest::most;
  using DnevnaSobaTest::Vidi;
  using DnevnaSobaTest::Objekat;
  using DnevnaSobaTest::engine;
  RecordingHost* host = nullptr;
  int scena() { return engine.scenes().activeIndex(); }
  void Koini(int n) {
    // Passes the difference between the current coins and n: with 700 held and 500 wanted the
    // argument is 200, and with 300 held it is -200.
    engine.Find("CoinsControler")->GetComponent<CoinsKontroler>()->SmanjiBrojKoina(Konstante::brojKoina - n);
  }
};

TEST_P(DnevnaSobaDugmici, OpensItsScreenWithItsSound) {
  const DugmeSlucaj& s = GetParam();
  // Installed before priprema runs, since a row may set the installed packages on it. The engine
  // owns the object; host is only a pointer to it.
  host = static_cast<RecordingHost*>(engine.SetService<Host>(std::make_unique<RecordingHost>()));
  Sekunde(0.2);
  if (s.priprema) s.priprema(*this);
  // Comes after the preparation, so that calls and sounds caused by setting up, such as the change
  // of coins, are not counted for the button.
  Ocisti();
  soba->KlikNa2DObjekat(s.dugme);
  const auto zvuci = zvuk.pozivi();
  // Has to stop the test when it fails, because the next lines index the first two entries. Those
  // pin the order as well: everything is silenced first, then the button's own sound starts.
  ASSERT_GE(zvuci.size(), 2u);
  EXPECT_EQ(zvuci[0], "ZaustaviSveZvuke");
  EXPECT_EQ(zvuci[1], "PustiZvukInterface(" + std::to_string(s.zvuk) + ")");
  Sekunde(0.2);
  EXPECT_TRUE(s.otvoreno(*this));
}

using T = DnevnaSobaDugmici;
auto Soba(int n) {
  return [n](T&) { return Konstante::kojaSoba == n; };
}
// A free function for the table, separate from the fixture's member of the same name, which hides
// it inside the test bodies. It keeps only the pointer, so the name passed must outlive the test,
// as a string literal does.
auto Ekran(const char* ime) {
  return [ime](T& t) { return t.Vidi(ime); };
}
auto Scena(int n) {
  return [n](T& t) { return t.scena() == n; };
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, DnevnaSobaDugmici,
    ::testing::Values(
        DugmeSlucaj{"KuhinjaSobaDugme", 0, {}, Soba(1)}, DugmeSlucaj{"KupatiloSobaDugme", 0, {}, Soba(2)},
        DugmeSlucaj{"SpavacaSobaDugme", 0, {}, Soba(3)}, DugmeSlucaj{"DressUpDugme", 0, {}, Ekran("10ChangeDressUp")},
        DugmeSlucaj{"DecorDugme", 0, {}, Ekran("4DecorDnevna2d")}, DugmeSlucaj{"PranjeZubaDugme", 0, {}, Soba(12)},
        DugmeSlucaj{"MiniGamesDugme", 0, {}, Ekran("4MiniGamesScreenController")},
        DugmeSlucaj{"DnevnaNagradaDugme", 0, {}, Ekran("10.DnevneNagradeEkran")},
        DugmeSlucaj{"MisijeDugme", 0, {}, Ekran("14.MisijeEkran")},
        DugmeSlucaj{"MisijeNotifikacija", 0, {}, Ekran("14.MisijeEkran")},
        DugmeSlucaj{"ProgressSyncButton", 0, {}, Ekran("17.SaveLoadEkran")},
        DugmeSlucaj{"PremiumShopDugme", 0, {},
                    [](T& t) {
                      return t.Vidi("6.ShopZaCoinsEkran") &&
                             t.most->Broj("LogujFlurryDogadjaj(Usao_Premium_Kovceg_DnevnaSoba)") == 1;
                    }},
        // With every chest owned it opens the shop on its coins page.
        DugmeSlucaj{"PremiumShopDugme", 0,
                    [](T&) {
                      for (const char* k : {"kovceg1kupljen", "kovceg2kupljen", "kovceg3kupljen"})
                        KeyStore::SetString(k, "aaaa");
                    },
                    [](T& t) {
                      auto* shop = t.Objekat("6.ShopZaCoinsEkran")->GetComponent<ShopZaCoinsEkran>();
                      return t.Vidi("6.ShopZaCoinsEkran") && Konstante::coinsShop && shop->coinsDeo->activeSelf() &&
                             !shop->chestsDeo->activeSelf();
                    }},
        DugmeSlucaj{"SpinTheWheelDugme", 0, {},
                    [](T&) {
                      return KeyStore::GetString("kliknuoPrviPutNaSpinDugme") == "aaa" &&
                             WatchVideoAwesome::lokacijaVideo == "tocakDugme";
                    }},
        DugmeSlucaj{"FunnyPotionDugme", 0, [](T& t) { t.Koini(500); },
                    [](T& t) { return Konstante::brojKoina == 300 && t.ljubimac->Broj("PopioFunnyPotion") == 1; }},
        DugmeSlucaj{"FunnyPotionDugme", 0,
                    [](T& t) { t.Koini(100); },
                    [](T& t) {
                      // The potion costs 200: the row above goes from 500 coins to 300. With 100
                      // the purchase is refused, so the dialog opens, the coins stay as they were
                      // and the pet does not drink.
                      return t.Vidi("10.NotEnoughCoinsDijalog") && Konstante::brojKoina == 100 &&
                             t.ljubimac->Broj("PopioFunnyPotion") == 0;
                    }},
        DugmeSlucaj{"KupanjeDugme", 0,
                    [](T& t) {
                      // The same button has three outcomes: with this need at 5 it opens one
                      // screen, with prljavJe set another, and with neither the player stays in
                      // the living room, as the next two rows show.
                      t.engine.Find("KontrolaEnergija")->GetComponent<KontrolaEnergija>()->energijaKupatiloSoba = 5;
                    },
                    Ekran("8SobaGdePisa2d")},
        DugmeSlucaj{"KupanjeDugme", 0, [](T&) { Konstante::prljavJe = true; }, Ekran("9Kupanje2d")},
        DugmeSlucaj{"KupanjeDugme", 0, {}, Soba(0)},
        DugmeSlucaj{"ScreenshotDugme", 1, {}, [](T& t) { return t.foto->Broj("Slikaj") == 1; }},
        DugmeSlucaj{"GalleryDugme", 0, {}, [](T& t) { return t.foto->Broj("Galerija") == 1; }},
        DugmeSlucaj{"WatchVideosDugme", 0, {}, [](T& t) { return t.ljubimac->Broj("UgasiSlushanje") == 1; }},
        DugmeSlucaj{"DovovadAzaredDugme", 0, {}, [](T& t) { return t.ljubimac->Broj("DovovadAzaredAnim") == 1; }},
        DugmeSlucaj{"SnimanjeDugme", 0, {}, [](T& t) { return Konstante::kojaSoba == 0 && t.ljubimac->pozivi.empty(); }},
        DugmeSlucaj{"BojankaDugme", 0, {}, Scena(3)}, DugmeSlucaj{"StikeriSobaDugme", 0, {}, Scena(11)},
        DugmeSlucaj{"FidgetDugme", 0, {}, Scena(14)},
        DugmeSlucaj{"fennickDugme", 0, {},
                    [](T& t) {
                      // An app that is not installed leads to its store page. The next row reports
                      // its package as installed, so it must be opened directly and no link may be
                      // sent.
                      const auto* c = t.host->Last("OtvoriLink");
                      return c && std::get<std::string>(c->args.at(0)) == "market://details?id=com.fennickhome.app";
                    }},
        DugmeSlucaj{"wrenHoundDugme", 0, [](T& t) { t.host->installedPackages = {"com.wrenhoundhome.app"}; },
                    [](T& t) {
                      return t.host->opened == std::vector<std::string>{"com.wrenhoundhome.app"} &&
                             t.host->Count("OtvoriLink") == 0;
                    }}));

TEST_F(DnevnaSobaTest, WhileAReactionBlocksTapsOnlyThePhotoIsTaken) {
  Konstante::zabranaKlika = true;
  for (const char* dugme : {"ScreenshotDugme", "KuhinjaSobaDugme", "PremiumShopDugme"}) {
    Ocisti();
    soba->KlikNa2DObjekat(dugme);
    EXPECT_TRUE(zvuk.pozivi().empty()) << dugme;
    // Wrapping the literal in std::string makes this compare the text; two plain char pointers
    // would compare addresses. The photo is taken without the sound that the button plays when
    // taps are allowed.
    EXPECT_EQ(foto->Broj("Slikaj"), dugme == std::string("ScreenshotDugme") ? 1 : 0) << dugme;
  }
  EXPECT_EQ(Konstante::kojaSoba, 0);
}

TEST_F(DnevnaSobaTest, RealTapsOnTheHudReachTheirButtonsAndTheRoomBarIsHandledOnce) {
  Sekunde(0.2);
  Ocisti();
  // The button is drawn by the interface camera, so its screen point has to come from that one,
  // not from the room's main camera.
  Vec3 p = Objekat("InterfaceKamera")->GetComponent<Camera>()->WorldToScreenPoint(Objekat("KuhinjaSobaDugme")->transform().position());
  Pritisni({p.x, p.y});
  EXPECT_EQ(soba->pritisnutHud(), "KuhinjaSobaDugme");
  EXPECT_TRUE(Objekat("KuhinjaSobaDugme")->GetComponent<Animator>()->GetBool("dugmePritisnuto"));
  Pusti({p.x, p.y});
  EXPECT_EQ(Konstante::kojaSoba, 1);
  EXPECT_FALSE(Objekat("KuhinjaSobaDugme")->GetComponent<Animator>()->GetBool("dugmePritisnuto"));
  // One opening of the kitchen: the room bar's own handler waited while the living room was shown.
  // A second opening would have made the kitchen its own previous room.
  EXPECT_EQ(Konstante::prethodnaSoba, 0);
  // In the kitchen the room bar works on its own again.
  Sekunde(0.2);
  p = Objekat("InterfaceKamera")->GetComponent<Camera>()->WorldToScreenPoint(Objekat("DnevnaSobaDugme")->transform().position());
  Pritisni({p.x, p.y});
  Pusti({p.x, p.y});
  Sekunde(0.1);
  EXPECT_EQ(Konstante::kojaSoba, 0);
}

TEST_F(DnevnaSobaTest, AnOtherAppIdThatIsNoPackageNameIsRefused) {
  auto* host = static_cast<RecordingHost*>(engine.SetService<Host>(std::make_unique<RecordingHost>()));
  // The well-formed id goes first, so a total of one link means that none of the four after it
  // sent anything. They cover a slash with dots, a space, no text and extra query characters.
  for (const char* paket : {"com.fennickhome.app", "a/../b", "x y", "", "com.example?id=1&x"}) soba->OtvoriExternuIgru(paket);
  ASSERT_EQ(host->Count("OtvoriLink"), 1u);
  EXPECT_EQ(std::get<std::string>(host->Last("OtvoriLink")->args.at(0)), "market://details?id=com.fennickhome.app");
}

// ---------------------------------------------------------------- with the pet's own controller

class DnevnaSobaSaLjubimcem : public UKuci, public ::testing::WithParamInterface<int> {
 protected:
  // GetParam is static, so it can be called here even though the base class that offers it is
  // constructed after UKuci.
  DnevnaSobaSaLjubimcem() : UKuci(GetParam()) { animator = Objekat("MainModelParrent")->GetComponent<Animator>(); }
  void Tap(const char* kolajder) {
    Input& in = Input::Of(engine);
    in.QueuePointerDown(Ekran(kolajder));
    engine.Step(kFrame);
    in.QueuePointerUp(Ekran(kolajder));
    engine.Step(kFrame);
  }
  // Counts log lines that contain the text anywhere, unlike the recorder's exact match. A text cut
  // short would count too much: one ending in 4 would take in both records 41 and 43.
  int Broj(const std::string& tekst) const {
    int n = 0;
    for (const auto& l : log.Lines()) n += l.find(tekst) != std::string::npos;
    return n;
  }
  Animator* animator = nullptr;
};

TEST_P(DnevnaSobaSaLjubimcem, ThreeQuickTapsOnTheHeadMakeItFallAndAStrokeOfFiveSecondsEndsWithItsRecord) {
  Sekunde(1.2);
  log.Clear();
  // Each tap takes two frames and is followed by 0.2 s, so the three fall within about 0.7 s.
  // Record 31 must then appear once, not once per tap.
  for (int i = 0; i < 3; ++i) {
    Tap("GlavaKol");
    Sekunde(0.2);
  }
  EXPECT_EQ(Broj("Pustam animaciju  31"), 1);
  EXPECT_TRUE(animator->IsInState("31 pad"));
  Sekunde(3.5);  // the fall blocks taps until it has returned to idle
  EXPECT_FALSE(Konstante::zabranaKlika);

  // The first check, 0.3 s after the press, starts the stroke; the finger keeps moving over the
  // belly, and lifted after more than 5 s the stroke ends with record 43.
  log.Clear();
  Input& in = Input::Of(engine);
  const Vec2 stomak = Ekran("StomakKol");
  in.QueuePointerDown(stomak);
  engine.Step(kFrame);
  Sekunde(0.4);
  EXPECT_TRUE(Konstante::mazisAvatara);
  EXPECT_EQ(Broj("Pustam animaciju  41"), 1);
  EXPECT_EQ(Broj("PustiLoop--------------------------- 84"), 1) << "the petting sound";
  // Eleven waits of 0.5 s on top of the first 0.4 s keep the finger down for 5.9 s, past the 5 s
  // needed. The offsets repeat 0, 8 and 16 px, so every move after the first changes the position.
  for (int i = 0; i < 11; ++i) {
    in.QueuePointerMove({stomak.x + float(i % 3) * 8, stomak.y});
    Sekunde(0.5);
  }
  EXPECT_TRUE(Konstante::mazisAvatara);
  in.QueuePointerUp({stomak.x + 8, stomak.y});
  engine.Step(kFrame);
  EXPECT_FALSE(Konstante::mazisAvatara);
  EXPECT_EQ(Broj("Pustam animaciju  43"), 1) << "a stroke of more than 5 s ends with its reaction";

  // A finger held on an empty spot of the wall, right of the pet, turns the head towards it.
  Sekunde(2);
  in.QueuePointerDown({430, 560});
  Sekunde(0.5);
  EXPECT_EQ(animator->GetInteger("BrojAnimacije"), KontrolaAnimacija::kPratiPrst);
  engine.Step(kFrame);
  // At 1.5 world units per step of turn, more than 1 means that the finger is over 1.5 units to
  // the right of the mouth. The head bone's angle is read as signed degrees, negative towards the
  // right.
  EXPECT_GT(animator->GetFloat("PozicijaGlaveVodoravno"), 1);
  EXPECT_LT(Objekat("Glava")->transform().localEulerAngles().z, -5) << "turned towards the right";
  in.QueuePointerUp({430, 560});
  engine.Step(kFrame);
  EXPECT_EQ(Broj("PustiIdle zove idle iz: PratioGlavom"), 1);
}

// The whole sequence runs once in each of these two scenes, while the tests with recorders use
// scene 2 alone.
INSTANTIATE_TEST_SUITE_P(Kuce, DnevnaSobaSaLjubimcem, ::testing::Values(2, 18));

}  // namespace
}  // namespace bamboo
