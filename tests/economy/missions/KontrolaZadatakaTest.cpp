// The missions screen in the house: which missions get rows and where, the row's look, Collect
// paying only a finished mission and bringing in the next one, the badge and the active missions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/dialogs/RewardDijalogController.h"
#include "economy/missions/MisijaEkran.h"
#include "economy/missions/MisijeTest.h"
#include "economy/missions/PodesiDugmeZaMisije.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"

namespace bamboo {
namespace {

using M = MisijeGlavnaKontrola;

// Missions are prepared through stored progress and marks, then checked through the rows the
// screen builds. Row and button names end in the mission's index, not in the row's place on the
// screen.
class KontrolaZadatakaTest : public test::MisijeTest {
 protected:
  GameObject* Redovi() const { return Objekat("MisijeRedovi"); }
  // Names come in child order, which is also the order of the rows from top to bottom.
  std::vector<std::string> ImenaRedova() const {
    std::vector<std::string> out;
    for (const GameObject* c : Redovi()->children()) out.push_back(c->name());
    return out;
  }
  void Otvori() {
    hub->UpaliMisijeEkran();
    engine.Step(1.0 / 60);
  }
  // Takes a mission index and gives null when that mission has no row.
  PodesiDugmeZaMisije* Red(int i) const {
    GameObject* r = Redovi()->Find("MisijaDugme" + std::to_string(i));
    return r ? r->GetComponent<PodesiDugmeZaMisije>() : nullptr;
  }
  // Sends a real pointer press at the object's place on the screen, so the tap passes through the
  // same input path and locks as a player's. Press and release are handled in separate frames. The
  // named object must exist, as it is used without a check.
  void Tapni(const std::string& ime) {
    const Vec3 p = Objekat("InterfaceKamera")->GetComponent<Camera>()->WorldToScreenPoint(
        engine.Find(ime)->transform().position());
    Input::Of(engine).QueuePointerDown({p.x, p.y});
    engine.Step(1.0 / 60);
    Input::Of(engine).QueuePointerUp({p.x, p.y});
    engine.Step(1.0 / 60);
  }
  int Koini() const { return Konstante::brojKoina; }
};

TEST_F(KontrolaZadatakaTest, RowsForTheFirstThreeUncollectedAndCollectBringsTheNextOne) {
  Spisak({1, 1, 1, 1, 1, 1, 1});
  // With 0 and 2 collected, the first three left are 1, 3 and 4. Only mission 1 is finished, so it
  // alone turns the badge on.
  Pokupljena(0);
  Pokupljena(2);
  Zavrsi(1);
  kontrola->PodesiAktivneMisije();
  Otvori();
  ASSERT_EQ(ImenaRedova(), (std::vector<std::string>{"MisijaDugme1", "MisijaDugme3", "MisijaDugme4"}));
  // Rows are 71 units apart: -20, -20 - 71 = -91, -91 - 71 = -162.
  const float y[] = {-20, -91, -162};
  for (size_t k = 0; k < 3; ++k) {
    const Vec3 p = Redovi()->children()[k]->transform().localPosition();
    EXPECT_FLOAT_EQ(p.x, -178) << k;
    EXPECT_FLOAT_EQ(p.y, y[k]) << k;
  }
  EXPECT_EQ(Aktivne(), (std::vector<int>{1, 3, 4}));
  EXPECT_TRUE(Znacka());
  const int koini = Koini();
  // Collect runs in steps: the tap locks further clicks at once, the payment follows after half a
  // second, and the rows are rebuilt and the lock lifted within another 0.4 s.
  Tapni("CollectDugme1");
  EXPECT_TRUE(engine.Find("FullScreenEkrani/14.MisijeEkran")->GetComponent<MisijaEkran>()->blokirajKlik);
  EXPECT_EQ(Koini(), koini);  // half a second later
  Sekunde(0.5);
  EXPECT_EQ(Koini(), koini + 11);
  EXPECT_EQ(KeyStore::GetString("pokupioNagradu1"), "sss");
  Sekunde(0.4);
  // Mission 1 leaves and mission 5 fills the third place. None of the three now shown is finished,
  // so the badge goes off.
  EXPECT_EQ(ImenaRedova(), (std::vector<std::string>{"MisijaDugme3", "MisijaDugme4", "MisijaDugme5"}));
  EXPECT_EQ(Aktivne(), (std::vector<int>{3, 4, 5}));
  EXPECT_FALSE(Znacka());
  EXPECT_FALSE(engine.Find("FullScreenEkrani/14.MisijeEkran")->GetComponent<MisijaEkran>()->blokirajKlik);
}

// Payment needs both the completed mark and progress equal to the target of 4. The table breaks
// each condition alone: progress 3 with the mark, and progress 4 without it.
TEST_F(KontrolaZadatakaTest, CollectPaysOnlyAFinishedMissionByItsRewardKind) {
  struct Slucaj {
    M::tipNagradeZaMisije tip;
    int napredak;
    bool ispunjena;
    int koina, dijamanata, kesica;  // paid
  } slucajevi[] = {
      {M::Novcici, 4, true, 10, 0, 0},  {M::Dijamanti, 4, true, 0, 10, 0}, {M::Kesice, 4, true, 0, 0, 10},
      {M::Novcici, 3, true, 0, 0, 0},   {M::Novcici, 4, false, 0, 0, 0},  {M::Dijamanti, 0, false, 0, 0, 0},
  };
  for (const Slucaj& s : slucajevi) {
    // Wipes the collected mark and the sticker count left by the previous case. This lets the
    // sticker count be compared as it stands, while coins and diamonds are compared with their
    // values before the call.
    KeyStore::DeleteAll();
    Spisak({4}, s.tip);
    KeyStore::SetInt("probaMisija0", s.napredak);
    if (s.ispunjena) KeyStore::SetString("zadatak0", "ispunjen");
    const int koini = Koini(), dijamanti = Konstante::brojDijamanata;
    kontrola->PokupiNagraduZaMisiju(0);
    EXPECT_EQ(Koini() - koini, s.koina) << s.tip << " " << s.napredak;
    EXPECT_EQ(Konstante::brojDijamanata - dijamanti, s.dijamanata) << s.tip << " " << s.napredak;
    EXPECT_EQ(KeyStore::GetInt("NeotvoreniStikeri", 0), s.kesica) << s.tip << " " << s.napredak;
    // The collected mark must appear exactly when something was paid; a refused collect leaves the
    // mission open for later.
    EXPECT_EQ(M::DaLiJePokupioNagradu(0), s.koina + s.dijamanata + s.kesica > 0) << s.tip << " " << s.napredak;
    // Coins and diamonds show the reward notice with their own icon.
    auto* obavestenje = engine.FindObjectOfType<RewardDijalogController>();
    // Sticker packs are paid without a notice, so the case with kesica 10 expects none.
    EXPECT_EQ(obavestenje != nullptr, s.koina + s.dijamanata > 0) << s.tip << " " << s.napredak;
    if (obavestenje) {
      EXPECT_EQ(obavestenje->icoDiam->activeSelf(), s.dijamanata > 0) << s.tip;
      // Closes the notice, or the search in the next case would find this one.
      hub->UgasiSveDijaloge();
    }
  }
}

TEST_F(KontrolaZadatakaTest, ARowShowsTitleProgressRewardAndItsLook) {
  // Three looks from three states: mission 0 is under way at 3 of 10, mission 1 has its mark but
  // stands at 3 of 4, and mission 2 is finished.
  Spisak({10, 4, 2}, M::Kesice);
  KeyStore::SetInt("probaMisija0", 3);
  KeyStore::SetInt("probaMisija1", 3);
  KeyStore::SetString("zadatak1", "ispunjen");  // completed, but its progress is not its target
  Zavrsi(2);
  Otvori();
  PodesiDugmeZaMisije* r = Red(0);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->loaderOdnos2TXT->text, "3 / 10");
  // The bar's fill is progress over target, 3 / 10.
  EXPECT_FLOAT_EQ(r->popunjenost, 0.3f);
  EXPECT_NEAR(r->loaderBarDesno->transform().localPosition().x, -33.315f, 1e-4);
  EXPECT_FLOAT_EQ(r->loaderBarDesno->transform().localPosition().y, -3.5f);
  EXPECT_EQ(r->brojDijamanataTXT->text, "x10");
  EXPECT_FALSE(r->imeMisije2TXT->text.empty());
  EXPECT_FALSE(r->collectTXT->text.empty());
  // The reward icon follows the list's kind, here sticker packs, so the diamond stays hidden.
  EXPECT_TRUE(r->stikeriNijeIspunjena->activeSelf());
  EXPECT_FALSE(r->dijamantiNijeIspunjena->activeSelf());
  struct Izgled {
    int red;
    bool spremna;
  } izgledi[] = {{0, false}, {1, false}, {2, true}};
  // The ready and not-ready looks exclude each other, and the full bar goes with the ready one.
  // Mission 1 stays not ready in spite of its mark.
  for (const Izgled& i : izgledi) {
    EXPECT_EQ(Red(i.red)->grafikaNijeUzetaNagrada->activeSelf(), i.spremna) << i.red;
    EXPECT_EQ(Red(i.red)->grafikaUzetaNagrada->activeSelf(), !i.spremna) << i.red;
    EXPECT_EQ(Red(i.red)->progressbarFull->activeSelf(), i.spremna) << i.red;
  }
  EXPECT_EQ(Red(2)->collectDugme->name(), "CollectDugme2");
  EXPECT_TRUE(Znacka());
  // Collect sits in the ready look only: the not-ready row has none to tap.
  EXPECT_EQ(engine.Find("CollectDugme1"), nullptr);
}

// Finished missions count for the badge only until they are collected, so two that are both
// finished and collected leave nothing to show.
TEST_F(KontrolaZadatakaTest, EveryMissionCollectedLeavesTheScreenEmptyAndTheBadgeOff) {
  Spisak({1, 1});
  Zavrsi(0);
  Zavrsi(1);
  Pokupljena(0);
  Pokupljena(1);
  kontrola->PodesiMisije();
  Otvori();
  EXPECT_TRUE(ImenaRedova().empty());
  EXPECT_FALSE(Znacka());
  EXPECT_TRUE(Aktivne().empty());
}

TEST_F(KontrolaZadatakaTest, LeavingBeforeTheCollectWaitEndsPaysNothingAndRemovesTheRows) {
  Spisak({1, 1});
  Zavrsi(0);
  Otvori();
  const int koini = Koini();
  Tapni("CollectDugme0");
  hub->UpaliPrethodnuSobu();  // taps are locked: the way out is Back or a hub call
  // Runs well past the half-second wait, so a payment still pending after the screen was left
  // would show up here.
  Sekunde(1);
  EXPECT_EQ(Koini(), koini);
  EXPECT_FALSE(M::DaLiJePokupioNagradu(0));
  EXPECT_TRUE(ImenaRedova().empty());
  Otvori();
  // Leaving in the middle of a collect must not keep the screen locked. Mission 0 was never paid,
  // so it is offered again in its old place.
  EXPECT_FALSE(engine.Find("FullScreenEkrani/14.MisijeEkran")->GetComponent<MisijaEkran>()->blokirajKlik);
  EXPECT_EQ(ImenaRedova(), (std::vector<std::string>{"MisijaDugme0", "MisijaDugme1"}));
}

}  // namespace
}  // namespace bamboo
