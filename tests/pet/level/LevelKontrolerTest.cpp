// The pet's points and level: thresholds, growth, the crossing into the big-pet house and the
// level events, with recorders in place of the screen flow, the pet, the sound table and the bridge.
#include "pet/level/LevelKontroler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include <string>
#include <vector>

#include "../../core/CoreTest.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/DateTime.h"
#include "engine/kernel/Engine.h"
#include "engine/render/Text.h"
#include "pet/level/ChargeControll.h"

namespace bamboo::test {
namespace {

// Runs the level controller in a hand-stepped engine and checks the values it leaves in KeyStore
// and Konstante and the messages it sends by name. The recorder on Tok is wired in as flow,
// animation and sound target, so those calls share one list; the one on Komunikacija receives the
// level events. A test stores a level and points, lets Napravi build a controller that loads them,
// steps time with Sekundi and compares. Where a test needs a second controller, it first destroys
// the old one and steps a frame, since both use the same object name.
class Primalac : public Component {
  BAMBOO_COMPONENT(Primalac)
 public:
  std::vector<std::string> pozivi;
  // Messages arrive under the names given here, not under the method names. Zvuk adds its number
  // to the record, so sound 198 becomes Zvuk198, and Dogadjaj stores just the event text it was
  // handed.
  static void RegisterMethods(auto& t) {
    t.Add("UpaliRasteEkran", &Primalac::RasteEkran);
    t.Add("UcitajScenuVelikiKadRaste", &Primalac::Scena19);
    t.Add("UpaliPrethodnuSobu", &Primalac::PrethodnaSoba);
    t.Add("UpaliLevelUp", &Primalac::LevelUp);
    t.Add("UpaliLevelUpMaxNivoi", &Primalac::LevelUpMax);
    t.Add("LevelUpAnimacija", &Primalac::Animacija);
    t.Add("PustiZvukInterface", &Primalac::Zvuk);
    t.Add("LogujFlurryDogadjaj", &Primalac::Dogadjaj);
  }
  void RasteEkran() { pozivi.push_back("UpaliRasteEkran"); }
  void Scena19() { pozivi.push_back("UcitajScenuVelikiKadRaste"); }
  void PrethodnaSoba() { pozivi.push_back("UpaliPrethodnuSobu"); }
  void LevelUp() { pozivi.push_back("UpaliLevelUp"); }
  void LevelUpMax() { pozivi.push_back("UpaliLevelUpMaxNivoi"); }
  void Animacija() { pozivi.push_back("LevelUpAnimacija"); }
  void Zvuk(int n) { pozivi.push_back("Zvuk" + std::to_string(n)); }
  void Dogadjaj(std::string e) { pozivi.push_back(e); }
  int Broj(const std::string& p) const { return static_cast<int>(std::count(pozivi.begin(), pozivi.end(), p)); }
};

class LevelKontrolerTest : public CoreTest {
 protected:
  // The flag is static and outlives a controller, which the big-pet test relies on. Clearing it on
  // both sides of a test keeps one test's crossing from being finished by a controller in the
  // next.
  LevelKontrolerTest() { LevelKontroler::levelUpPrelaziUVelikiModel = false; }
  ~LevelKontrolerTest() override { LevelKontroler::levelUpPrelaziUVelikiModel = false; }

  Primalac* Snimac(const char* ime) { return engine.CreateObject(ime)->AddComponent<Primalac>(); }

  // A house scene starting with the stored level and points, as the need meters load them.
  LevelKontroler* Napravi(int level, int poeni) {
    KeyStore::SetInt("TrenutniLevel", level);
    KeyStore::SetInt("TrenutniPoeni", poeni);
    auto* k = engine.CreateObject(LevelKontroler::kObjectName)->AddComponent<LevelKontroler>();
    k->kontrolaProtoka = tok->gameObject();
    k->animacije = tok->gameObject();
    k->kojiZvuk = tok->gameObject();
    k->gameObject()->SendMessage("UcitajNaAwakeIzEnergijaKontrolera");
    return k;
  }
  void Sekundi(double s) {
    // Steps whole frames and drops a fraction of one: 0.1 s is 6 steps, 4 s is 240.
    for (int i = 0; i < static_cast<int>(s * 60); ++i) engine.Step(1.0 / 60);
  }

  Primalac* tok = Snimac("Tok");
  Primalac* komunikacija = Snimac("Komunikacija");
};

TEST_F(LevelKontrolerTest, TheBarLevelsUpOnlyAboveTheThreshold) {
  struct Slucaj {
    int level, poeni, posle;
  };
  // A row is start level, points and the level expected after the wait. The comparison is strict:
  // 100 points keep level 1 and 101 give level 2. Thresholds do not simply rise with the level:
  // 950 points are too few at level 23, yet 901 are enough at level 24.
  for (Slucaj s : {Slucaj{1, 100, 1}, {1, 101, 2}, {23, 950, 23}, {24, 901, 25}, {29, 1200, 29}, {29, 1201, 30},
                   {30, 1500, 30}, {30, 1501, 31}, {45, 1501, 46}}) {
    SCOPED_TRACE("level " + std::to_string(s.level) + " with " + std::to_string(s.poeni));
    // Growth counts levels from this key. For start level 23 it becomes 25, so neither 23 nor 24
    // has the needed levels behind it, and the row tests the threshold without the growth wait.
    KeyStore::SetInt("prethodnoSmanjenaNaLevel", s.level + 2);  // no growth on the way
    LevelKontroler* k = Napravi(s.level, s.poeni);
    Sekundi(4);
    EXPECT_EQ(Konstante::level, s.posle);
    EXPECT_EQ(KeyStore::GetInt("TrenutniLevel"), s.posle);
    engine.Destroy(k->gameObject());
    engine.Step(1.0 / 60);
  }
}

TEST_F(LevelKontrolerTest, PointsSentByNameAreStoredAndLevelUpOnceTheyPassTheThreshold) {
  LevelKontroler* k = Napravi(1, 90);
  Sekundi(3);
  ASSERT_EQ(Konstante::level, 1);
  // 90 + 10 is exactly 100, not above the threshold; the one point sent next makes 101. The new
  // level starts at 0 points, and the default -1 in that check tells a stored 0 from a missing
  // key.
  k->gameObject()->SendMessage("PovecajPoene", 10);
  Sekundi(3);
  EXPECT_EQ(KeyStore::GetInt("TrenutniPoeni"), 100);
  EXPECT_EQ(Konstante::level, 1);
  k->gameObject()->SendMessage("PovecajPoene", 1);
  Sekundi(3);
  EXPECT_EQ(Konstante::level, 2);
  EXPECT_EQ(KeyStore::GetInt("TrenutniPoeni", -1), 0);
  EXPECT_EQ(tok->Broj("UpaliLevelUp"), 1);
  EXPECT_EQ(tok->Broj("Zvuk198"), 1);
}

// A level-up while the bar is hidden (the living room behind another room): the bar shown again
// starts the new level empty instead of keeping the old level's fill.
TEST_F(LevelKontrolerTest, ABarHiddenDuringALevelUpShowsTheNewLevelWhenShown) {
  KeyStore::SetInt("prethodnoSmanjenaNaLevel", 5);  // no growth on the way
  GameObject* bar = engine.CreateObject("LevelBar");
  auto* fill = bar->AddComponent<ChargeControll>();
  fill->scaleObj = engine.CreateObject("LevelPunjenje");
  LevelKontroler* k = Napravi(1, 90);
  k->chargeFill = bar;
  Sekundi(4);
  // 90 of 100 points fill nine tenths of the bar, whose full x scale is 212, so about 190.8.
  ASSERT_NEAR(fill->scaleObj->transform().localScale().x, 0.9f * 212, 3);
  bar->SetActive(false);
  k->PovecajPoene(20);
  Sekundi(4);
  ASSERT_EQ(Konstante::level, 2);
  // No frame is stepped between this and the check, so the fill has to be right as part of the
  // activation itself, not after an animation.
  bar->SetActive(true);
  EXPECT_NEAR(fill->scaleObj->transform().localScale().x, 0, 0.5);
  // Points of the new level while it is hidden show too.
  bar->SetActive(false);
  k->PovecajPoene(75);  // half of level 2's 150
  Sekundi(6);
  bar->SetActive(true);
  EXPECT_NEAR(fill->scaleObj->transform().localScale().x, 0.5f * 212, 3);
}

TEST_F(LevelKontrolerTest, AFullBarWaitsForThePetToWakeAndForTheWindowToClose) {
  KeyStore::SetInt("prethodnoSmanjenaNaLevel", 0);  // no growth on the way
  Konstante::spavaAvatar = true;
  // 200 points are past level 2's 150, yet the sleeping pet holds the level; after waking, 6
  // frames are enough. With the growth key at 0, level 3 is still one short of a growth.
  LevelKontroler* k = Napravi(2, 200);
  Sekundi(4);
  EXPECT_EQ(Konstante::level, 2);
  Konstante::spavaAvatar = false;
  Sekundi(0.1);
  EXPECT_EQ(Konstante::level, 3);
  // The next level-up waits for the level-up window to close.
  k->PovecajPoene(500);
  Sekundi(4);
  EXPECT_EQ(Konstante::level, 3);
  k->OmoguciPovecanjeLevela();
  Sekundi(0.1);
  EXPECT_EQ(Konstante::level, 4);
}

TEST_F(LevelKontrolerTest, TheGrowthRule) {
  struct Slucaj {
    int level, potion, velicina;
    bool raste;
  };
  // In the growing rows, level minus potion level is four times the size: 3 - (-1) = 4 at size 1,
  // 28 - 20 = 8 at size 2. Level 23 with potion 20 gives only 3 and stays. Size 5 does not grow
  // even at 19 - (-1) = 20.
  for (Slucaj s : {Slucaj{3, -1, 1, true}, {7, -1, 2, true}, {11, -1, 3, true}, {15, -1, 4, true}, {19, -1, 5, false},
                   {4, -1, 2, false}, {1, -1, 1, false}, {24, 20, 1, true}, {23, 20, 1, false}, {28, 20, 2, true},
                   {36, 20, 4, true}, {20, 20, 1, false}}) {
    Konstante::level = s.level;
    KeyStore::SetInt("prethodnoSmanjenaNaLevel", s.potion);
    KeyStore::SetInt("velicinaModela", s.velicina);
    LevelKontroler k;
    EXPECT_EQ(k.DaLiRaste(), s.raste) << "level " << s.level << " potion " << s.potion << " size " << s.velicina;
  }
}

TEST_F(LevelKontrolerTest, GrowingStoresTheNewSizeWithTheNewLevelAfterTheGrowthScreen) {
  // With the potion key unset, level 3 at size 1 grows. After 3 s the growth screen has been
  // called but level and size are unchanged; 5 s later they are stored as 4 and 2.
  Napravi(3, 201);
  Sekundi(3);
  EXPECT_EQ(tok->Broj("UpaliRasteEkran"), 1);
  EXPECT_EQ(Konstante::level, 3);
  EXPECT_EQ(KeyStore::GetInt("velicinaModela", 1), 1);
  Sekundi(5);
  EXPECT_EQ(KeyStore::GetInt("velicinaModela"), 2);
  EXPECT_EQ(KeyStore::GetInt("TrenutniLevel"), 4);
  EXPECT_EQ(tok->Broj("UpaliLevelUp"), 1);
  EXPECT_FALSE(Konstante::animacijaLevelUpUToku);
}

TEST_F(LevelKontrolerTest, AKillDuringTheGrowthWaitDoesNotGrowThePetTwice) {
  LevelKontroler* k = Napravi(3, 201);
  Sekundi(3);  // the growth screen is showing
  ASSERT_EQ(tok->Broj("UpaliRasteEkran"), 1);
  engine.Destroy(k->gameObject());  // the game is killed here
  engine.Step(1.0 / 60);
  // Destroying the controller leaves the static state behind, so it is reset as in a new process;
  // the restart below has only KeyStore to go by.
  Konstante::ResetToDefaults();

  Napravi(KeyStore::GetInt("TrenutniLevel", 1), KeyStore::GetInt("TrenutniPoeni", 1));
  Sekundi(10);
  EXPECT_EQ(KeyStore::GetInt("TrenutniLevel"), 4);
  EXPECT_EQ(KeyStore::GetInt("velicinaModela"), 2);
}

TEST_F(LevelKontrolerTest, GrowingIntoTheBigPetCrossesIntoTheBigHouseWhichFinishesTheLevelUp) {
  KeyStore::SetInt("velicinaModela", 3);
  // 11 - (-1) = 12 is four times size 3, so the pet grows to size 4, the step that loads a scene
  // instead of calling the growth screen.
  LevelKontroler* k = Napravi(11, 601);
  Sekundi(3);
  EXPECT_EQ(tok->Broj("UcitajScenuVelikiKadRaste"), 1);
  EXPECT_EQ(tok->Broj("UpaliRasteEkran"), 0);
  EXPECT_EQ(tok->Broj("UpaliLevelUp"), 0);
  EXPECT_TRUE(LevelKontroler::levelUpPrelaziUVelikiModel);
  // Stored together before the scene load, so a kill in scene 19 keeps one growth.
  EXPECT_EQ(KeyStore::GetInt("velicinaModela"), 4);
  EXPECT_EQ(KeyStore::GetInt("TrenutniLevel"), 12);
  EXPECT_EQ(KeyStore::GetInt("TrenutniPoeni", -1), 0);

  engine.Destroy(k->gameObject());  // scene 18 starts with its own controller
  engine.Step(1.0 / 60);
  // This controller loads level 12 with 0 points, and the static flag left by the first one makes
  // it finish the level-up. The level ends at 12, not 13, because the crossing had already counted
  // it.
  LevelKontroler* veliki = Napravi(KeyStore::GetInt("TrenutniLevel"), KeyStore::GetInt("TrenutniPoeni"));
  Sekundi(1);
  EXPECT_FALSE(LevelKontroler::levelUpPrelaziUVelikiModel);
  // The big house shows the growth screen first; no other level-up starts meanwhile.
  EXPECT_EQ(tok->Broj("UpaliRasteEkran"), 1);
  EXPECT_EQ(tok->Broj("UpaliLevelUp"), 0);
  EXPECT_FALSE(veliki->DaLiMozeLevelUp());
  Sekundi(LevelKontroler::kCekanjeRasta);
  EXPECT_EQ(Konstante::level, 12);
  EXPECT_EQ(KeyStore::GetInt("TrenutniLevel"), 12);
  EXPECT_EQ(tok->Broj("UpaliLevelUp"), 1);
  EXPECT_EQ(tok->Broj("LevelUpAnimacija"), 1);
  EXPECT_EQ(tok->Broj("Zvuk198"), 1);
}

TEST_F(LevelKontrolerTest, LevelEventsNameTheReportedLevelsWithThreeDigits) {
  EXPECT_EQ(LevelKontroler::DogadjajLevela(5), "Level_ 005_completed");
  EXPECT_EQ(LevelKontroler::DogadjajLevela(195), "Level_ 195_completed");
  // Levels 19 and 20 are reported, 21 and 200 are not. The whole list is compared at the end, so
  // an extra event fails the test just as a missing one does.
  for (int level : {19, 20, 21, 200}) {
    Konstante::level = level - 1;
    KeyStore::SetInt("prethodnoSmanjenaNaLevel", level);
    LevelKontroler* k = Napravi(level - 1, 0);
    k->PovecajLevelExterno();
    Sekundi(0.1);
    engine.Destroy(k->gameObject());
    engine.Step(1.0 / 60);
  }
  std::vector<std::string> ocekivano{"Level_ 019_completed", "Level_ 020_completed"};
  EXPECT_EQ(komunikacija->pozivi, ocekivano);
}

TEST_F(LevelKontrolerTest, ReachingLevelFiveArmsTheSpecialOfferOnce) {
  LevelKontroler* k = Napravi(4, 0);
  // The key is read without stepping a frame, so the offer is armed inside this call. Later, with
  // IkadBioSpecialOffer set to da, the same rise from 4 leaves the key absent.
  k->PovecajLevelExterno();
  EXPECT_EQ(KeyStore::GetString("UpaliSpecialOffer"), "sss");
  KeyStore::DeleteKey("UpaliSpecialOffer");
  KeyStore::SetString("IkadBioSpecialOffer", "da");
  Konstante::level = 4;
  k->PovecajLevel();
  EXPECT_FALSE(KeyStore::HasKey("UpaliSpecialOffer"));
}

}  // namespace
}  // namespace bamboo::test

namespace bamboo::test {
namespace {

TEST_F(LevelKontrolerTest, TheCakeShowsTheLevelWithOneTwoOrThreeDigits) {
  LevelKontroler* k = Napravi(1, 0);
  for (auto& m : k->cakeNumbers) m = engine.CreateObject("Cifra");
  for (GameObject* m : k->cakeNumbers) m->AddComponent<TextMesh>();
  struct Slucaj {
    int level;
    std::array<int, 3> oblici;      // the shape on for ones, tens, hundreds (-1: none, showing 0)
    std::array<bool, 3> vidljive;
    float xJedinica;
  };
  // A shape index is the digit minus 1, ones first: 42 gives 1 for its 2 and 3 for its 4, while a
  // 0 has no shape. The ones digit shifts left by 0.013 with two digits and 0.025 with three.
  // Level 1000 only hides the digits, so its row must follow 105, whose shapes and position it
  // keeps.
  for (Slucaj s : {Slucaj{7, {6, -1, -1}, {true, false, false}, 0},
                   Slucaj{10, {-1, 0, -1}, {true, true, false}, -0.013f},
                   Slucaj{42, {1, 3, -1}, {true, true, false}, -0.013f},
                   Slucaj{105, {4, -1, 0}, {true, true, true}, -0.025f},
                   Slucaj{1000, {4, -1, 0}, {false, false, false}, -0.025f}}) {
    SCOPED_TRACE("level " + std::to_string(s.level));
    k->SetCakeLevel(s.level);
    EXPECT_EQ(k->OblikTorte(), s.oblici);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(k->cakeNumbers[i]->activeSelf(), s.vidljive[i]) << i;
    EXPECT_FLOAT_EQ(k->cakeNumbers[0]->transform().localPosition().x, s.xJedinica);
  }
  k->SetCakeLevel(105);
  EXPECT_EQ(k->cakeNumbers[2]->GetComponent<TextMesh>()->text + k->cakeNumbers[1]->GetComponent<TextMesh>()->text +
                k->cakeNumbers[0]->GetComponent<TextMesh>()->text,
            "105");
}

TEST_F(LevelKontrolerTest, TheSpecialOfferIsAWeekendFlagThatAResumeWithdraws) {
  struct Slucaj {
    const char* dan;
    bool vikend;
  };
  // Friday morning and late Sunday evening count as weekend, Monday does not. The clock is set
  // before the controller is made because the flag is checked right after, with no frame between.
  for (Slucaj s : {Slucaj{"2026-06-05T10:00:00", true}, {"2026-06-07T23:00:00", true}, {"2026-06-08T10:00:00", false}}) {
    SCOPED_TRACE(s.dan);
    engine.time().SetNow(*DateTime::ParseIso(s.dan));
    LevelKontroler* k = Napravi(4, 0);
    EXPECT_EQ(Konstante::prikaziSpecial, s.vikend);
    engine.Destroy(k->gameObject());
    engine.Step(1.0 / 60);
  }

  // Reaching level 5 raises the offer; the next resume withdraws it, as nothing sets an end time.
  engine.time().SetNow(*DateTime::ParseIso("2026-06-06T10:00:00"));
  LevelKontroler* k = Napravi(4, 0);
  GameObject* dugme = engine.CreateObject("SpecialOfferDugme");
  k->specialOfferDugme = dugme;
  k->PovecajLevelExterno();
  Sekundi(0.1);
  EXPECT_EQ(KeyStore::GetString("UpaliSpecialOffer"), "sss");
  EXPECT_TRUE(Konstante::prikaziSpecial);
  engine.SetApplicationPaused(true);
  engine.SetApplicationPaused(false);
  EXPECT_FALSE(KeyStore::HasKey("UpaliSpecialOffer"));
  EXPECT_FALSE(Konstante::prikaziSpecial);
  EXPECT_FALSE(dugme->activeSelf());

  // An end time still ahead keeps it and counts down from it.
  KeyStore::SetString("UpaliSpecialOffer", "sss");
  KeyStore::SetString("IkadBioSpecialOffer", "da");
  // 3725 s is 1 h, 2 min and 5 s, hence the 1 and 2 below. With the end time still ahead
  // ProveriVreme returns true, and ProveriSpecialOffer leaves the offer key in place.
  KeyStore::SetString("VremeGasenjaSpecialOffera",
                      engine.time().Now().AddSeconds(3725).ToBinaryString());
  EXPECT_TRUE(k->ProveriVreme());
  EXPECT_EQ(k->specialOfferSati, 1);
  EXPECT_EQ(k->specialOfferMinuti, 2);
  k->ProveriSpecialOffer();
  EXPECT_TRUE(KeyStore::HasKey("UpaliSpecialOffer"));
}

}  // namespace
}  // namespace bamboo::test
