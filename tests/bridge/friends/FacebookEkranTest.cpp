// The friends drawer: opening and closing, the arrows, the tap block around a drag and the
// friend buttons that open scene 16.
#include "bridge/friends/FacebookEkran.h"

#include <gtest/gtest.h>

#include "PrijateljiTest.h"
#include "engine/anim/Animator.h"

namespace bamboo::test {
namespace {

// Takes the place of the objects the drawer sends messages to. The methods are registered under
// the names the drawer calls, and each call is written down in order, with its argument if it has
// one.
class Snimac : public Component {
  BAMBOO_COMPONENT(Snimac)
 public:
  std::vector<std::string> pozivi;
  static void RegisterMethods(auto& t) {
    t.Add("UpaliFacebookEkranPrikazModela", &Snimac::Prikaz);
    t.Add("PustiIdle", &Snimac::Idle);
  }
  void Prikaz() { pozivi.push_back("UpaliFacebookEkranPrikazModela"); }
  void Idle(std::string s) { pozivi.push_back("PustiIdle " + s); }
};

class FacebookEkranTest : public PrijateljiTest {
 protected:
  // Opens the drawer, so every test starts with it shown.
  FacebookEkranTest() {
    ekran = engine.CreateObject("FacebookEkran")->AddComponent<FacebookEkran>();
    ekran->sadrzaj = engine.CreateObject("Sadrzaj", ekran->gameObject());
    ekran->PrikaziEkran();
  }
  float Y() const { return ekran->sadrzaj->transform().localPosition().y; }

  // These two are initialised before the constructor body, so the receivers already exist when the
  // drawer opens.
  Snimac* tok = engine.CreateObject("KontrolaProtokaKrozEkrane")->AddComponent<Snimac>();
  Snimac* ljubimac = engine.CreateObject("AnimationKontroler")->AddComponent<Snimac>();
  FacebookEkran* ekran;
};

TEST_F(FacebookEkranTest, OpeningAndClosingTellTheHouse) {
  EXPECT_TRUE(Konstante::drawerActive);
  ekran->ZavrsenKlik("IspredGlavneKamereFB");
  EXPECT_FALSE(Konstante::drawerActive);
  EXPECT_FALSE(ekran->prikazan());
  // The list holds exactly one entry, so opening the drawer sent nothing to this object.
  EXPECT_EQ(ljubimac->pozivi, std::vector<std::string>{"PustiIdle fbClose"});
}

TEST_F(FacebookEkranTest, TheArrowsMoveTheStripWithoutLimits) {
  for (int i = 0; i < 3; ++i) ekran->ZavrsenKlik("StrelicaFriendsGoreDugme");
  // Each tap moves the strip by 100: three up give -300, and one down brings it back to -200.
  EXPECT_FLOAT_EQ(Y(), -300);
  ekran->ZavrsenKlik("StrelicaFriendsDoleDugme");
  EXPECT_FLOAT_EQ(Y(), -200);
}

TEST_F(FacebookEkranTest, ATapDuringADragAndForATenthOfASecondAfterDoesNothing) {
  ekran->AktivanSlajder(true);
  ekran->ZavrsenKlik("StrelicaFriendsGoreDugme");
  ekran->AktivanSlajder(false);
  Sekundi(0.05);
  ekran->ZavrsenKlik("StrelicaFriendsGoreDugme");
  // A second end of the drag starts the tenth of a second again.
  ekran->AktivanSlajder(false);
  // This is 0.12 seconds after the first end but only 0.07 after the second, so the tap is still
  // blocked. Another 0.05 makes 0.12 after the second end, and the next tap counts.
  Sekundi(0.07);
  ekran->ZavrsenKlik("StrelicaFriendsGoreDugme");
  EXPECT_FLOAT_EQ(Y(), 0);
  Sekundi(0.05);
  ekran->ZavrsenKlik("StrelicaFriendsGoreDugme");
  EXPECT_FLOAT_EQ(Y(), -100);
}

TEST_F(FacebookEkranTest, AFriendsButtonOpensThatFriendsPet) {
  FacebookSve::NapuniListu("123", "1#0#0#0#0#0#0#5", "2", "1", "5");
  struct Slucaj {
    const char* dugme;
    const char* id;
  };
  // The id is whatever follows "DugmeFacebook" in the button's name, so the bare name yields no id
  // but still opens the scene.
  for (Slucaj s : {Slucaj{"DugmeFacebook123", "123"}, {"DugmeFacebook", ""}}) {
    SCOPED_TRACE(s.dugme);
    tok->pozivi.clear();
    // Opening a friend closes the drawer, so it has to be opened again for each button.
    ekran->PrikaziEkran();
    ekran->ZavrsenKlik(s.dugme);
    EXPECT_EQ(Konstante::idPrikazanogPrijatelja, s.id);
    EXPECT_EQ(tok->pozivi, std::vector<std::string>{"UpaliFacebookEkranPrikazModela"});
    EXPECT_TRUE(FacebookSve::otvaraSePrikaz);
    EXPECT_FALSE(Konstante::drawerActive);
  }
  EXPECT_EQ(FacebookSve::likesPrijatelja, "2") << "the friend 123 was prepared";
}

}  // namespace
}  // namespace bamboo::test
