// The teeth game in a small mouth built in code: the needs controller and the wallet are real,
// the tools, the food bits, the plaque and the mouth zones are plain objects around world x 100,
// seen by a camera of their own.
#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

#include "../../core/CoreTest.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/CoinsKontroler.h"
#include "engine/render/Text.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/input/Input.h"
#include "engine/input/Physics.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "pet/needs/KontrolaEnergija.h"
#include "rooms/teeth/KomadiciHraneKretanje.h"
#include "rooms/teeth/KontrolaPranjaZuba.h"
#include "rooms/teeth/ZalepiDesnoCasa.h"
#include "rooms/teeth/zalepiLevoCasa.h"

namespace bamboo::test {
namespace {

// Tests enter through Udji, brush either by direct contact calls (Cetkaj) or by pointer input, and
// leave through Izadji. Coins are compared with the balance at construction, so the starting
// amount does not matter.
class KontrolaPranjaZubaTest : public CoreTest {
 protected:
  KontrolaPranjaZubaTest() {
    engine.CreateObject(KontrolaEnergija::kObjectName)->AddComponent<KontrolaEnergija>();
    novcanik = engine.CreateObject(CoinsKontroler::kObjectName)->AddComponent<CoinsKontroler>();
    pocetniKoini = Konstante::brojKoina;

    soba = engine.CreateObject("12PranjeZuba3d");
    // The room stays off while it is being built; Udji turns it on once the game has all its
    // references.
    soba->SetActive(false);
    GameObject* kam = engine.CreateObject("PranjeZubaKamera", soba);
    kam->transform().setPosition({100.5f, -1, -10});
    kamera = kam->AddComponent<Camera>();
    kamera->orthographicSize = 4;

    GameObject* usta = engine.CreateObject("Usta", soba);
    usta->transform().setPosition({100.5f, -1.8f, 10});
    const char* zone[] = {"UstaKolGoreLevo", "UstaKolGoreSredina", "UstaKolGoreDesno",
                          "UstaKolDoleLevo", "UstaKolDoleSredina", "UstaKolDoleDesno"};
    for (int i = 0; i < 6; ++i) {
      GameObject* z = engine.CreateObject(zone[i], usta);
      // Three columns 0.75 apart and two rows 0.72 apart; boxes of 0.7 leave small gaps, so a
      // point lies in at most one zone. Index 1, the upper middle zone, ends up at world (100.5,
      // -1.44).
      z->transform().setLocalPosition({-0.75f + 0.75f * float(i % 3), i < 3 ? 0.36f : -0.36f, 0});
      z->AddComponent<BoxCollider>()->size = {0.7f, 0.7f, 0.3f};
    }
    // The blots start with alpha 0, so a dirty tint seen after entry was put there by the game.
    plak = engine.CreateObject("PlakZubi", usta);
    for (int i = 0; i < 3; ++i)
      engine.CreateObject("Plak" + std::to_string(i), plak)->AddComponent<SpriteRenderer>()->color = {0.85f, 0.76f, 0.29f, 0};
    for (int i = 0; i < 3; ++i) {
      GameObject* k = engine.CreateObject("komadici" + std::to_string(i + 1), usta);
      // The negative z brings the bits in front of the zones, nearer to the camera.
      k->transform().setLocalPosition({-0.5f + 0.5f * float(i), 0.4f, -0.3f});
      k->AddComponent<BoxCollider>()->size = {0.3f, 0.3f, 0.2f};
      k->AddComponent<KomadiciHraneKretanje>();
      komadici.push_back(k);
    }

    GameObject* kontrola = engine.CreateObject(KontrolaPranjaZuba::kObjectName, soba);
    igra = kontrola->AddComponent<KontrolaPranjaZuba>();
    igra->kontrolaNovcica = novcanik;
    igra->HudCamera = kamera;
    igra->komadiciHrane = komadici;
    igra->strokaMaterijal = plak;

    igra->CetkicaCelaTransform = Alat("Cetkica", {99.3f, -3.0f, 9});
    igra->SisaljkaCelaTransform = Alat("Sisaljka", {102.1f, -3.0f, 9});
    // The tip hangs on the holder that Alat creates as the tool's first child, so the tools have
    // to exist before these two lines.
    igra->vrhCetkice = engine.CreateObject("VrhCetkice", igra->CetkicaCelaTransform->children().front());
    igra->vrhSisaljke = engine.CreateObject("VrhSisaljke", igra->SisaljkaCelaTransform->children().front());
    // These home places are static and outlive a single test, so each fixture sets them again to
    // match where the tools were just put. A released brush is expected to return here.
    zalepiLevoCasa::pocPozCetkice = {99.3f, -3.0f, 9};
    ZalepiDesnoCasa::pocPozCetkice = {102.1f, -3.0f, 9};

    igra->drzacPene = engine.CreateObject("DrzacPene", soba);
    igra->drzacPene->transform().setPosition({100, 0, 8.5f});
    igra->penaPasta = engine.CreateObject("PenaPasta", soba);
    igra->penaPasta->AddComponent<SpriteRenderer>();
    igra->penaPasta->transform().setLocalScale({0.3f, 0.3f, 0.3f});
    igra->penaPasta->SetActive(false);
    igra->novcicEfekat = engine.CreateObject("NovcicEfekat", soba);
    igra->novcicEfekat->SetActive(false);
  }

  GameObject* Alat(const char* ime, Vec3 gde) {
    GameObject* a = engine.CreateObject(ime, soba);
    a->transform().setPosition(gde);
    // The box gives the pointer something to hit when a test presses on the tool.
    a->AddComponent<BoxCollider>()->size = {1, 1, 1};
    engine.CreateObject(std::string(ime) + "Drzac", a);
    return a;
  }

  void Korak(double sekundi = 1.0 / 60) {
    // Rounds to the nearest frame and runs at least one: 0.1 s is 6 frames, and 0 still steps
    // once.
    for (int i = 0, n = std::max(1, int(sekundi * 60 + 0.5)); i < n; ++i) engine.Step(1.0 / 60);
  }
  // The meter is stored before the room is switched on, because the game decides between a dirty
  // and a clean visit at entry.
  void Udji(int zubi) {
    KeyStore::SetInt(KontrolaPranjaZuba::kKljucZubi, zubi);
    soba->SetActive(true);
    Korak();
  }
  void Izadji() {
    soba->SetActive(false);
    Korak();
  }
  Vec2 Ekran(Vec3 svet) const {
    Vec3 s = kamera->WorldToScreenPoint(svet);
    return {s.x, s.y};
  }
  // Hides the bits without sucking them in, so brushing can score while the food-bit reward stays
  // unpaid.
  void UkloniKomadice() {
    for (GameObject* k : komadici) k->SetActive(false);
  }
  // n contact frames of the brush tip on a zone.
  void Cetkaj(int n, const std::string& zona = "UstaKolGoreSredina") {
    // No engine frame runs between contacts; the count of calls alone drives the score and the
    // foam.
    for (int i = 0; i < n; ++i) igra->DodirCetkice(zona);
  }
  // Alpha of the first blot stands for the whole plaque: 1 is untouched, 0 is gone.
  float Tint() const { return plak->children().front()->GetComponent<SpriteRenderer>()->color.a; }
  // The default of -1 tells a key that was never written from a meter at 0.
  int Zubi() const { return KeyStore::GetInt(KontrolaPranjaZuba::kKljucZubi, -1); }
  int Zarada() const { return Konstante::brojKoina - pocetniKoini; }
  int Aktivni() const {
    int n = 0;
    for (GameObject* k : komadici) n += k->activeSelf();
    return n;
  }

  GameObject* soba = nullptr;
  GameObject* plak = nullptr;
  Camera* kamera = nullptr;
  CoinsKontroler* novcanik = nullptr;
  KontrolaPranjaZuba* igra = nullptr;
  std::vector<GameObject*> komadici;
  int pocetniKoini = 0;
};

// The border lies between 19 and 20. A dirty visit starts the brushing at 0 with all bits and the
// full tint; a clean one starts it at the full 35 with neither. Leaving after each row makes the
// next one a fresh entry.
TEST_F(KontrolaPranjaZubaTest, TheMeterAtEntryMakesADirtyOrACleanVisit) {
  struct Slucaj {
    int zubi;
    bool prljavi;
  } slucajevi[] = {{0, true}, {19, true}, {20, false}, {35, false}};
  for (const Slucaj& s : slucajevi) {
    Udji(s.zubi);
    EXPECT_EQ(igra->prljaviSuMuZubi, s.prljavi) << s.zubi;
    EXPECT_EQ(Konstante::prljaviZubi, s.prljavi) << s.zubi;
    EXPECT_EQ(igra->cistoca, s.prljavi ? 0 : 35) << s.zubi;
    EXPECT_EQ(Aktivni(), s.prljavi ? 3 : 0) << s.zubi;
    EXPECT_FLOAT_EQ(Tint(), s.prljavi ? 1.0f : 0.0f) << s.zubi;
    EXPECT_EQ(igra->DaLiJeZavrsioPranjeZuba(), !s.prljavi) << s.zubi;
    Izadji();
  }
  EXPECT_FALSE(igra->prviPutSisaljka) << "a clean visit gives up the food-bit reward for the scene";
  EXPECT_EQ(Zarada(), 0);
}

// One bit is enough to block scoring. Fifty contacts still yield ten blobs of foam, one for every
// fifth, so foam and score are separate outcomes of the same contact count.
TEST_F(KontrolaPranjaZubaTest, BrushingScoresNothingWhileAFoodBitRemains) {
  Udji(10);
  igra->komadiciHrane.front()->SetActive(true);
  for (int i = 1; i < 3; ++i) komadici[size_t(i)]->SetActive(false);
  Cetkaj(50);
  EXPECT_EQ(igra->cistoca, 0);
  EXPECT_FLOAT_EQ(Tint(), 1.0f);
  EXPECT_EQ(Zubi(), 10) << "the meter is untouched";
  EXPECT_EQ(igra->brojPena(), 10) << "the brush still makes foam";
}

// A scoring contact is every fifth one and adds 2. Seventeen of them reach 34, and the eighteenth
// would make 36 but is held at 35, which takes 90 raw contacts. The meter shows the larger of the
// brushing and its starting 5, so it stays at 5 while the brushing is at 2 and 4 and moves to 6
// with the third.
TEST_F(KontrolaPranjaZubaTest, EighteenScoringContactsCleanTheTeethFadeTheTintAndPayTenCoinsOnce) {
  Udji(5);
  UkloniKomadice();
  int pogodaka = 0;
  while (igra->cistoca < 35) {
    Cetkaj(5);
    ++pogodaka;
    // Also ends the loop if brushing ever stops scoring.
    ASSERT_LE(pogodaka, 18);
    EXPECT_NEAR(Tint(), 1.0f - float(igra->cistoca) / 35.0f, 1e-6) << "contact " << pogodaka;
    EXPECT_EQ(Zubi(), std::max(igra->cistoca, 5)) << "the meter follows the brushing, never below its start";
    if (igra->cistoca < 35) {
      EXPECT_EQ(Zarada(), 0);
    }
  }
  EXPECT_EQ(pogodaka, 18);
  EXPECT_EQ(igra->brojac, 90);
  EXPECT_EQ(Zarada(), 10);
  EXPECT_FALSE(igra->prljaviSuMuZubi);
  EXPECT_FALSE(Konstante::prljaviZubi);
  // Five more scoring contacts on finished teeth must change neither the score nor the coins.
  Cetkaj(25);
  EXPECT_EQ(igra->cistoca, 35);
  EXPECT_EQ(Zarada(), 10) << "the brushing reward is paid once a visit";
}

// A visit never leaves the teeth dirtier than they came in: a short brushing of teeth at 15
// leaves the meter at 15, and it rises only once the brushing passes it.
TEST_F(KontrolaPranjaZubaTest, AShortBrushingVisitLeavesTheTeethMeterWhereItWas) {
  Udji(15);
  UkloniKomadice();
  Cetkaj(10);  // two scoring contacts: the brushing is at 4
  EXPECT_EQ(igra->cistoca, 4);
  EXPECT_EQ(Zubi(), 15);
  Izadji();
  EXPECT_EQ(Zubi(), 15);
  // A new visit starts the brushing at 0 again, so eight scoring contacts are needed for 16, the
  // first even value above 15.
  Udji(15);
  UkloniKomadice();
  Cetkaj(40);  // eight: 16
  EXPECT_EQ(Zubi(), 16);
}

// The contact counter is shared by the zones. Five contacts on the unknown mouth collider bring it
// to 5 and make a blob, the head adds nothing, and four on a real zone bring it to 9. The next
// makes 10, which both scores 2 and adds the second blob.
TEST_F(KontrolaPranjaZubaTest, OnlyTheSixZonesScoreAndEveryFifthFrameMakesFoam) {
  Udji(5);
  UkloniKomadice();
  Cetkaj(5, "UstaKolNekiDrugi");
  EXPECT_EQ(igra->brojPena(), 1) << "another mouth collider gets a blob";
  EXPECT_EQ(igra->cistoca, 0) << "but does not score";
  Cetkaj(5, "GlavaKol");
  EXPECT_EQ(igra->brojac, 5) << "a collider outside the mouth is no contact";
  Cetkaj(4, "UstaKolDoleLevo");
  EXPECT_EQ(igra->cistoca, 0);
  Cetkaj(1, "UstaKolDoleLevo");
  EXPECT_EQ(igra->cistoca, 2);
  EXPECT_EQ(igra->brojPena(), 2);
  // The newest blob is the last child of the holder. Its scale has to lie within 0.1 to 0.2, below
  // the 0.3 of the foam object set up in the fixture.
  const float s = igra->drzacPene->children().back()->transform().localScale().x;
  EXPECT_GE(s, 0.1f);
  EXPECT_LE(s, 0.2f);
}

// The first visit earns 10 for the bits and 10 for the brushing, the second only the latter. Both
// visits use the same room object, so the spent food-bit reward has to survive switching the room
// off and on.
TEST_F(KontrolaPranjaZubaTest, TheFoodBitRewardIsPaidOncePerSceneAndTheBrushingRewardEveryVisit) {
  for (int poseta = 0; poseta < 2; ++poseta) {
    const int pre = Zarada();
    Udji(3);
    ASSERT_EQ(Aktivni(), 3);
    for (GameObject* k : komadici) {
      k->SendMessage("UsisajSe");
      // Gives each bit time to fly in before the next is sent; the longer wait after the loop lets
      // the last one finish.
      Korak(0.1);
    }
    Korak(0.5);
    EXPECT_EQ(Aktivni(), 0) << "visit " << poseta;
    EXPECT_EQ(Zarada() - pre, poseta == 0 ? 10 : 0) << "visit " << poseta;
    Cetkaj(90);
    EXPECT_EQ(Zarada() - pre, poseta == 0 ? 20 : 10) << "visit " << poseta;
    Izadji();
  }
}

// The bit leaves its parent for the flight, so re-entry has to restore three things: the active
// flag, the parent and the local position.
TEST_F(KontrolaPranjaZubaTest, ASuckedBitFliesIntoTheTipAndComesBackForTheNextDirtyVisit) {
  Udji(3);
  GameObject* k = komadici.front();
  // Parent and local position must be read before UsisajSe, which detaches the bit.
  GameObject* roditelj = k->parent();
  const Vec3 mesto = k->transform().localPosition();
  k->SendMessage("UsisajSe");
  EXPECT_EQ(k->parent(), nullptr);
  Korak(0.2);
  EXPECT_FALSE(k->activeSelf());
  Izadji();
  Udji(3);
  EXPECT_TRUE(k->activeSelf());
  EXPECT_EQ(k->parent(), roditelj);
  EXPECT_EQ(k->transform().localPosition(), mesto);
}

// Queued pointer events take effect in the following frame, so a Korak comes after each one before
// anything is checked.
TEST_F(KontrolaPranjaZubaTest, TheHeldBrushFollowsTheFingerOnlyInsideItsBoxAndScrubsTheZoneUnderIt) {
  Udji(5);
  UkloniKomadice();
  Input& in = Input::Of(engine);
  in.QueuePointerDown(Ekran(igra->CetkicaCelaTransform->transform().position()));
  Korak();
  ASSERT_TRUE(igra->UzeoCetkicu);
  const Vec3 iznad{100.5f, -1.44f, 0};  // over the upper middle zone
  in.QueuePointerMove(Ekran(iznad));
  Korak();
  Vec3 p = igra->CetkicaCelaTransform->transform().position();
  EXPECT_NEAR(p.x, 100.5f, 1e-3);
  EXPECT_NEAR(p.y, -1.44f, 1e-3);
  // While held, the brush moves from its home depth of 9 to -8, close to the camera at -10.
  EXPECT_FLOAT_EQ(p.z, -8);
  // x 103.5 is outside the allowed box; the brush keeps its last accepted place and is not clamped
  // to the edge.
  in.QueuePointerMove(Ekran({103.5f, -1.44f, 0}));
  Korak();
  EXPECT_NEAR(igra->CetkicaCelaTransform->transform().position().x, 100.5f, 1e-3) << "outside the box it stays";
  in.QueuePointerMove(Ekran(iznad));
  // One second is 60 frames without any pointer movement, so the score has to come from resting on
  // the zone.
  Korak(1.0);
  EXPECT_GT(igra->cistoca, 0) << "a brush held still on a zone scores every fifth frame";
  in.QueuePointerUp(Ekran(iznad));
  Korak();
  EXPECT_FALSE(igra->UzeoCetkicu);
  const Vec3 kuca = igra->CetkicaCelaTransform->transform().position();
  EXPECT_NEAR(Vec3::Distance(kuca, zalepiLevoCasa::pocPozCetkice), 0, 1e-4) << "the brush is back in its cup";
  EXPECT_EQ(igra->brojPena(), 0) << "the foam goes with the brush";
}

// The sound needs two things: the speed crossing the threshold from below, and a quarter of a
// second since the last start. Staying fast is no new crossing, and a crossing that comes too soon
// is ignored.
TEST_F(KontrolaPranjaZubaTest, TheScrubbingSoundStartsOnARiseAboveTheThresholdAtMostEveryQuarterSecond) {
  KontrolaZvuka* zvuk = engine.CreateObject("KontrolaZvuka")->AddComponent<KontrolaZvuka>();
  // The list has to be long enough for index 185, the sound counted below.
  zvuk->sviZvuci.resize(190);
  igra->kojiZvuk = zvuk;
  Udji(30);
  std::unique_ptr<LogCapture> log;  // from the first fast frame on
  // Reads the log through a reference, so it must not be called before the capture is created
  // further down.
  auto pokrenut = [&] { return int(log->Count("--PustiZvuk------------------------ 185")); };
  // One frame of the brush: a fast one moves it 0.4 units, a slow one not at all.
  float x = 99.5f;
  auto frejm = [&](bool brzo) {
    // Moves right by 0.4 up to 101.1 and then jumps back to 99.5. The jump is a large move too, so
    // the brush stays fast while it turns.
    if (brzo) x = x > 101 ? 99.5f : x + 0.4f;
    Korak();
    igra->VuciCetkicu(Ekran({x, -1.5f, 0}));
  };
  Korak(1.0);
  frejm(false);  // the brush lifted out of its cup, and held still for a while
  // Twenty frames are a third of a second, enough for the speed to settle below the threshold
  // before counting begins.
  for (int i = 0; i < 20; ++i) frejm(false);
  ASSERT_FALSE(igra->prekoGranice);
  log = std::make_unique<LogCapture>();
  frejm(true);
  EXPECT_EQ(pokrenut(), 1);
  EXPECT_TRUE(igra->prekoGranice);
  for (int i = 0; i < 5; ++i) frejm(true);
  EXPECT_EQ(pokrenut(), 1) << "it keeps playing while the brush is fast";
  frejm(false);
  EXPECT_FALSE(igra->prekoGranice);
  // This rise comes seven frames, about 0.12 s, after the start, so it is too early.
  frejm(true);
  EXPECT_EQ(pokrenut(), 1) << "a new rise within a quarter of a second starts nothing";
  frejm(false);
  // With the slow frame before it, this makes 21 slow frames, about 0.35 s, so the next rise may
  // start the sound again.
  for (int i = 0; i < 20; ++i) frejm(false);
  frejm(true);
  EXPECT_EQ(pokrenut(), 2);
}

// The tilt with z 0.2 and w -0.2 is the fallback. It is expected left and right of the x ranges
// (99.0 and 102.5 at y 0.1) and above and below the y bands (0.115 and 0.055 at x 100); the other
// rows each fall into a region with its own tilt.
TEST(KontrolaPranjaZubaNagib, TheBrushTiltFollowsItsPlace) {
  struct Slucaj {
    float x, y;
    Quaternion q;
  } slucajevi[] = {
      {99.0f, 0.1f, {-0.6f, -0.7f, 0.2f, -0.2f}},  {102.5f, 0.1f, {-0.6f, -0.7f, 0.2f, -0.2f}},
      {100.0f, 0.1f, {-0.6f, -0.7f, 0.4f, 0.1f}},  {101.0f, 0.1f, {-0.7f, -0.7f, 0, -0.2f}},
      {100.0f, 0.083f, {-0.4f, -0.8f, 0.4f, 0}},   {102.4f, 0.06f, {-0.7f, -0.5f, 0.3f, -0.4f}},
      {100.0f, 0.115f, {-0.6f, -0.7f, 0.2f, -0.2f}}, {100.0f, 0.055f, {-0.6f, -0.7f, 0.2f, -0.2f}},
  };
  for (const Slucaj& s : slucajevi) {
    Quaternion q = KontrolaPranjaZuba::NagibCetkice(s.x, s.y);
    // Components are compared one by one, signs included, so a negated quaternion fails even
    // though it describes the same rotation.
    EXPECT_FLOAT_EQ(q.x, s.q.x) << s.x << " " << s.y;
    EXPECT_FLOAT_EQ(q.y, s.q.y) << s.x << " " << s.y;
    EXPECT_FLOAT_EQ(q.z, s.q.z) << s.x << " " << s.y;
    EXPECT_FLOAT_EQ(q.w, s.q.w) << s.x << " " << s.y;
  }
}

}  // namespace
}  // namespace bamboo::test
