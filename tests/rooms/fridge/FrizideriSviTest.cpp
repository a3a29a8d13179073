// The fridge in the real house scene: purchases with the exact price and one coin short, the
// video items turned into coin items, the arrows' wrap and the pages' "Stanje", a category tap
// that turns the page it credits, the locked categories, and the jumping copy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/KucaTest.h"
#include "core/state/ArrayStore.h"
#include "core/state/CoinsKontroler.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "core/text/Jezici.h"
#include "engine/anim/Animator.h"
#include "engine/input/Physics.h"
#include "engine/render/Text.h"
#include "rooms/bar/SobaBar.h"
#include "rooms/fridge/FrizideriSvi.h"
#include "rooms/fridge/PadajHrano.h"
#include "rooms/kitchen/KontrolaHraneNova.h"
#include "rooms/kitchen/KuhinjaSoba.h"

namespace bamboo {
namespace {

using Tip = KatalogHrane::TipKupovineHrane;
// Buys food, turns pages and reopens the fridge in the house scene, then compares money, stored
// stock, sounds and page states with the expected values. The fixture's Otvori shows the fridge
// and clears the log, so what is counted afterwards comes from the test's own taps. Balances and
// the first page are set before opening, and Zaliha reads the stock back from storage rather than
// from the fridge's memory. The catalogue gives the prices and energies that several tests compare
// with, and the last test checks the jump's arithmetic without a scene.
constexpr double kFrame = 1.0 / 60;

class Frizider : public test::KucaTest {
 protected:
  Frizider() {
    fridge = Objekat(FrizideriSvi::kObjectName)->GetComponent<FrizideriSvi>();
    novcanik = engine.Find("CoinsControler")->GetComponent<CoinsKontroler>();
  }
  void Otvori() {
    Pozovi("UpaliFrizider");
    engine.Step(kFrame);
    log.Clear();
  }
  void Novac(int koini, int dijamanti) {
    Konstante::brojKoina = koini;
    Konstante::brojDijamanata = dijamanti;
  }
  int Zaliha(int kategorija, int slot) const {
    // Loads the stored arrays afresh on every call, so a purchase that changed only the fridge's
    // own copy would not be seen here.
    auto a = ZalihaHrane::Ucitaj()[kategorija];
    // A slot past the end of the row gives -1, which cannot be mistaken for an empty slot's 0.
    return slot < static_cast<int>(a.size()) ? a[slot] : -1;
  }
  FrizideriSvi* fridge = nullptr;
  CoinsKontroler* novcanik = nullptr;
};

struct Kupovina {
  const char* opis;
  int stranica, slot;
  int koini, dijamanti;   // before
  int koiniPosle, dijamantiPosle;
  // The stock expected after the tap; it equals the gain because the slot starts empty.
  int zalihaPlus;
  bool dijalog10;
};

class FriziderKupovina : public Frizider, public ::testing::WithParamInterface<Kupovina> {};

TEST_P(FriziderKupovina, PriceStockAndTheShortPath) {
  const Kupovina& k = GetParam();
  const auto* h = KatalogHrane::Od(engine).Nadji(k.stranica, k.slot);
  // The slot must exist in the catalogue; without this check a wrong row in the table would look
  // like a refused purchase.
  ASSERT_TRUE(h);
  Novac(k.koini, k.dijamanti);
  fridge->PodesiPrviEkran(k.stranica);
  Otvori();
  fridge->KlikNa2DObjekat("Hrana" + std::to_string(k.slot));
  engine.Step(kFrame);
  EXPECT_EQ(Konstante::brojKoina, k.koiniPosle);
  // Both balances are compared in every case, so paying with one currency must leave the other as
  // it was.
  EXPECT_EQ(Konstante::brojDijamanata, k.dijamantiPosle);
  EXPECT_EQ(Zaliha(k.stranica, k.slot), k.zalihaPlus);
  EXPECT_EQ(Vidi("10.NotEnoughCoinsDijalog"), k.dijalog10);
  EXPECT_EQ(Konstante::shopIzFrizidera, k.dijalog10);
  // Sound 8 goes with a purchase and sound 2 with a refusal, and exactly one of them plays.
  EXPECT_EQ(zvuk.Broj("PustiZvukInterface(8)"), k.dijalog10 ? 0 : 1);
  EXPECT_EQ(zvuk.Broj("PustiZvukInterface(2)"), k.dijalog10 ? 1 : 0);
  EXPECT_EQ(Vidi("Hrana" + std::to_string(k.slot) + "(Clone)"), !k.dijalog10);
}

// Apple juice (6 coins), the hungry potion (2 diamonds).
INSTANTIATE_TEST_SUITE_P(
    Tabela, FriziderKupovina,
    ::testing::Values(Kupovina{"ExactCoins", 0, 2, 6, 3, 0, 3, 1, false},
                      Kupovina{"OneCoinShort", 0, 2, 5, 100, 5, 100, 0, true},
                      Kupovina{"ExactDiamonds", 6, 0, 7, 2, 7, 0, 1, false},
                      Kupovina{"OneDiamondShort", 6, 0, 500, 1, 500, 1, 0, true}),
    [](const auto& i) { return std::string(i.param.opis); });

TEST_F(Frizider, AVideoItemCostsTenCoinsOnceShown) {
  // Cocoa is entered as a video item.
  ASSERT_EQ(KatalogHrane::Od(engine).Nadji(0, 4)->placanje, Tip::Video);
  // Exactly the price of 10, so the purchase must bring the balance to 0.
  Novac(10, 0);
  Otvori();
  ASSERT_GT(fridge->tipHrane[0].podHrane.size(), 4u);
  // The catalogue still says Video; showing the fridge turns its own entry into a coin item with a
  // price of 10.
  EXPECT_EQ(fridge->tipHrane[0].podHrane[4].tipOtkljucavanja, Tip::Novcic);
  EXPECT_EQ(fridge->tipHrane[0].podHrane[4].cenaHrane, 10);
  EXPECT_EQ(fridge->tipHrane[0].podHrane[4].dugmePodesavanje->stanje, 0);
  fridge->KlikNa2DObjekat("Hrana4");
  EXPECT_EQ(Konstante::brojKoina, 0);
  EXPECT_EQ(Zaliha(0, 4), 1);
}

struct Strelica {
  int od;
  const char* strelica;
  int doStranice;
  // On a right turn the page entering gets 2 and the one leaving 3; on a left turn these are 1 and
  // 4. The page one step behind the leaving one gets 0: from 2 to 3, page 3 gets 2, page 2 gets 3
  // and page 1 gets 0.
  std::vector<int> stanja;  // "Stanje" of pages 0 to 6 afterwards (-1: not set by this turn)
};

class FriziderStrelice : public Frizider, public ::testing::WithParamInterface<Strelica> {};

TEST_P(FriziderStrelice, TheArrowsWrapAndSlideThePages) {
  const Strelica& s = GetParam();
  fridge->PodesiPrviEkran(s.od);
  Otvori();
  // No page state uses -1, so the pages this turn does not touch stand out in the comparison.
  fridge->stanjeStranica.assign(fridge->stanjeStranica.size(), -1);
  fridge->KlikNa2DObjekat(s.strelica);
  EXPECT_EQ(fridge->trenutniEkran, s.doStranice);
  EXPECT_EQ(fridge->AktivnaKategorija(), s.doStranice);
  EXPECT_EQ(fridge->stanjeStranica, s.stanja);
  EXPECT_EQ(zvuk.Broj("PustiZvukInterface(3)"), 1);
  // While the pages slide, the one leaving is on screen but takes no taps; then it is put away.
  GameObject* odlazi = fridge->tipHrane[s.od].ekraniSaHranama;
  EXPECT_TRUE(odlazi->activeSelf());
  // Every page has its own Hrana0, so the lookup goes through the page and not through the whole
  // scene.
  EXPECT_FALSE(odlazi->Find("Hrana0")->GetComponent<Collider>()->enabled());
  // Half a second, long enough for the slide to end and the old page to be put away.
  for (int i = 0; i < 30; ++i) engine.Step(kFrame);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(fridge->tipHrane[i].ekraniSaHranama->activeSelf(), i == s.doStranice) << i;
  EXPECT_TRUE(odlazi->Find("Hrana0")->GetComponent<Collider>()->enabled());
}

// The potions page leaves by sliding out, but the arrows never turn to it.
INSTANTIATE_TEST_SUITE_P(Tabela, FriziderStrelice,
                         ::testing::Values(Strelica{5, "StrelicaDesnoDugme", 0, {2, -1, -1, -1, 0, 3, -1}},
                                           Strelica{0, "StrelicaLevoDugme", 5, {4, 0, -1, -1, -1, 1, -1}},
                                           Strelica{2, "StrelicaDesnoDugme", 3, {-1, 0, 3, 2, -1, -1, -1}},
                                           Strelica{6, "StrelicaDesnoDugme", 0, {2, -1, -1, -1, 0, 3, 3}},
                                           Strelica{6, "StrelicaLevoDugme", 5, {4, 0, -1, -1, -1, 1, 4}}),
                         [](const auto& i) {
                           // Character 8 is the first one after "Strelica", D or L. The name needs
                           // the direction because page 6 appears twice: Od6Desno and Od6Levo.
                           return "Od" + std::to_string(i.param.od) + (i.param.strelica[8] == 'D' ? "Desno" : "Levo");
                         });

TEST_F(Frizider, APageSlidesInFromTheSideItIsTurnedFrom) {
  Otvori();
  GameObject* nova = fridge->tipHrane[1].ekraniSaHranama;
  GameObject* stara = fridge->tipHrane[0].ekraniSaHranama;
  engine.Step(kFrame);
  // The slide starts from the resting state, so the first page has to reach it before the arrow is
  // tapped.
  ASSERT_TRUE(stara->GetComponent<Animator>()->IsInState("Prikazana"));
  fridge->KlikNa2DObjekat("StrelicaDesnoDugme");
  engine.Step(kFrame);
  engine.Step(kFrame);
  // The new page comes in from the right, the old one leaves to the left.
  EXPECT_GT(nova->transform().localPosition().x, 5);
  EXPECT_LT(stara->transform().localPosition().x, 0);
  for (int i = 0; i < 30; ++i) engine.Step(kFrame);
  EXPECT_NEAR(nova->transform().localPosition().x, 0, 1e-3);
  EXPECT_EQ(nova->GetComponent<Animator>()->IsInState("Prikazana"), true);
}

TEST_F(Frizider, ShowingTheShownPageMovesNoOther) {
  Otvori();
  fridge->stanjeStranica.assign(fridge->stanjeStranica.size(), -1);
  fridge->UpaliTipHrane(fridge->trenutniEkran, true);
  // Page 0 gets 5, a value that none of the arrow turns gives, and its neighbours are left alone.
  EXPECT_EQ(fridge->stanjeStranica, (std::vector<int>{5, -1, -1, -1, -1, -1, -1}));
}

TEST_F(Frizider, ACategoryTapTurnsToThePageItCredits) {
  Novac(100, 0);
  Otvori();
  fridge->KlikNa2DObjekat("FruitsDugme");
  EXPECT_EQ(fridge->trenutniEkran, 2);
  EXPECT_TRUE(fridge->aktivnaHranaFrutis);
  EXPECT_EQ(fridge->AktivnaKategorija(), 2);
  for (int i = 0; i < 30; ++i) engine.Step(kFrame);
  EXPECT_TRUE(Vidi("StranicaFruits"));
  EXPECT_FALSE(Vidi("StranicaDrinks"));
  EXPECT_EQ(fridge->imeKategorije->text, "Fruits");
  // The banana, credited to the fruits.
  fridge->KlikNa2DObjekat("Hrana1");
  // The price comes from the catalogue, so a new price for the item does not break this test.
  EXPECT_EQ(Konstante::brojKoina, 100 - KatalogHrane::Od(engine).Nadji(2, 1)->cena);
  EXPECT_EQ(Zaliha(2, 1), 1);
  // The same slot on the first page stays empty: the purchase follows the page shown, not the one
  // the fridge opened on.
  EXPECT_EQ(Zaliha(0, 1), 0);
}

TEST_F(Frizider, TheFridgeOpensOnThePageItPrices) {
  fridge->PodesiPrviEkran(3);
  Otvori();
  EXPECT_TRUE(Vidi("StranicaMeals"));
  EXPECT_TRUE(fridge->aktivnaHranaMeals);
  EXPECT_EQ(fridge->imeKategorije->text, "Meals");
}

TEST_F(Frizider, TheKitchensFridgeButtonOpensTheFirstPage) {
  // The fridge is first left on page 3, so finding page 0 later proves that the kitchen's button
  // sets it back.
  fridge->PodesiPrviEkran(3);
  Otvori();
  Pozovi("UpaliPrethodnuSobu");
  engine.Step(kFrame);
  Objekat("1Kuhinja2d")->GetComponent<SobaBar>()->KlikNa2DObjekat("FriziderDugme");
  engine.Step(kFrame);
  EXPECT_TRUE(Vidi(FrizideriSvi::kObjectName));
  EXPECT_EQ(fridge->trenutniEkran, 0);
  EXPECT_TRUE(fridge->aktivnaHranaDrinks);
  EXPECT_TRUE(Vidi("StranicaDrinks"));
}

TEST_F(Frizider, TitlesAndNamesTakeTheFontsOfTheLanguage) {
  for (const char* jezik : {"Tajlandski", "Engleski", "Ruski"}) {
    // The language is stored before the fridge is shown, because titles and names take their fonts
    // at that moment; the fridge is hidden at the end of each round so the next one shows it anew.
    KeyStore::SetString(std::string(kKljucJezik), jezik);
    Otvori();
    const std::string font(FontFamilije(FontKlasaZaJezik(jezik)));
    EXPECT_EQ(fridge->imeKategorije->font, font) << jezik;
    TextMesh* ime = fridge->tipHrane[0].ekraniSaHranama->Find("Hrana0")->Find("Ime")->GetComponent<TextMesh>();
    EXPECT_EQ(ime->font, font) << jezik;
    EXPECT_FALSE(ime->text.empty()) << jezik;
    Pozovi("UpaliPrethodnuSobu");
    engine.Step(kFrame);
  }
}

TEST_F(Frizider, LockedCategoriesUntilTheFridgeIsShown) {
  auto nivo5 = fridge->ReturnElementsOnLevel(5);
  ASSERT_EQ(nivo5.size(), 1u);
  EXPECT_EQ(nivo5[0].level, 5);
  EXPECT_EQ(nivo5[0].typeOfElement, TypeOfDressElement::Hrana);
  // Pins the number behind the enum value, so that inserting or reordering entries before it is
  // noticed.
  EXPECT_EQ(static_cast<int>(nivo5[0].typeOfElement), 28);
  EXPECT_EQ(nivo5[0].nameOfElementIndex, 4);
  EXPECT_EQ(nivo5[0].sizeOfName, 1);
  EXPECT_TRUE(fridge->ReturnElementsOnLevel(6).empty());
  Otvori();
  // Once the fridge has been shown, no level from 1 to 10 has anything left to unlock.
  for (int n = 1; n <= 10; ++n) EXPECT_TRUE(fridge->ReturnElementsOnLevel(n).empty()) << n;
  // A category locked again refuses with sound 4 and takes nothing.
  Novac(100, 0);
  fridge->tipHrane[0].zakljucanaHrana = true;
  fridge->KlikNa2DObjekat("Hrana0");
  EXPECT_EQ(Konstante::brojKoina, 100);
  EXPECT_EQ(Zaliha(0, 0), 0);
  EXPECT_EQ(zvuk.Broj("PustiZvukInterface(4)"), 1);
  EXPECT_TRUE(log.Contains("Hrana je zakljucana, ne moze da kupi"));
}

TEST_F(Frizider, TheEnergyOfAFoodBeforeAndAfterTheFirstShow) {
  const int jabuka = KatalogHrane::Od(engine).Nadji(2, 0)->energija;
  // Zero is the answer for a food that does not exist, so the real one must differ from it for the
  // checks below to mean anything.
  ASSERT_GT(jabuka, 0);
  for (int pokazan = 0; pokazan < 2; ++pokazan) {
    if (pokazan) Otvori();
    EXPECT_EQ(fridge->VratiEnergijuTrenutneHrane(2, 0), jabuka) << pokazan;
    // Slots run from 0 to 7 and categories from 0 to 6, so 8, 7 and -1 lie just outside and must
    // give 0 instead of reading past the arrays.
    EXPECT_EQ(fridge->VratiEnergijuTrenutneHrane(2, 8), 0) << pokazan;
    EXPECT_EQ(fridge->VratiEnergijuTrenutneHrane(7, 0), 0) << pokazan;
    EXPECT_EQ(fridge->VratiEnergijuTrenutneHrane(-1, 0), 0) << pokazan;
  }
}

TEST_F(Frizider, NamesThatAreNoItemBuyNothing) {
  Novac(100, 100);
  Otvori();
  // "Hrana1x" is the subtle one: a parser that stops at the first non-digit would read 1 and sell
  // that slot.
  for (const char* ime : {"Hrana", "Hrana8", "Hrana-1", "HranaX", "Hrana1x"}) fridge->KlikNa2DObjekat(ime);
  // Calls the purchase directly, past the parsing of names, so the range has to be checked there
  // as well.
  fridge->KupioHranu(8);
  EXPECT_EQ(Konstante::brojKoina, 100);
  EXPECT_EQ(ZalihaHrane::Ucitaj()[0], std::vector<int>(8, 0));
}

TEST_F(Frizider, TheStockIsStoredAtOnceAndOnHide) {
  // Written before the fridge opens, since it loads the stock when shown; the array has one number
  // for each of the eight slots.
  ArrayStore::WriteIntArray("kolicinaNamirnicaVeggies", {0, 2, 0, 0, 0, 0, 0, 0});
  Novac(100, 0);
  Otvori();
  EXPECT_EQ(fridge->kolicinaNamirnica[5][1], 2);
  fridge->KlikNa2DObjekat("VeggiesDugme");
  fridge->KlikNa2DObjekat("Hrana1");
  // 2 from storage plus 1 bought, read back without a frame in between, so the purchase itself
  // must have saved it.
  EXPECT_EQ(Zaliha(5, 1), 3);
  // Changed only in memory and without a purchase, so storage can learn of it only when the fridge
  // is hidden.
  fridge->kolicinaNamirnica[6][2] = 4;
  Pozovi("UpaliPrethodnuSobu");
  engine.Step(kFrame);
  EXPECT_FALSE(Vidi(FrizideriSvi::kObjectName));
  EXPECT_EQ(Zaliha(6, 2), 4);
}

TEST_F(Frizider, AWatchedVideoCreditsTheChosenItem) {
  Otvori();
  fridge->KlikNa2DObjekat("SweetsDugme");
  // The slot the video was started for; the category comes from the page on show, here the sweets
  // at index 4.
  fridge->trenutnaHranaZaVideo = 3;
  engine.Find(FrizideriSvi::kObjectName)->SendMessage("OdgledaoVideoHrana");
  EXPECT_EQ(Zaliha(4, 3), 1);
  EXPECT_EQ(zvuk.Broj("PustiZvukInterface(8)"), 1);
}

TEST_F(Frizider, TheCopyJumpsAndIsGone) {
  Novac(100, 0);
  Otvori();
  fridge->KlikNa2DObjekat("Hrana5");
  GameObject* kopija = Objekat("Hrana5(Clone)");
  ASSERT_TRUE(kopija);
  // The copy must not catch taps meant for the items under it while it flies.
  EXPECT_FALSE(kopija->GetComponentInChildren<Collider>(true));
  // The copy takes its size from the item's picture, not from the item's root; world scales are
  // compared because the two have different parents.
  EXPECT_NEAR(kopija->transform().lossyScale().x, Objekat("StranicaDrinks")->Find("Hrana5")->Find("Slika")->transform().lossyScale().x, 1e-4);
  auto* skok = kopija->GetComponent<PadajHrano>();
  ASSERT_TRUE(skok);
  engine.Step(kFrame);
  EXPECT_TRUE(skok->skace);
  EXPECT_FLOAT_EQ(skok->normalizacioni_koeficijent_u_odnosu_na_policu_sa_koje_skace, 1.7f);
  EXPECT_GE(skok->EndX, 99);
  EXPECT_LE(skok->EndX, 101);
  // Gives the jump up to two seconds and stops as soon as the copy is gone.
  for (int i = 0; i < 120 && Vidi("Hrana5(Clone)"); ++i) engine.Step(kFrame);
  EXPECT_FALSE(Vidi("Hrana5(Clone)"));
}

TEST_F(Frizider, EverySoundTheFridgeAndTheKitchenPlayIsHeard) {
  // The fridge: close, short of money, arrows, locked, bought; the kitchen: a food eaten, too full.
  auto* tabela = engine.Find("KontrolaZvuka")->GetComponent<KontrolaZvuka>();
  ASSERT_TRUE(tabela);
  for (int n : {0, 2, 3, 4, 8, KontrolaHraneNova::kZvukPojeo, KuhinjaSoba::kZvukNeZeli}) {
    // The index is checked first, because the next line reads the table with it and a short table
    // would be read past its end.
    ASSERT_LT(n, static_cast<int>(tabela->sviZvuci.size()));
    EXPECT_TRUE(tabela->sviZvuci[n].clip) << n;
  }
}

// The factor depends on the slot number in the copy's name. A slot outside 0 to 7, a name without
// "(Clone)" and an empty name all fall back to 1.
TEST(PadajHrano, SpeedByShelfAndTheCurve) {
  struct {
    const char* ime;
    float k;
  } const slucajevi[] = {{"Hrana0(Clone)", 1.5f}, {"Hrana1(Clone)", 1.5f}, {"Hrana3(Clone)", 1.6f},
                         {"Hrana4(Clone)", 1.7f}, {"Hrana7(Clone)", 2.0f}, {"Hrana8(Clone)", 1},
                         {"Hrana0", 1},          {"", 1}};
  for (const auto& s : slucajevi) EXPECT_FLOAT_EQ(PadajHrano::Koeficijent(s.ime), s.k) << s.ime;
  Vec2 a{0, 1}, c{66, 6}, e{100, -6};
  EXPECT_FLOAT_EQ(PadajHrano::Tacka(a, c, e, 0).x, 0);
  EXPECT_FLOAT_EQ(PadajHrano::Tacka(a, c, e, 1).y, -6);
  // A quadratic Bezier curve weighs start, control and end by 0.25, 0.5 and 0.25 at its middle: 0
  // + 33 + 25 gives x = 58.
  EXPECT_FLOAT_EQ(PadajHrano::Tacka(a, c, e, 0.5f).x, 0.25f * 0 + 0.5f * 66 + 0.25f * 100);
}

}  // namespace
}  // namespace bamboo
