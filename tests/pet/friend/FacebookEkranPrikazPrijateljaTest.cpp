// The friend's pet screen: the 24-hour like and coin turns across clock changes, the counts,
// the coins paid, and the player's own pet.
#include "pet/friend/FacebookEkranPrikazPrijatelja.h"

#include <gtest/gtest.h>

#include <set>

#include "../../bridge/friends/PrijateljiTest.h"
#include "core/state/CoinsKontroler.h"
#include "engine/render/Text.h"

namespace bamboo::test {
namespace {

// Opens the friend's pet screen at chosen moments of a fake clock and clicks its buttons by name,
// then reads the outcome from the screen's texts, the shared score list and the wallet. Two
// friends are listed first, so "ana" is entry 0 and "bo" entry 1 of that list. Otvori must come
// before any click, because switching the screen on is what makes it take up the current friend
// and time. The used turns live in the key store, which is why tests that need fresh turns clear
// it and open the screen again.
class PrikazTest : public PrijateljiTest {
 protected:
  PrikazTest() {
    FacebookSve::NapuniListu("ana", "", "4", "1", "6");
    FacebookSve::NapuniListu("bo", "", "0", "0", "2");
    koini = engine.CreateObject("CoinsControler")->AddComponent<CoinsKontroler>();
    ekran = engine.CreateObject("Prikaz");
    // Kept off until every field below is wired, so the component is not enabled with null texts
    // and buttons.
    ekran->SetActive(false);
    auto tekst = [&](const char* ime) { return engine.CreateObject(ime, ekran)->AddComponent<TextMesh>(); };
    p = ekran->AddComponent<FacebookEkranPrikazPrijatelja>();
    p->brojLajkovaText = tekst("BrojLajkova");
    p->brojDislajkovaText = tekst("BrojDislajkova");
    p->imePrikazanog = tekst("Ime");
    p->levelPrikazanog = tekst("Level");
    p->novciciZaSakupljanje = engine.CreateObject("Novcici", ekran);
    p->dugmeLikeNekativno = engine.CreateObject("Sivo", ekran);
    p->kontrolaNovcica = koini;
  }
  // The screen opened for a friend at a moment of the device clock.
  void Otvori(const std::string& id, const char* kada) {
    // The screen may still be on from an earlier call; only going off and on again enables it
    // anew. Clock, id and model state are set in between, so that it opens with all three in
    // place.
    ekran->SetActive(false);
    engine.time().SetNow(*DateTime::ParseIso(kada));
    Konstante::idPrikazanogPrijatelja = id;
    FacebookSve::PodesiStanjeModelaZaFbId(id);
    ekran->SetActive(true);
  }

 public:
  // Asks for both signs, the flag that blocks the click and the grey button, so a screen where
  // they disagree does not count as on. It is public because a TEST_F body is a derived class,
  // where C++ rejects &PrikazTest::LajkUpaljen for a protected member.
  bool LajkUpaljen() const { return !p->ugasiKlik && !p->dugmeLikeNekativno->activeSelf(); }
  bool NovciciUpaljeni() const { return !p->ugasiNovice && p->novciciZaSakupljanje->activeSelf(); }

 protected:

  CoinsKontroler* koini;
  GameObject* ekran;
  FacebookEkranPrikazPrijatelja* p;
};

// The turn is used at 10:00. At 09:59 the next day 23 h 59 min have passed and it is still off; at
// 10:00 it is back.
TEST_F(PrikazTest, LikesAndCoinsComeBackAfter24WholeHours) {
  struct Slucaj {
    const char* dugme;
    bool (PrikazTest::*upaljen)() const;
  };
  for (Slucaj s : {Slucaj{"LikeDugme", &PrikazTest::LajkUpaljen}, {"PokupiNovciceDugme", &PrikazTest::NovciciUpaljeni},
                   {"DislikeDugme", &PrikazTest::LajkUpaljen}}) {
    SCOPED_TRACE(s.dugme);
    // Like and dislike share one turn, so the stamp left by the first row would otherwise block
    // the last one.
    KeyStore::DeleteAll();
    Otvori("ana", "2026-03-03T10:00:00");
    ASSERT_TRUE((this->*s.upaljen)());
    p->KlikNaObjekat(s.dugme);
    EXPECT_FALSE((this->*s.upaljen)()) << "off at once";
    for (auto [kada, upaljen] : {std::pair{"2026-03-03T22:00:00", false}, {"2026-03-04T09:59:00", false},
                                 {"2026-03-04T10:00:00", true}, {"2026-03-09T08:00:00", true}}) {
      Otvori("ana", kada);
      EXPECT_EQ((this->*s.upaljen)(), upaljen) << kada;
    }
  }
}

TEST_F(PrikazTest, ALikeCountsOnceAndOnlyForThatFriend) {
  Otvori("ana", "2026-03-03T10:00:00");
  EXPECT_EQ(p->brojLajkovaText->text, "4");
  EXPECT_EQ(p->imePrikazanog->text, "");
  EXPECT_EQ(p->levelPrikazanog->text, "6");
  // Only the first of the three clicks counts: likes go from 4 to 5, and dislikes stay at 1
  // because the like has used the shared turn.
  p->KlikNaObjekat("LikeDugme");
  p->KlikNaObjekat("LikeDugme");
  p->KlikNaObjekat("DislikeDugme");
  EXPECT_EQ(p->brojLajkovaText->text, "5");
  EXPECT_EQ(p->brojDislajkovaText->text, "1");
  EXPECT_EQ(Konstante::listaSkorova[0].likes, "5");
  EXPECT_EQ(FacebookSve::likesPrijatelja, "5");
  EXPECT_TRUE(FacebookEkranPrikazPrijatelja::promenioBrojLajkaPrijatelja);

  Otvori("bo", "2026-03-03T10:05:00");
  EXPECT_TRUE(LajkUpaljen()) << "liking ana does not block bo";
  p->KlikNaObjekat("DislikeDugme");
  EXPECT_EQ(Konstante::listaSkorova[1].dislikes, "1");
}

TEST_F(PrikazTest, CollectedCoinsAre5To14AndPaidIntoTheWallet) {
  std::set<int> vidjeno;
  for (int i = 0; i < 200; ++i) {
    // Without this the first round's collection would keep the coins off in the other 199, as the
    // clock is set to the same moment each time.
    KeyStore::DeleteAll();
    Otvori("ana", "2026-03-03T10:00:00");
    int pre = Konstante::brojKoina;
    p->KlikNaObjekat("PokupiNovciceDugme");
    // The second click must pay nothing; the difference taken below covers both clicks.
    p->KlikNaObjekat("PokupiNovciceDugme");
    int dobio = Konstante::brojKoina - pre;
    ASSERT_GE(dobio, 5);
    ASSERT_LE(dobio, 14);
    vidjeno.insert(dobio);
    EXPECT_FALSE(p->novciciZaSakupljanje->activeSelf());
  }
  // If the ten amounts are equally likely, the chance that 200 draws miss one of them is about 7
  // in a billion, so no seed is needed.
  EXPECT_EQ(vidjeno.size(), 10u) << "every amount from 5 to 14 comes up";
  EXPECT_TRUE(Konstante::coinsShop);
}

// "ja" is not among the listed friends: the level 11 comes from the player's own state, and both
// turns are off although no key was stored.
TEST_F(PrikazTest, TheOwnPetShowsTheOwnLevelWithLikesAndCoinsOff) {
  FacebookSve::mojFBuserID = "ja";
  Konstante::level = 11;
  Otvori("ja", "2026-03-03T10:00:00");
  EXPECT_EQ(p->levelPrikazanog->text, "11");
  EXPECT_FALSE(LajkUpaljen());
  EXPECT_FALSE(NovciciUpaljeni());
}

TEST_F(PrikazTest, AnUnsafeIdGetsNoTurnsAndWritesNoKey) {
  FacebookSve::mojFBuserID = "ja";
  Otvori("../ana", "2026-03-03T10:00:00");
  EXPECT_FALSE(LajkUpaljen());
  EXPECT_FALSE(NovciciUpaljeni());
  // Clicks are sent even though the buttons are off, to show that the handler itself refuses them
  // and not just the picture.
  p->KlikNaObjekat("LikeDugme");
  p->KlikNaObjekat("PokupiNovciceDugme");
  EXPECT_FALSE(KeyStore::HasKey("vremeZadnjeLajka../ana"));
  EXPECT_TRUE(folder.pitano.empty());
}

}  // namespace
}  // namespace bamboo::test
