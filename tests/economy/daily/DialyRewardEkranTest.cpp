// The daily-gift screen in the house scene: the strip's position by day, the card counters and the
// reveal one card a tap, the refused close during the reveal, a day without cards, no open day,
// and the day labels in three fonts.
#include <gtest/gtest.h>

#include "core/text/Jezici.h"
#include "core/text/TekstoviFajla.h"
#include "economy/daily/DnevneNagradeTest.h"
#include "economy/daily/DugmeZadatak.h"
#include "economy/daily/LokalizujDane.h"
#include "economy/daily/PodesiKartu.h"
#include "engine/anim/Animator.h"
#include "engine/render/Text.h"

namespace bamboo {
namespace {

using K = KontrolaDnevnihNagrada;

// Every test drives the screen with taps sent by object name and then steps the engine by hand, so
// nothing on the screen advances between a tap and the next Step or Sekunde.
class DialyRewardEkranTest : public test::DnevneNagradeTest {
 protected:
  // The hub opens the screen and one frame is run before anything is read from it.
  void Otvori() {
    hub->UpaliDnevneNagradeEkran();
    engine.Step(1.0 / 60);
  }
  // Rounds to whole frames: 0.1 s gives int(6.5) = 6 frames and 0.9 s gives 54, so the two waits
  // in the reveal loop add up to exactly 60.
  void Sekunde(double s) {
    for (int i = 0; i < int(s * 60 + 0.5); ++i) engine.Step(1.0 / 60);
  }
  // activeInHierarchy also needs every parent to be active, so a screen hidden through a parent
  // counts as closed.
  bool Otvoren() const { return ekran->gameObject()->activeInHierarchy(); }
  std::string Brojac() const { return ekran->brojKarata.front()->text; }
};

TEST_F(DialyRewardEkranTest, TheStripScrollsToTheDaysGroupOfFive) {
  // The strip moves 260 units left for each full group of five: day 12 is in group 12 / 5 = 2, so
  // x is -520, and day 29 in group 5 gives -1300. Day -1, with none open, rests at the first
  // group.
  const std::pair<int, float> slucajevi[] = {{-1, 0}, {0, 0}, {4, 0}, {5, -260}, {12, -520}, {29, -1300}};
  for (auto [dan, x] : slucajevi) {
    KeyStore::SetInt(K::kKojiDan, dan);
    Otvori();
    GameObject* traka = ekran->rectScroll->children().front();
    EXPECT_FLOAT_EQ(traka->transform().localPosition().x, x) << "day " << dan;
    // Only the group in view is drawn.
    const int g = dan >= 5 ? dan / 5 : 0;
    // Day 12 gives g = 2, which leaves only buttons 10 to 14 active.
    for (size_t i = 0; i < traka->children().size(); ++i)
      EXPECT_EQ(traka->children()[i]->activeSelf(), int(i) / 5 == g) << "day " << dan << " button " << i;
    // Leaves the screen so that the next pass opens it afresh with the newly stored day.
    Pozovi("UpaliPrethodnuSobu");
    engine.Step(1.0 / 60);
  }
}

TEST_F(DialyRewardEkranTest, EachTapRevealsOneCardAndTheCountersCountDown) {
  DoDana(4, false);  // 100 coins, 2 diamonds and an item
  // DoDana only writes keys, so the strip and the chest have to be set for day 4 by hand before
  // the screen opens.
  kalendar->PodesiSlajder(4, false);
  kalendar->PodesiGlavniKovcegZaDan(4);
  const int koini = Konstante::brojKoina;
  Otvori();
  // The counter leaves out the card that comes next: three cards to reveal read "2". The first tap
  // therefore keeps it at "2", and the later ones bring it to "1" and "0".
  EXPECT_EQ(Brojac(), "2");
  EXPECT_TRUE(Objekat("Karton1")->activeSelf());
  std::vector<std::string> brojaci;
  std::vector<int> lica;
  for (int tap = 0; tap < 3; ++tap) {
    ekran->KlikNa2DObjekat("ClaimDugme");
    brojaci.push_back(Brojac());
    // Six frames later the card is still too fresh for the next tap to count. If that tap did
    // count, the counter recorded in the following pass would skip a number.
    Sekunde(0.1);
    // Taps are ignored until the card has been shown a moment.
    ekran->KlikNa2DObjekat("ClaimDugme");
    Sekunde(0.9);
    GameObject* karta = ekran->TrenutnaKarta();
    ASSERT_NE(karta, nullptr);
    auto* lice = karta->GetComponent<PodesiKartu>();
    // Codes the face by its active icon: 0 for coins, 1 for a diamond, 2 when neither shows, which
    // here is the item card.
    lica.push_back(lice->novcicIco->activeSelf() ? 0 : lice->dijamantIco->activeSelf() ? 1 : 2);
    // Checked after the first card only, to show that the whole payment comes before the other two
    // cards are turned.
    if (tap == 0) {
      EXPECT_EQ(Konstante::brojKoina, koini + 100) << "the claim pays every card at once";
      // Day 5's chest is the special one, and it is open.
      ASSERT_NE(ekran->anim, nullptr);
      EXPECT_EQ(ekran->anim->gameObject()->parent()->name(), "KovcegPoseban");
      EXPECT_TRUE(ekran->anim->GetBool("OtvoriKovcegPrviPut"));
      EXPECT_EQ(lice->dobitak->text, "100");
      // Leaving is refused while a card is shown, and the hand comes back.
      ekran->rukaHolder->SetActive(false);
      ekran->KlikNa2DObjekat("CloseDugmeDnevneNagrade");
      EXPECT_TRUE(Otvoren());
      EXPECT_TRUE(log.Contains("Ne mozes da izadjes dok ne kliknes na sve karte"));
      // The hand was hidden just above, so finding it active again within 12 frames shows that the
      // refused close brought it back.
      Sekunde(0.2);
      EXPECT_TRUE(ekran->rukaHolder->activeSelf());
    }
  }
  EXPECT_EQ(brojaci, (std::vector<std::string>{"2", "1", "0"}));
  EXPECT_EQ(lica, (std::vector<int>{0, 1, 2}));
  // The last card alone does not end the reveal. It takes a fourth tap to show the come-back
  // message, put the card away and mark the day's button as collected.
  EXPECT_FALSE(ekran->ComeBackTomorow->activeSelf());
  ekran->KlikNa2DObjekat("ClaimDugme");
  EXPECT_TRUE(ekran->ComeBackTomorow->activeSelf());
  EXPECT_EQ(Brojac(), "0");
  Sekunde(0.5);
  EXPECT_EQ(ekran->TrenutnaKarta(), nullptr);
  EXPECT_EQ(kalendar->slajder->children()[4]->GetComponent<DugmeZadatak>()->Stanje(), DugmeZadatak::kPokupljen);
  EXPECT_EQ(Konstante::brojKoina, koini + 100);
  ekran->KlikNa2DObjekat("CloseDugmeDnevneNagrade");
  EXPECT_FALSE(Otvoren());
  // Opened again the same day, the cards play again without paying.
  Otvori();
  // Item cards count only until they have been shown once, so day 5 drops from three cards to two
  // and the counter starts at 2 - 1 = 1.
  EXPECT_EQ(Brojac(), "1") << "the item card has been shown";
  // The claim mark of day 4 is already stored, so this tap turns a card but leaves the coins
  // alone.
  ekran->KlikNa2DObjekat("ClaimDugme");
  EXPECT_EQ(Konstante::brojKoina, koini + 100);
}

TEST_F(DialyRewardEkranTest, ADayWithNothingToRevealIsClaimedAtTheFirstTapAndCloses) {
  // The day is left with a single item card, and the mark on the next line says it was already
  // shown, so no card remains. The list counts days from 0 and the key from 1: dani[6] goes with
  // Dan7Item.
  kalendar->spisakNagrada.dani[6].sveKarte = {{"Item", NagradeFinalno::Item, 0, 0, {{0, 0}}, {}}};
  KeyStore::SetString("Dan7Item", "sss");
  DoDana(6, false);
  Otvori();
  EXPECT_FALSE(Objekat("Karton1")->activeSelf());
  // Even without cards the close is refused until the day has been claimed.
  ekran->KlikNa2DObjekat("CloseDugmeDnevneNagrade");
  EXPECT_TRUE(Otvoren());
  ekran->KlikNa2DObjekat("ClaimDugme");
  EXPECT_TRUE(Pokupljen(6));
  EXPECT_TRUE(ekran->ComeBackTomorow->activeSelf());
  ekran->KlikNa2DObjekat("CloseDugmeDnevneNagrade");
  EXPECT_FALSE(Otvoren());
}

TEST_F(DialyRewardEkranTest, WithNoDayOpenOrTheMonthDoneTheScreenClosesAtOnce) {
  for (bool zavrsio : {false, true}) {
    SCOPED_TRACE(zavrsio ? "finished" : "no day");
    KeyStore::SetInt(K::kKojiDan, zavrsio ? 29 : -1);
    if (zavrsio) KeyStore::SetString(K::kZavrsio, "sss");
    // Clears the calls noted so far, so that the count of 1 below covers this opening and its tap
    // only.
    most->pozivi.clear();
    Otvori();
    ekran->KlikNa2DObjekat("ClaimDugme");
    EXPECT_EQ(ekran->TrenutnaKarta(), nullptr);
    // The event carries the stored day as it is, counted from 0 and with -1 when no day is open.
    EXPECT_EQ(most->Broj(zavrsio ? "LogujFlurryDogadjaj(DialyBonusDan29)" : "LogujFlurryDogadjaj(DialyBonusDan-1)"), 1);
    ekran->KlikNa2DObjekat("CloseDugmeDnevneNagrade");
    EXPECT_FALSE(Otvoren());
  }
}

// The month finished: the next day the screen opens on day 1 of a new round, and its claim pays.
TEST_F(DialyRewardEkranTest, TheDayAfterTheLastDayOneIsClaimedAndPaid) {
  DoDana(29, true);
  KeyStore::SetString(K::kZavrsio, "sss");
  // 26 hours is past the 24 that open a new day and short of the 49 that reset the calendar, so
  // the check below rolls from day 29 to day 0 and clears the claim marks.
  Posle(26);
  kalendar->PodesiDnevneNagrade();
  const int koini = Konstante::brojKoina;
  Otvori();
  ekran->KlikNa2DObjekat("ClaimDugme");
  EXPECT_NE(ekran->TrenutnaKarta(), nullptr);
  EXPECT_TRUE(Pokupljen(0));
  EXPECT_EQ(Konstante::brojKoina, koini + 50);
  // Gives the card its moment on show, since a tap made too early would be ignored and the reveal
  // would not end.
  Sekunde(1);
  ekran->KlikNa2DObjekat("ClaimDugme");
  Sekunde(1);
  // The come-back message can be tapped too, and it closes the screen just as the close button
  // does.
  ekran->KlikNa2DObjekat("ComeBackTommorow");
  EXPECT_FALSE(Otvoren());
}

TEST_F(DialyRewardEkranTest, DayLabelsShowTheirNumberInTheLanguagesFont) {
  Otvori();  // the strip finds its labels when first shown
  auto* labele = kalendar->slajder->GetComponent<LokalizujDane>();
  // An assertion rather than an expectation, because labels 7 and 10 are indexed below.
  ASSERT_EQ(labele->texts.size(), 30u);
  struct Fall {
    const char* jezik;
    FontKlasa font;
  };
  for (const Fall& f : {Fall{"Engleski", FontKlasa::Specijalni}, Fall{"Kineski", FontKlasa::Standardni},
                        Fall{"Srpski", FontKlasa::Specijalni}, Fall{"Tajlandski", FontKlasa::Tajlandski}}) {
    SCOPED_TRACE(f.jezik);
    // The language has to be stored before Lokalizuj runs, because the labels take their text and
    // font from it.
    KeyStore::SetString(kKljucJezik, f.jezik);
    labele->Lokalizuj();
    // The translated text is that of day 1, and each label swaps the digit for its own number.
    // Label 7 is day 8 and label 10 is day 11, which also covers a number of two digits.
    const std::string osnova = lokalizacija::Tekst(engine, lokalizacija::kInterfejs, LokalizujDane::kTekstDana);
    ASSERT_NE(osnova.find('1'), std::string::npos);
    std::string osmi = osnova, jedanaesti = osnova;
    osmi.replace(osmi.find('1'), 1, "8");
    jedanaesti.replace(jedanaesti.find('1'), 1, "11");
    EXPECT_EQ(labele->texts[7].textTransform->text, osmi);
    EXPECT_EQ(labele->texts[10].textTransform->text, jedanaesti);
    EXPECT_EQ(labele->texts[0].textTransform->font, FontFamilije(f.font));
  }
  // A written-out English text checks the result without building the expectation from the same
  // translation.
  KeyStore::SetString(kKljucJezik, "Engleski");
  labele->Lokalizuj();
  EXPECT_EQ(labele->texts[7].textTransform->text, "Day 8");
}

}  // namespace
}  // namespace bamboo
