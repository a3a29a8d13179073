// The salon menu: what each state shows, the transitions that taps and the Back key make, the
// lesson's gating, the short-tap rule, the polish sparkle rule and the colour texts.
#include <gtest/gtest.h>

#include "minigames/creative/nailsalon/MainMenuManikir.h"

namespace bamboo {
namespace {

using S = StanjaManikir;

// The lesson's flag and step are static, shared by every menu object, so they are put back before
// and after each test; otherwise a lesson left on would block taps in the next one.
class MeniManikira : public testing::Test {
 protected:
  void SetUp() override {
    MainMenuManikir::tutorijalManikirAktivan = false;
    MainMenuManikir::stanjeTutorijalaManikir = 1;
  }
  void TearDown() override { SetUp(); }
  // Enters the state directly rather than by a tap, so the lesson's gating and the transitions
  // play no part in the setup.
  MainMenuManikir U(S s) {
    MainMenuManikir m;
    m.PodesiExterno(s);
    return m;
  }
};

// A finger's view number is its index plus one, leaving 0 for the whole paw: LakZumirano0 gives 1
// and LakZumirano4 gives 5.
TEST_F(MeniManikira, EachStateSetsTheViewNumbersAndSwitches) {
  struct Red {
    S s;
    int meni, prsti, ruka;
    bool odzumiraj, lakiranje, kolajderi;
    float offset;
  };
  const Red redovi[] = {
      {S::LakOdaljeno, 1, 0, 0, false, false, true, 0.43f},
      {S::LakZumirano0, 1, 1, 3, true, true, false, 0.43f},
      {S::LakZumirano4, 1, 5, 3, true, true, false, 0.43f},
      {S::StikeriOdaljeno, 2, 0, 0, false, false, true, 3.65f},
      {S::StikeriZumirano0, 2, 1, 3, true, false, true, 0.43f},
      {S::StikeriZumirano4, 2, 5, 3, true, false, true, 0.43f},
      {S::Prstenje, 3, 0, 0, false, false, false, 0.43f},
  };
  for (const Red& r : redovi) {
    SCOPED_TRACE(int(r.s));
    // A new menu for each row, so a switch that a state leaves alone shows its starting value
    // here.
    MainMenuManikir m = U(r.s);
    EXPECT_EQ(m.stanjeMenija, r.meni);
    EXPECT_EQ(m.stanjeFingers, r.prsti);
    EXPECT_EQ(m.stanjeRuka, r.ruka);
    EXPECT_EQ(m.dugmeZaOdzumiranje, r.odzumiraj);
    // The two zoom buttons are opposites in each of these states: exactly one is on.
    EXPECT_EQ(m.dugmeZaZumiranje, !r.odzumiraj);
    EXPECT_EQ(m.kontrolaLakiranja, r.lakiranje);
    EXPECT_EQ(m.kolajderiPrsti, r.kolajderi);
    EXPECT_FLOAT_EQ(m.offsetDistance, r.offset);
  }
  // The ring mode lights the ring tab and hides the polish; the sticker states leave the tabs.
  MainMenuManikir m = U(S::Prstenje);
  EXPECT_TRUE(m.prstenjeAktivno && m.prstenjeObjekat && m.lakiranjeNeaktivno);
  EXPECT_FALSE(m.lakiranjeAktivno || m.lakiranjeObjekat || m.prstenjeNeaktivno);
  m.PodesiExterno(S::StikeriZumirano2);
  EXPECT_TRUE(m.prstenjeAktivno);
  // The ring state keeps the painting as it was.
  MainMenuManikir p = U(S::LakZumirano2);
  // The table's ring row expects painting off only because its menu is new. Entered from a zoomed
  // polish state, where painting is on, the same state leaves it on.
  p.PodesiExterno(S::Prstenje);
  EXPECT_TRUE(p.kontrolaLakiranja);
}

// Finger taps zoom in from a whole-paw view but do nothing once zoomed. The zoom button works both
// ways for polish, yet for stickers it only zooms out, since StikeriOdaljeno stays as it is. The
// lower buttons and the holder buttons lead to the same modes.
TEST_F(MeniManikira, TapsMoveBetweenStates) {
  struct Red {
    S od;
    const char* ime;
    S na;
  };
  const Red redovi[] = {
      {S::LakOdaljeno, "KolajderPrst3", S::LakZumirano3},
      {S::LakOdaljeno, "DugmeDoleZoom", S::LakZumirano1},  // no finger chosen yet: finger 1
      {S::LakZumirano2, "DugmeDoleZoom", S::LakOdaljeno},
      {S::LakZumirano2, "DugmeDoleFinish", S::LakOdaljeno},
      {S::LakZumirano2, "KolajderPrst0", S::LakZumirano2},
      {S::StikeriOdaljeno, "KolajderPrst4", S::StikeriZumirano4},
      {S::StikeriZumirano1, "DugmeDoleZoom", S::StikeriOdaljeno},
      {S::StikeriOdaljeno, "DugmeDoleZoom", S::StikeriOdaljeno},
      {S::Prstenje, "DugmeDoleZoom", S::Prstenje},
      {S::LakZumirano0, "StikerHolderDugme", S::StikeriOdaljeno},
      {S::StikeriZumirano4, "StikerHolderDugme", S::StikeriOdaljeno},
      {S::StikeriZumirano3, "StikerHolderDugme", S::StikeriZumirano3},
      {S::Prstenje, "StikerHolderDugme", S::StikeriOdaljeno},
      {S::StikeriZumirano1, "DugmeDolePrstenje", S::Prstenje},
      {S::LakZumirano1, "HolderPrstenjeDugme", S::Prstenje},
      {S::Prstenje, "DugmeDoleLakovi", S::LakOdaljeno},
      {S::StikeriOdaljeno, "HolderLakoviDugme", S::LakOdaljeno},
      {S::LakZumirano3, "DugmeDoleLakovi", S::LakZumirano3},
      {S::LakZumirano3, "Nista", S::LakZumirano3},
  };
  for (const Red& r : redovi) {
    SCOPED_TRACE(testing::Message() << int(r.od) << " " << r.ime);
    MainMenuManikir m = U(r.od);
    m.KlikNa3DObjekat(r.ime);
    EXPECT_EQ(m.trenutnoStanjeManikir, r.na);
  }
}

TEST_F(MeniManikira, ButtonsOpenShelvesPhotoResetAndTheWayHome) {
  MainMenuManikir m = U(S::StikeriZumirano1);
  // Leaving the stickers this way sends them the BezMat message, unlike the Back key, which sends
  // ZavrshiSaStikerima.
  m.KlikNa3DObjekat("DugmeDoleLakovi");
  EXPECT_EQ(m.otvorenaPolica, 0);
  EXPECT_EQ(m.kojiPrst, 1);
  ASSERT_EQ(m.porukeStikerima.size(), 1u);
  EXPECT_EQ(m.porukeStikerima[0], "ZavrshiSaStikerimaBezMat");
  m.KlikNa3DObjekat("HolderPrstenjeDugme");
  EXPECT_EQ(m.otvorenaPolica, 2);
  m.KlikNa3DObjekat("StikerHolderDugme");
  EXPECT_EQ(m.otvorenaPolica, 1);

  // The tap only raises the question.
  m.KlikNa3DObjekat("DugmeReset");
  EXPECT_TRUE(m.resetPitanje);
  // The two brush fields are numbered apart: brush 2 sets tipCetkice to 2 and stanjeCetkica to 3.
  m.KlikNa3DObjekat("CetkicaColl2");
  EXPECT_EQ(m.tipCetkice, 2);
  EXPECT_EQ(m.stanjeCetkica, 3);
  // The sticker button has led back to the whole-paw view, where Finish opens posing and switches
  // the finger colliders off. In a zoomed polish state the same button only zooms out.
  m.KlikNa3DObjekat("DugmeDoleFinish");
  EXPECT_TRUE(m.poziranjeOtvoreno);
  EXPECT_FALSE(m.kolajderiPrsti);
  m.KlikNa3DObjekat("DugmeClose");
  EXPECT_TRUE(m.izlazak);
}

TEST_F(MeniManikira, APendingRingDeletionSwallowsTheNextTap) {
  MainMenuManikir m = U(S::Prstenje);
  m.KlikNa3DObjekat("PrstenDugme2");
  EXPECT_EQ(m.prstenZaBrisanje, "PrstenDugme2");
  // With no deletion pending, this tap in the ring state would move to LakOdaljeno.
  m.KlikNa3DObjekat("DugmeDoleLakovi");  // only cancels
  EXPECT_EQ(m.prstenZaBrisanje, "");
  EXPECT_FALSE(m.otvorenaPolica);
  m.KlikNa3DObjekat("PrstenDugme1");
  // False means the menu stays open; the key press is spent on the cancelling.
  EXPECT_FALSE(m.NazadTaster());  // Back cancels it too, and stays
  EXPECT_EQ(m.prstenZaBrisanje, "");
}

TEST_F(MeniManikira, TheLessonLetsOnlyItsStepThrough) {
  MainMenuManikir::tutorijalManikirAktivan = true;
  MainMenuManikir::stanjeTutorijalaManikir = 5;
  MainMenuManikir m = U(S::LakOdaljeno);
  // Outside the lesson these names have effects, such as zooming to finger 1 or asking about a
  // reset. At step 5 each is dropped without a trace, and only finger 2 goes through.
  for (const char* ime : {"KolajderPrst1", "DugmeReset", "DugmeDoleFinish", "PrstenDugme0", "DugmeDoleLakovi"})
    m.KlikNa3DObjekat(ime);
  EXPECT_EQ(m.trenutnoStanjeManikir, S::LakOdaljeno);
  EXPECT_FALSE(m.resetPitanje || m.poziranjeOtvoreno || m.otvorenaPolica);
  EXPECT_EQ(m.prstenZaBrisanje, "");
  m.KlikNa3DObjekat("CetkicaColl1");  // brushes always work
  EXPECT_EQ(m.tipCetkice, 1);
  m.KlikNa3DObjekat("KolajderPrst2");
  EXPECT_EQ(m.trenutnoStanjeManikir, S::LakZumirano2);
  EXPECT_EQ(MainMenuManikir::stanjeTutorijalaManikir, 6);

  // The sticker button takes step 7 through 8 to 9 in one tap, the ring button 11 to 13.
  MainMenuManikir::stanjeTutorijalaManikir = 7;
  m.KlikNa3DObjekat("StikerHolderDugme");
  EXPECT_EQ(MainMenuManikir::stanjeTutorijalaManikir, 9);
  MainMenuManikir::stanjeTutorijalaManikir = 11;
  m.KlikNa3DObjekat("DugmeDolePrstenje");
  EXPECT_EQ(MainMenuManikir::stanjeTutorijalaManikir, 13);

  // Close ends the lesson; Back in the whole-paw view leaves and keeps it.
  MainMenuManikir z = U(S::LakOdaljeno);
  EXPECT_TRUE(z.NazadTaster());
  EXPECT_TRUE(MainMenuManikir::tutorijalManikirAktivan);
  z.KlikNa3DObjekat("DugmeClose");
  EXPECT_FALSE(MainMenuManikir::tutorijalManikirAktivan);
}

// Back works in two stages: from a zoomed finger it returns to the whole paw and reports false,
// and from there it sets izlazak and reports true.
TEST_F(MeniManikira, BackZoomsOutBeforeItLeaves) {
  MainMenuManikir m = U(S::StikeriZumirano2);
  EXPECT_FALSE(m.NazadTaster());
  EXPECT_EQ(m.trenutnoStanjeManikir, S::StikeriOdaljeno);
  EXPECT_EQ(m.porukeStikerima.back(), "ZavrshiSaStikerima");
  EXPECT_TRUE(m.NazadTaster());
  EXPECT_TRUE(m.izlazak);
}

// A press records the interface object, the scene object and the time; the release must match
// them. Only a valid tap returns the object's name and runs the transition, so 0.14 s on finger 3
// zooms in while 0.15 s changes nothing.
TEST_F(MeniManikira, OnlyAShortPressOnTheSameSceneObjectTaps) {
  MainMenuManikir m = U(S::LakOdaljeno);
  m.Pritisak("", "KolajderPrst3", 10.0);
  EXPECT_FALSE(m.Pustanje("", "KolajderPrst3", 10.15));  // 0.15 s is already too long
  EXPECT_EQ(m.trenutnoStanjeManikir, S::LakOdaljeno);
  m.Pritisak("", "KolajderPrst3", 20.0);
  EXPECT_FALSE(m.Pustanje("", "KolajderPrst2", 20.05));  // slid onto another finger
  // The interface name given at the press decides, even though the release reports none.
  m.Pritisak("DugmeX", "KolajderPrst3", 30.0);
  EXPECT_FALSE(m.Pustanje("", "KolajderPrst3", 30.05));  // began on the interface
  m.Pritisak("", "KolajderPrst3", 40.0);
  EXPECT_EQ(m.Pustanje("", "KolajderPrst3", 40.14), "KolajderPrst3");
  EXPECT_EQ(m.trenutnoStanjeManikir, S::LakZumirano3);
}

// Below 24 parity decides, so 22 sparkles and 23 does not; from 24 on parity no longer matters, as
// 25 shows. In the bottle numbers, plain polishes here give 1 or 2 and sparkling ones 3 or 4.
TEST_F(MeniManikira, EvenPolishesUpTo23AndAllFrom24Sparkle) {
  for (auto [i, sjaj] : {std::pair{0, true}, {1, false}, {22, true}, {23, false}, {24, true}, {25, true}})
    EXPECT_EQ(MainMenuManikir::JeSjajniLak(i), sjaj) << i;
  // The holder's bottle: the shape by the index, the sparkling set for a sparkling polish.
  for (auto [i, izgled] : {std::pair{0, 3}, {1, 1}, {22, 4}, {23, 2}, {24, 3}, {-1, 2}})
    EXPECT_EQ(MainMenuManikir::IzgledLaka(i), izgled) << i;
  EXPECT_EQ(MainMenuManikir::IzgledPrstena(5), 2);
}

TEST_F(MeniManikira, ColourTextsReadAndWrite) {
  // Both prefixes are skipped and letter case is ignored. The pairs ff, 00, 80 and CC are red,
  // green, blue and alpha: 255, 0, 128 and 204, each divided by 255. Writing back gives capitals
  // without a prefix.
  const auto c = MainMenuManikir::hexToColor("#0xff0080CC");
  ASSERT_TRUE(c);
  EXPECT_FLOAT_EQ(c->r, 1.0f);
  EXPECT_FLOAT_EQ(c->g, 0.0f);
  EXPECT_FLOAT_EQ(c->b, 128 / 255.0f);
  EXPECT_FLOAT_EQ(c->a, 204 / 255.0f);
  EXPECT_EQ(MainMenuManikir::colorToHex(*c), "FF0080CC");
  EXPECT_EQ(MainMenuManikir::colorToHex(*MainMenuManikir::hexToColor("d01f6cff")), "D01F6CFF");
  // The last two texts have eight characters, so their length is right and it is the G and the
  // space that get them refused.
  for (const char* los : {"", "FFF", "FFFFFFFFF", "GG0000FF", "12 45678"}) EXPECT_FALSE(MainMenuManikir::hexToColor(los)) << los;
}

}  // namespace
}  // namespace bamboo
