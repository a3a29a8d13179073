// The potions drawer with its wallet and its pictures, the way the living room holds them: what each
// potion costs, that the diamonds go only when a potion lands, and what the drawer's flags say.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../core/CoreTest.h"
#include "core/state/CoinsKontroler.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/input/Input.h"
#include "engine/kernel/Engine.h"
#include "engine/render/Text.h"  // the wallet's bound counters
#include "pet/potions/PadajPotion.h"
#include "pet/potions/PotionsDijalog.h"

namespace bamboo::test {
namespace {

// The pet's animation controller as the drawer reaches it: by method name.
class Ljubimac : public Component {
  BAMBOO_COMPONENT(Ljubimac)
 public:
  std::vector<std::string> pozivi;
  static void RegisterMethods(auto& t) {
    t.Add("PustiIdle", &Ljubimac::PustiIdle);
    t.Add("PromenioDekorSobe", &Ljubimac::PromenioDekorSobe);
    t.Add("PopioPotionBubble", &Ljubimac::PopioPotionBubble);
  }
  void PustiIdle(std::string zasto) { pozivi.push_back("PustiIdle " + zasto); }
  void PromenioDekorSobe() { pozivi.push_back("PromenioDekorSobe"); }
  void PopioPotionBubble() { pozivi.push_back("PopioPotionBubble"); }
};

// The bridge, as far as the Back key under an advert needs it.
class Most : public Component {
  BAMBOO_COMPONENT(Most)
 public:
  int puta = 0;
  static void RegisterMethods(auto& t) { t.Add("SkloniChartboost", &Most::SkloniChartboost); }
  void SkloniChartboost() { ++puta; }
};

constexpr const char* kSlike[] = {"icoBubblePotion", "icoTruthPotion", "icoBabyPotion", "icoAdultPotion",
                                  "icoHungryPotion"};

class PotionsFioka : public CoreTest {
 protected:
  void Napravi(int dijamanti) {
    KeyStore::SetInt("brojDijamanata", dijamanti);
    coins = engine.CreateObject(CoinsKontroler::kObjectName)->AddComponent<CoinsKontroler>();
    soba = engine.CreateObject("0DnevnaSoba2d");
    GameObject* o = engine.CreateObject(PotionsDijalog::kObjectName);
    o->SetActive(false);
    fioka = o->AddComponent<PotionsDijalog>();
    fioka->coinsKontroler = coins;
    ljubimac = engine.CreateObject("AnimationKontroler")->AddComponent<Ljubimac>();
    fioka->animacije = ljubimac->gameObject();
    for (int i = 0; i < 6; ++i) {
      fioka->efekti.push_back(engine.CreateObject("Efekat" + std::to_string(i), o));
      fioka->efekti.back()->SetActive(false);
    }
    fioka->soba = soba;
    fioka->putanja = engine.CreateObject("PotionsPutanja", o);
    fioka->putanja->transform().setLocalScale({1 / 60.0f, 1 / 60.0f, 1});
    for (int i = 0; i < 5; ++i) {
      GameObject* s = engine.CreateObject(kSlike[i], o);
      s->transform().setLocalPosition({-2.6f + 1.3f * i, 5.4f, 0});
      fioka->potioniSlicice.push_back(s);
    }
    o->SetActive(true);
    Korak();
  }
  void Korak(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Step(1.0 / 60);
  }
  // Opens the drawer and taps a potion's button, a frame later, as a child would.
  void Kupi(int potion) {
    fioka->PrikaziEkran();
    Korak();
    fioka->KlikNa2DObjekat(std::string(PotionsDijalog::kPotioni[potion].dugme));
  }
  GameObject* Klon(int potion) const { return engine.Find(PotionsDijalog::kPotioni[potion].klon); }
  // Until no potion falls any more (at most two seconds).
  void Sacekaj() {
    for (int i = 0; i < 120 && fioka->padajuci() > 0; ++i) Korak();
  }

  CoinsKontroler* coins = nullptr;
  Ljubimac* ljubimac = nullptr;
  GameObject* soba = nullptr;
  PotionsDijalog* fioka = nullptr;
};

TEST_F(PotionsFioka, EachPotionCostsItsPriceInDiamondsTakenWhenItLands) {
  struct Slucaj {
    int potion;
    int dijamanti;
    bool pada;
    int posle;  // diamonds once it has landed
  } slucajevi[] = {
      {0, 4, true, 0},   {0, 3, false, 3},     // bubbly: 4
      {1, 6, true, 0},   {1, 5, false, 5},     // truth: 6
      {2, 250, true, 0}, {2, 249, false, 249}, // baby: 250
      {3, 250, true, 0}, {3, 100, false, 100}, // adult: 250
      {4, 2, true, 0},   {4, 1, false, 1},     // hungry: 2
      {4, 10, true, 8},
  };
  for (const Slucaj& k : slucajevi) {
    SCOPED_TRACE(testing::Message() << "potion " << k.potion << " with " << k.dijamanti << " diamonds");
    engine.DestroySceneObjects();
    Konstante::ResetToDefaults();
    Napravi(k.dijamanti);
    Kupi(k.potion);
    EXPECT_FALSE(PotionsDijalog::prikazanEkran) << "a potion button closes the drawer";
    EXPECT_EQ(Klon(k.potion) != nullptr, k.pada);
    EXPECT_EQ(Konstante::brojDijamanata, k.dijamanti) << "nothing is taken before the potion lands";
    Sacekaj();
    EXPECT_EQ(Klon(k.potion), nullptr);
    EXPECT_EQ(Konstante::brojDijamanata, k.posle);
    EXPECT_EQ(KeyStore::GetInt("brojDijamanata"), k.posle);
  }
}

TEST_F(PotionsFioka, APotionStillFallingWhenTheRoomIsLeftCostsNothing) {
  Napravi(6);
  Kupi(1);
  ASSERT_NE(Klon(1), nullptr);
  Korak(10);
  soba->SetActive(false);  // the child went to the kitchen
  Korak(120);
  EXPECT_EQ(Klon(1), nullptr);
  EXPECT_EQ(fioka->padajuci(), 0);
  EXPECT_EQ(Konstante::brojDijamanata, 6);
  EXPECT_FALSE(fioka->IsRoutineRunning("StvarnoPaoPotion")) << "a dropped potion has no effect";
}

TEST_F(PotionsFioka, TwoPotionsBoughtWithDiamondsForOneActOnce) {
  Napravi(5);
  Kupi(4);
  Kupi(4);  // still 5 diamonds at the second tap: both fall
  ASSERT_EQ(fioka->padajuci(), 2);
  Sacekaj();
  EXPECT_EQ(Konstante::brojDijamanata, 1) << "the second landing found too few diamonds";
}

TEST_F(PotionsFioka, TheCloneFallsFromWhereItsPictureIsOnScreen) {
  Napravi(10);
  Kupi(0);
  GameObject* k = Klon(0);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->parent(), fioka->putanja);
  Vec3 p = k->transform().position();
  EXPECT_NEAR(p.x, -2.6f, 1e-4f);
  EXPECT_NEAR(p.y, 5.4f, 1e-4f);
  // In the fall frame that is the interface pixels from the screen's centre.
  EXPECT_NEAR(k->transform().localPosition().x, -156, 1e-2f);
  EXPECT_NEAR(k->transform().localPosition().y, 324, 1e-2f);
  EXPECT_NEAR(k->transform().lossyScale().x, 1, 1e-4f) << "the clone keeps its picture's size";
  EXPECT_NE(k->GetComponent<PadajPotion>(), nullptr);
}

TEST_F(PotionsFioka, ALandingShowsItsEffectsAndAsksThePetForItsReactions) {
  Napravi(4);
  Kupi(0);
  EXPECT_EQ(ljubimac->pozivi, std::vector<std::string>{"PustiIdle potions"}) << "opening restarts the idle";
  Sacekaj();
  EXPECT_TRUE(fioka->efekti[0]->activeSelf()) << "the common landing effect";
  EXPECT_TRUE(fioka->efekti[1]->activeSelf()) << "the bubbly potion's effect";
  for (int i = 2; i < 6; ++i) EXPECT_FALSE(fioka->efekti[i]->activeSelf()) << i;
  EXPECT_EQ(ljubimac->pozivi.back(), "PromenioDekorSobe");
  Korak(100);  // 1.67 s
  EXPECT_EQ(ljubimac->pozivi.back(), "PromenioDekorSobe");
  Korak(10);
  EXPECT_EQ(ljubimac->pozivi.back(), "PopioPotionBubble") << "1.8 s after the landing the potion acts";
}

TEST_F(PotionsFioka, BackClosesTheOpenDrawerOrPutsTheAdvertAway) {
  Napravi(0);
  Most* most = engine.CreateObject("Komunikacija")->AddComponent<Most>();
  auto back = [&] {
    Input::Of(engine).QueueKeyDown(std::string(Input::kBackKey));
    Korak();
    Input::Of(engine).QueueKeyUp(std::string(Input::kBackKey));
    Korak();
  };
  back();
  EXPECT_EQ(most->puta, 0) << "a closed drawer leaves Back to the room";
  fioka->PrikaziEkran();
  Korak();
  Konstante::Chartboost = true;
  back();
  EXPECT_EQ(most->puta, 1);
  EXPECT_TRUE(PotionsDijalog::prikazanEkran);
  Konstante::Chartboost = false;
  back();
  EXPECT_FALSE(PotionsDijalog::prikazanEkran);
}

TEST_F(PotionsFioka, OpenAndCloseSetTheFlagsTheHouseReads) {
  Napravi(0);
  fioka->PrikaziEkran();
  EXPECT_TRUE(PotionsDijalog::prikazanEkran);
  EXPECT_TRUE(Konstante::drawerActive);
  Korak();
  fioka->KlikNa2DObjekat("nekoDrugoDugme");
  EXPECT_TRUE(PotionsDijalog::prikazanEkran) << "any other name does nothing";
  fioka->KlikNa2DObjekat("boxIza");
  EXPECT_FALSE(PotionsDijalog::prikazanEkran);
  EXPECT_TRUE(Konstante::drawerActive) << "the drawer stays active a tenth of a second";
  Korak(8);
  EXPECT_FALSE(Konstante::drawerActive);
  // Reopened within that tenth, the drawer is not switched off under the child's finger.
  fioka->PrikaziEkran();
  fioka->ZatvoriEkran();
  Korak(2);
  fioka->PrikaziEkran();
  Korak(10);
  EXPECT_TRUE(Konstante::drawerActive);
  // A drawer that goes with its scene leaves the global flags clear.
  engine.DestroyImmediate(fioka->gameObject());
  EXPECT_FALSE(PotionsDijalog::prikazanEkran);
  EXPECT_FALSE(Konstante::drawerActive);
}

}  // namespace
}  // namespace bamboo::test
