// The small pieces of the level-up screens: item names broken into two lines, the item buttons of
// the older screen and where they lead, that screen's taps, the spinning star and the flying star.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../core/CoreTest.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/Engine.h"
#include "engine/render/Text.h"
#include "pet/level/ChargeControll.h"
#include "pet/levelup/ElementsToUnlockInterface.h"
#include "pet/levelup/FixTextLevelUpItems.h"
#include "pet/levelup/LevelUpEkran.h"
#include "pet/levelup/StarRotate.h"
#include "pet/levelup/ZvezdicaLevelEfekat.h"

namespace bamboo::test {
namespace {

// Exercises the parts of the level-up screens one at a time, each on objects built by the test
// rather than in a loaded scene. Tok stands in for the screen flow and the level controller: it
// writes down each message it gets, so a test can compare both which calls a tap caused and their
// order. The text, star and amount tests do not use that list and look at the resulting text,
// transforms and flags instead, some at once and some after stepped frames.
class Tok : public Component {
  BAMBOO_COMPONENT(Tok)
 public:
  std::vector<std::string> pozivi;
  static void RegisterMethods(auto& t) {
    t.Add("UpaliDressUpSobu", &Tok::UpaliDressUpSobu);
    t.Add("UpaliDecorSobuDnevnu", &Tok::UpaliDecorSobuDnevnu);
    t.Add("UpaliDecorSobuKuhinju", &Tok::UpaliDecorSobuKuhinju);
    t.Add("UpaliDecorSobuKupatilo", &Tok::UpaliDecorSobuKupatilo);
    t.Add("UpaliDecorSobuSpavacu", &Tok::UpaliDecorSobuSpavacu);
    t.Add("UpaliBojanke", &Tok::UpaliBojanke);
    t.Add("UpaliSobuStikeri", &Tok::UpaliSobuStikeri);
    t.Add("UpaliPrethodnuSobu", &Tok::UpaliPrethodnuSobu);
    t.Add("UgasiSveDijalogeBezPustanjeAnimcije", &Tok::UgasiSveDijalogeBezPustanjeAnimcije);
    t.Add("OmoguciPovecanjeLevela", &Tok::OmoguciPovecanjeLevela);
  }
  void UpaliDressUpSobu() { pozivi.push_back("UpaliDressUpSobu"); }
  void UpaliDecorSobuDnevnu() { pozivi.push_back("UpaliDecorSobuDnevnu"); }
  void UpaliDecorSobuKuhinju() { pozivi.push_back("UpaliDecorSobuKuhinju"); }
  void UpaliDecorSobuKupatilo() { pozivi.push_back("UpaliDecorSobuKupatilo"); }
  void UpaliDecorSobuSpavacu() { pozivi.push_back("UpaliDecorSobuSpavacu"); }
  void UpaliBojanke() { pozivi.push_back("UpaliBojanke"); }
  void UpaliSobuStikeri() { pozivi.push_back("UpaliSobuStikeri"); }
  void UpaliPrethodnuSobu() { pozivi.push_back("UpaliPrethodnuSobu"); }
  void UgasiSveDijalogeBezPustanjeAnimcije() { pozivi.push_back("UgasiSveDijalogeBezPustanjeAnimcije"); }
  void OmoguciPovecanjeLevela() { pozivi.push_back("OmoguciPovecanjeLevela"); }
};

class LevelUpDeloviTest : public CoreTest {
 protected:
  void Sekundi(double s) {
    // Rounds to the nearest frame instead of cutting off, so a product that lands a hair below a
    // whole number still gets its last frame; 0.5 s is 30 steps.
    for (long i = std::lround(s * 60); i > 0; --i) engine.Step(1.0 / 60);
  }
  Tok* tok = engine.CreateObject("KontrolaProtokaKrozEkrane")->AddComponent<Tok>();
};

TEST_F(LevelUpDeloviTest, ItemNamesBreakAtTheLastSpaceOrWithAHyphen) {
  struct Slucaj {
    const char* jezik;
    std::string ime, ocekivano;
  };
  // English text breaks above 19 characters, while Spanish still fits 20 and breaks at 21. The
  // last space is replaced by the line break, so no space is left at the end of the first line.
  // Without a space, the 25 letters split into 19 plus a hyphen and the remaining 6.
  for (const Slucaj& s : {
           Slucaj{"Engleski", "Nineteen characters", "Nineteen characters"},  // exactly 19: never broken
           Slucaj{"Engleski", "A hat with twenty one", "A hat with twenty\none"},
           Slucaj{"Engleski", "Abcdefghijklmnopqrstuvwxy", "Abcdefghijklmnopqrs-\ntuvwxy"},  // 25, no space
           Slucaj{"Spanski", "Sombrero muy bonito!", "Sombrero muy bonito!"},  // 20 fits in Spanish
           Slucaj{"Spanski", "Sombrero muy bonitos!", "Sombrero muy\nbonitos!"},
       }) {
    SCOPED_TRACE(s.ime);
    KeyStore::SetString("jezik", s.jezik);
    GameObject* o = engine.CreateObject("Ime");
    // The object stays off while the text and the fixing component are added, because the fix has
    // to find the finished text and the language when it is switched on. The check follows with no
    // frame stepped.
    o->SetActive(false);
    o->AddComponent<TextMesh>()->text = s.ime;
    o->AddComponent<FixTextLevelUpItems>();
    o->SetActive(true);
    EXPECT_EQ(o->GetComponent<TextMesh>()->text, s.ocekivano);
  }
}

TEST_F(LevelUpDeloviTest, AnUnlockedItemOpensThePlaceOfTheCatalogueItCameFrom) {
  struct Slucaj {
    int vrsta;
    const char* mesto;  // "" for none
  };
  // The kinds the catalogues give their items: looks 0 to 5, the living room 10, kitchen 15,
  // bathroom 20, bedroom 23, with the other kinds of each room beside them.
  for (Slucaj s : {Slucaj{0, "UpaliDressUpSobu"}, {3, "UpaliDressUpSobu"}, {5, "UpaliDressUpSobu"},
                   {6, "UpaliDecorSobuDnevnu"}, {10, "UpaliDecorSobuDnevnu"}, {11, "UpaliDecorSobuKuhinju"},
                   {15, "UpaliDecorSobuKuhinju"}, {16, "UpaliDecorSobuKupatilo"}, {20, "UpaliDecorSobuKupatilo"},
                   {21, "UpaliDecorSobuSpavacu"}, {23, "UpaliDecorSobuSpavacu"}, {25, "UpaliDecorSobuSpavacu"},
                   {26, "UpaliBojanke"}, {27, "UpaliSobuStikeri"}, {28, ""}, {-1, ""}, {99, ""}}) {
    SCOPED_TRACE("kind " + std::to_string(s.vrsta));
    tok->pozivi.clear();
    auto* e = engine.CreateObject("Dugme")->AddComponent<ElementsToUnlockInterface>();
    e->trenutnoAktivan = s.vrsta;
    e->KliknutoNaTebe();
    // The first character decides: an empty mesto expects an empty call list, otherwise exactly
    // one call with that name.
    EXPECT_EQ(tok->pozivi, *s.mesto ? std::vector<std::string>{s.mesto} : std::vector<std::string>{});
  }
}

TEST_F(LevelUpDeloviTest, CoinAndDiamondItemsShowTheirAmountBesideTheVideoButton) {
  auto* e = engine.CreateObject("Dugme")->AddComponent<ElementsToUnlockInterface>();
  e->textt = engine.CreateObject("Ime");
  e->textt->AddComponent<TextMesh>();
  e->texttDiamondsAndCoins = engine.CreateObject("Iznos");
  e->texttDiamondsAndCoins->AddComponent<TextMesh>();
  e->dugmeWatchVideoToDoubleCoins = engine.CreateObject("Video");
  struct Slucaj {
    int vrsta;
    const char *ime, *iznos;
    bool video;
  };
  // For kinds 11 and 12 the amount moves to the second text with a plus sign and the name goes
  // blank. Kind 10 comes last on the same button, so it also shows that the old amount and the
  // video button are cleared.
  for (Slucaj s : {Slucaj{11, "", "+ 80", true}, {12, "", "+ 80", true}, {10, "80", "", false}}) {
    SCOPED_TRACE(s.vrsta);
    e->SetElement(s.vrsta, "80");
    EXPECT_EQ(e->textt->GetComponent<TextMesh>()->text, s.ime);
    EXPECT_EQ(e->texttDiamondsAndCoins->GetComponent<TextMesh>()->text, s.iznos);
    EXPECT_EQ(e->dugmeWatchVideoToDoubleCoins->activeSelf(), s.video);
    EXPECT_EQ(e->trenutnoAktivan, s.vrsta);
  }
}

TEST_F(LevelUpDeloviTest, TheOlderScreenRefusesTapsForFourSecondsThenOpensAnItemOrReturns) {
  GameObject* ekran = engine.CreateObject("LevelUpEkran");
  // Kept off until the buttons and receivers are linked; switching it on starts the time in which
  // taps are refused.
  ekran->SetActive(false);
  auto* l = ekran->AddComponent<LevelUpEkran>();
  l->kontrolaProtoka = l->levelKontroler = tok->gameObject();
  for (int i = 0; i < 3; ++i) {
    auto* e = engine.CreateObject("Unlocked" + std::to_string(i + 1))->AddComponent<ElementsToUnlockInterface>();
    e->trenutnoAktivan = 10 + 5 * i;  // living room, kitchen, bathroom
    l->dugmiciElementi.push_back(e->gameObject());
  }
  ekran->SetActive(true);
  tok->pozivi.clear();
  l->KlikNa("Unlocked3");
  EXPECT_TRUE(tok->pozivi.empty());
  Sekundi(LevelUpEkran::kBezKlika + 0.1);

  struct Slucaj {
    const char* tap;
    std::vector<std::string> pozivi;
    bool posleLevelUp;
  };
  // Every accepted tap first allows the next level-up and only then changes the screen. Unlocked3
  // is the third button, kind 10 + 5 * 2 = 20, so the bathroom opens. Unlocked7 has no button and
  // opens nothing. Other names, the empty one included, go back to the previous room and set
  // posleLevelUp.
  for (const Slucaj& s : {Slucaj{"Unlocked3", {"OmoguciPovecanjeLevela", "UpaliDecorSobuKupatilo"}, false},
                          Slucaj{"Unlocked7", {"OmoguciPovecanjeLevela"}, false},  // no such button
                          Slucaj{"Pozadina", {"OmoguciPovecanjeLevela", "UpaliPrethodnuSobu"}, true},
                          Slucaj{"", {"OmoguciPovecanjeLevela", "UpaliPrethodnuSobu"}, true}}) {
    SCOPED_TRACE(std::string("tap on '") + s.tap + "'");
    tok->pozivi.clear();
    Konstante::posleLevelUp = false;
    l->KlikNa(s.tap);
    EXPECT_EQ(tok->pozivi, s.pozivi);
    EXPECT_EQ(Konstante::posleLevelUp, s.posleLevelUp);
  }
}

TEST_F(LevelUpDeloviTest, TheStarSpinsUntilItStandsAtTenDegreesAndGrowsToItsBigScale) {
  GameObject* o = engine.CreateObject("Zvezda");
  auto* z = o->AddComponent<StarRotate>();
  engine.Step(1.0 / 60);
  EXPECT_FLOAT_EQ(o->transform().localScale().x, 1.030751f);
  // State 1 makes the star spin, and it moves itself to 2 on reaching 10 degrees. The extra half
  // second at the end shows that it then stands still.
  z->rotateState = 1;
  z->scale = true;
  Sekundi(1);
  EXPECT_EQ(z->rotateState, 2);
  EXPECT_NEAR(o->transform().localEulerAngles().z, 10, 0.05);
  EXPECT_FLOAT_EQ(o->transform().localScale().x, z->bigScale.x);
  Sekundi(0.5);
  EXPECT_NEAR(o->transform().localEulerAngles().z, 10, 0.05);
}

TEST_F(LevelUpDeloviTest, AFlyingStarFollowsAMovingTargetAndArrivesWithinHalfASecond) {
  GameObject* bar = engine.CreateObject("LevelBar");
  auto* traka = bar->AddComponent<ChargeControll>();
  traka->star = engine.CreateObject("BarZvezda");
  GameObject* cilj = engine.CreateObject("zvezdaTarget");
  cilj->transform().setPosition({3, 5, 0});
  GameObject* zvezdica = engine.CreateObject("Zvezdica", bar);
  zvezdica->transform().setPosition({-2, -4, 0});
  auto* z = zvezdica->AddComponent<ZvezdicaLevelEfekat>();
  z->c1 = {0, 8, 0};
  // The star destroys itself on arrival, so z may be read only while this token has not expired;
  // the loop checks it before each use.
  auto trag = z->LifeToken();
  engine.Step(1.0 / 60);
  cilj->transform().setPosition({1, 6, 0});  // the target moves during the flight
  // With the frame stepped above, these 29 make 30 frames, or 0.5 s. The expected point uses the
  // target's new place with the old start, and the comparison is exact because the same Bezier
  // function gets the same inputs.
  for (int i = 0; i < 29 && !trag.expired(); ++i) {
    engine.Step(1.0 / 60);
    if (!trag.expired() && z->BezierTime < 1) {
      EXPECT_EQ(zvezdica->transform().position().x,
                ZvezdicaLevelEfekat::Bezier({-2, -4, 0}, {0, 8, 0}, {1, 6, 0}, z->BezierTime).x);
    }
  }
  engine.Step(1.0 / 60);
  EXPECT_TRUE(trag.expired());  // arrived and gone within 0.5 s
  EXPECT_TRUE(traka->rotateStar);
  Sekundi(0.3);
  EXPECT_FALSE(traka->rotateStar);
}

}  // namespace
}  // namespace bamboo::test
