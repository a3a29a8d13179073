// The kitchen's and the bathroom's styles in the real house: every style has its looks, its things
// and a name in every language; the screens preview, apply and take back, say with the select
// button what a tap does, buy with coins, with the exchange or with diamonds, and report the
// change of the room's look; a press is acted on only when it is released where it went down; the
// kitchen's tablecloth takes the colour of its wheel and of its colour button.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/KucaTest.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "core/text/Jezici.h"
#include "core/text/TekstoviFajla.h"
#include "customisation/catalogue/DecorKuhinja.h"
#include "customisation/catalogue/DecorKupatilo.h"
#include "customisation/decor/DecorInterfejs.h"
#include "customisation/decor/IzgledMaterijala.h"
#include "customisation/decor/IzgledPovrsine.h"
#include "customisation/decor/ViewElement.h"
#include "customisation/pickers/SliderClickerRotational.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"

namespace bamboo {
namespace {

constexpr double kFrame = 1.0 / 60;

struct Soba {
  const char* katalog;  // the catalogue's object
  const char* ekran;    // the decoration screen
  const char* soba3D;
  const char* zid;      // the wall surface and its look folder
  const char* drugi;    // the second surface (tablecloth, floor tiles) and its folder
  const char* drugiFolder;
  int kojaSoba;         // the room the screen goes back to
  int misija;
  const char* kljucPrimenjenog;
  const char* prviKupljivi;  // English name of style 1
};

const Soba kKuhinja{"DecorKuhinja", "5DecorKuhinja2d", "1Kuhinja3d", "1Kuhinja3dZid", "Stolnjak",
                    "MenjanjeSoba/PaterniStoljnaci/", 1, 68, "kuhinjaActive0", "Lemon Picnic"};
const Soba kKupatilo{"DecorKupatilo", "6DecorKupatilo2d", "2Kupatilo3d", "2Kupatilo3dZid", "2Kupatilo3dPod",
                     "MenjanjeSoba/PlociceKupatilo/", 2, 79, "bathActive0", "Duck Pond"};

class DecorKuhinjaKupatiloTest : public test::KucaTest {
 protected:
  DecorKatalog* Katalog(const Soba& s) { return Objekat(s.katalog)->GetComponent<DecorKatalog>(); }
  ViewElement* Pogled(const Soba& s) { return Objekat(s.katalog)->GetComponent<ViewElement>(); }
  DecorInterfejs* Ekran(const Soba& s) { return Objekat(s.ekran)->GetComponent<DecorInterfejs>(); }
  Element& Stil(const Soba& s, int i) { return Katalog(s)->catArray[0].elements[size_t(i)]; }
  // An object of the screen by its name, not the one of another room's screen.
  GameObject* Na(const Soba& s, const std::string& ime) {
    GameObject* o = Objekat(s.ekran)->Find(ime);
    if (!o)
      for (GameObject* c : engine.FindAllNamed(ime))
        if (c->IsChildOf(Objekat(s.ekran))) o = c;
    return o;
  }
  Vec2 Tacka(GameObject* o) {
    const Vec3 p = Objekat("InterfaceKamera")->GetComponent<Camera>()->WorldToScreenPoint(o->transform().position());
    return {p.x, p.y};
  }
  void Tapni(const Soba& s, const std::string& ime) {
    GameObject* o = Na(s, ime);
    ASSERT_NE(o, nullptr) << ime;
    Pritisni(Tacka(o));
    Pusti(Tacka(o));
  }
  void Otvori(const Soba& s) {
    if (s.kojaSoba == 1)
      hub->UpaliDecorSobuKuhinju();
    else
      hub->UpaliDecorSobuKupatilo();
    engine.Step(kFrame);
    engine.Step(kFrame);
  }
  std::string Izgled(const std::string& povrsina) {
    return Objekat(povrsina + IzgledMaterijala::kUzorak)->GetComponent<IzgledPovrsine>()->izgled;
  }
  std::string Tekst(GameObject* o) { return o ? o->GetComponent<TextMesh>()->text : "(none)"; }
  bool Upaljeno(const std::string& putanja) { return Objekat(putanja) && Objekat(putanja)->activeInHierarchy(); }
  Color Stolnjak() { return Objekat("StolnjakVrh")->GetComponent<SpriteRenderer>()->color; }
};

TEST_F(DecorKuhinjaKupatiloTest, EveryStyleHasItsLooksItsThingsAndANameInEveryLanguage) {
  for (const Soba* s : {&kKuhinja, &kKupatilo}) {
    SCOPED_TRACE(s->katalog);
    DecorKatalog* k = Katalog(*s);
    ViewElement* v = Pogled(*s);
    ASSERT_EQ(k->catArray.size(), 1u);
    ASSERT_EQ(k->BrojElemenata(0), 11);
    std::set<int> brojevi;
    std::set<std::vector<GameObject*>> stvari;
    for (int i = 0; i < 11; ++i) {
      const Element& e = Stil(*s, i);
      v->Prikazi(0, i);
      for (const ViewElement::Materijal& m : v->materijali)
        EXPECT_FALSE(Izgled(m.objekat).empty()) << "style " << i << " has no look for " << m.objekat;
      for (GameObject* o : e.Objects) EXPECT_TRUE(o && o->activeSelf()) << "style " << i;
      // Plainly different: no two styles share their looks or their things.
      EXPECT_TRUE(brojevi.insert(e.materialID).second) << "style " << i;
      EXPECT_TRUE(stvari.insert(e.Objects).second) << "style " << i;
      if (s == &kKuhinja) {
        ASSERT_LT(size_t(e.currentColorIndex), v->palette.size()) << "style " << i;
        EXPECT_EQ(Stolnjak(), v->palette[size_t(e.currentColorIndex)]) << "style " << i;
      } else {
        // One sink, one tub and one mirror each.
        int lavabo = 0, kada = 0, ogledalo = 0;
        for (GameObject* o : e.Objects) {
          lavabo += o->name().starts_with("Lavabo");
          kada += o->name().starts_with("Kada");
          ogledalo += o->name().starts_with("Ogledalo");
        }
        EXPECT_EQ(lavabo + 10 * kada + 100 * ogledalo, 111) << "style " << i;
      }
    }
    for (std::string_view jezik : kJezici) {
      const TekstoviFajla* f = lokalizacija::Ucitaj(engine, lokalizacija::kItems, jezik);
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(f->jezik, jezik);
      std::set<std::string> imena;
      for (int i = 0; i < 11; ++i) {
        const std::string ime = f->Tekst(Stil(*s, i).localizationIndex);
        EXPECT_FALSE(ime.empty()) << jezik << " style " << i;
        EXPECT_TRUE(imena.insert(ime).second) << jezik << " repeats " << ime;
      }
    }
  }
  // The gifts that name these rooms find a style of theirs: calendar days 10 and 15, the partner
  // apps, the chests.
  auto izvori = [&](const Soba& s) {
    std::set<int> i;
    for (const Element& e : Katalog(s)->catArray[0].elements) i.insert(e.tipOtklj);
    return i;
  };
  EXPECT_EQ(izvori(kKuhinja), (std::set<int>{Konstante::Default, Konstante::Day10, Konstante::Chest1, Konstante::Chest2,
                                              Konstante::InstallGame1}));
  EXPECT_EQ(izvori(kKupatilo), (std::set<int>{Konstante::Default, Konstante::Day15, Konstante::Chest1, Konstante::Chest3,
                                               Konstante::InstallGame2}));
}

TEST_F(DecorKuhinjaKupatiloTest, APreviewShowsOnTheRoomAndLeavingPutsTheAppliedStyleBack) {
  for (const Soba* s : {&kKuhinja, &kKupatilo}) {
    SCOPED_TRACE(s->katalog);
    const std::string zid0 = "MenjanjeSoba/ZajednickiPaterniZid/" + std::to_string(Stil(*s, 0).materialID);
    EXPECT_EQ(Izgled(s->zid), zid0);
    EXPECT_EQ(Izgled(s->drugi), s->drugiFolder + std::to_string(Stil(*s, 0).materialID));
    EXPECT_TRUE(Stil(*s, 0).Objects.front()->activeInHierarchy() || !Objekat(s->soba3D)->activeInHierarchy());
    Otvori(*s);
    ASSERT_TRUE(Vidi(s->ekran));
    EXPECT_EQ(Ekran(*s)->stanje(), DecorInterfejs::Selected);
    // Only the styles' own button of the five is offered: the catalogue has that one category.
    int dugmica = 0;
    for (GameObject* d : Ekran(*s)->kategorije) dugmica += d->activeInHierarchy();
    EXPECT_EQ(dugmica, 1);
    Tapni(*s, "btnRight");
    EXPECT_EQ(Izgled(s->zid), "MenjanjeSoba/ZajednickiPaterniZid/" + std::to_string(Stil(*s, 1).materialID));
    for (GameObject* o : Stil(*s, 1).Objects) EXPECT_TRUE(o->activeInHierarchy()) << o->name();
    EXPECT_EQ(Tekst(Na(*s, "ElementName")), s->prviKupljivi);
    EXPECT_EQ(Ekran(*s)->stanje(), DecorInterfejs::Buy);
    EXPECT_EQ(Tekst(Na(*s, "KupiIznos")), "150");
    Tapni(*s, "btnExit");
    EXPECT_FALSE(Vidi(s->ekran));
    EXPECT_EQ(Konstante::kojaSoba, s->kojaSoba);
    EXPECT_EQ(Izgled(s->zid), zid0);
    for (GameObject* o : Stil(*s, 0).Objects) EXPECT_TRUE(o->activeSelf()) << o->name();
    EXPECT_FALSE(KeyStore::HasKey(s->kljucPrimenjenog));
  }
}

TEST_F(DecorKuhinjaKupatiloTest, TheSelectButtonSaysWhatATapDoesForEachSource) {
  using I = DecorInterfejs;
  struct Slucaj {
    int stil;
    int stanje;
    int zvuk;             // played by a tap, -1 for none
    const char* dijalog;  // shown by a tap
  };
  // At level 1 with nothing owned, in both rooms: the default, a coin style, one above the level, a
  // chest's, a calendar day's and a partner app's.
  const Slucaj slucajevi[] = {{2, I::LockedUntil, 4, nullptr}, {6, I::Premium, 4, nullptr},
                              {7, I::DialyBonus, -1, nullptr}, {8, I::InstallGame, 0, "13.InstallGameDijalog"}};
  for (const Soba* s : {&kKuhinja, &kKupatilo}) {
    SCOPED_TRACE(s->katalog);
    Konstante::level = 1;
    Otvori(*s);
    for (const Slucaj& c : slucajevi) {
      SCOPED_TRACE(c.stil);
      Katalog(*s)->PokaziStil(c.stil);
      Ekran(*s)->SetAppropriateSelectButton();
      EXPECT_EQ(Ekran(*s)->stanje(), c.stanje);
      Obrisi();
      Tapni(*s, "btnSelect");
      if (c.zvuk >= 0) {
        EXPECT_EQ(zvuk.Broj("PustiZvukInterface(" + std::to_string(c.zvuk) + ")"), 1);
      }
      if (c.dijalog) {
        EXPECT_TRUE(Vidi(c.dijalog));
      }
      EXPECT_FALSE(Stil(*s, c.stil).bought || Stil(*s, c.stil).temp_bought);
      hub->UgasiSveDijaloge();
      if (c.stanje == I::Premium) {
        EXPECT_TRUE(s == &kKuhinja ? Konstante::shopIzKuhinje : Konstante::shopIzKupatila);
        Otvori(*s);
      }
    }
    EXPECT_EQ(Tekst(Na(*s, "ZakljucanoDoNivoaBroj")), "2");
    Tapni(*s, "btnExit");
  }
}

TEST_F(DecorKuhinjaKupatiloTest, ShortOfCoinsTheExchangeAsksOneDiamondPer50HalvesToEven) {
  struct Slucaj {
    int fali, dijamanti;
  };
  const Soba* sobe[] = {&kKuhinja, &kKupatilo};
  int n = 0;
  for (Slucaj c : {Slucaj{50, 1}, Slucaj{51, 1}, Slucaj{75, 2}, Slucaj{125, 2}, Slucaj{175, 4}}) {
    const Soba& s = *sobe[n++ % 2];
    SCOPED_TRACE(testing::Message() << s.katalog << " short by " << c.fali);
    for (Element& e : Katalog(s)->catArray[0].elements) e.temp_bought = false;
    Stil(s, 1).price = 1000;
    Konstante::level = 1;
    Otvori(s);
    Tapni(s, "btnRight");
    ASSERT_EQ(Ekran(s)->stanje(), DecorInterfejs::Buy);
    // With exactly the diamonds asked, the child is told the coins are not enough.
    Konstante::brojKoina = 1000 - c.fali, Konstante::brojDijamanata = c.dijamanti;
    Tapni(s, "btnSelect");
    EXPECT_TRUE(Vidi("10.NotEnoughCoinsDijalog"));
    EXPECT_FALSE(Vidi("30.MenjacnicaDijalog"));
    hub->UgasiSveDijaloge();
    engine.Step(kFrame);
    // With one more, the exchange is offered, shows what it swaps and completes the purchase.
    Konstante::brojDijamanata = c.dijamanti + 1;
    Tapni(s, "btnSelect");
    ASSERT_TRUE(Vidi("30.MenjacnicaDijalog"));
    EXPECT_EQ(Konstante::brojKoinaKojiFaleDoCene, c.fali);
    EXPECT_EQ(Tekst(Objekat("MenjacnicaBrojDijamanata")), std::to_string(c.dijamanti));
    Objekat("30.MenjacnicaDijalog")->SendMessage("KlikNa2DObjekat", std::string("BuyDugme"));
    engine.Step(kFrame);
    EXPECT_EQ(Konstante::brojKoina, 0);
    EXPECT_EQ(Konstante::brojDijamanata, 1);
    EXPECT_EQ(Ekran(s)->stanje(), DecorInterfejs::Timer);
    EXPECT_TRUE(Stil(s, 1).temp_bought);
    EXPECT_FALSE(Vidi("30.MenjacnicaDijalog"));
    Tapni(s, "btnExit");
  }
}

TEST_F(DecorKuhinjaKupatiloTest, APressActsOnlyWhenReleasedOnTheButtonItWentDownOn) {
  Otvori(kKupatilo);
  DecorKatalog* k = Katalog(kKupatilo);
  // Down on the forward arrow, up on the back arrow: nothing.
  Pritisni(Tacka(Na(kKupatilo, "btnRight")));
  Pusti(Tacka(Na(kKupatilo, "btnLeft")));
  EXPECT_EQ(k->getCurrentElementIndex(0), 0);
  // Down on the bare wall, up on the forward arrow pressed before: nothing either.
  Pritisni({270, 400});
  Pusti(Tacka(Na(kKupatilo, "btnRight")));
  EXPECT_EQ(k->getCurrentElementIndex(0), 0);
  Tapni(kKupatilo, "btnRight");
  EXPECT_EQ(k->getCurrentElementIndex(0), 1);
  // Back while a dialog is up leaves the screen where it is.
  hub->UpaliNotEnoughCoinsDijalog();
  engine.Step(kFrame);
  Input::Of(engine).QueueKeyDown(std::string(Input::kBackKey));
  engine.Step(kFrame);
  Input::Of(engine).QueueKeyUp(std::string(Input::kBackKey));
  engine.Step(kFrame);
  EXPECT_TRUE(Vidi(kKupatilo.ekran));
}

TEST_F(DecorKuhinjaKupatiloTest, AKitchenStyleBoughtWithCoinsArrivesIsAppliedReportedAndKept) {
  Konstante::level = 1, Konstante::brojKoina = 1000;
  Otvori(kKuhinja);
  Tapni(kKuhinja, "btnRight");
  Tapni(kKuhinja, "btnSelect");
  EXPECT_EQ(Konstante::brojKoina, 850);
  EXPECT_EQ(Ekran(kKuhinja)->stanje(), DecorInterfejs::Timer);
  EXPECT_EQ(Tekst(Na(kKuhinja, "TajmerVreme")), "10m 00s");
  EXPECT_EQ(Tekst(Na(kKuhinja, "TajmerDijamantiBroj")), "2");
  engine.time().AdvanceAway(600);
  for (int i = 0; i < 70; ++i) engine.Step(kFrame);
  EXPECT_EQ(Ekran(kKuhinja)->stanje(), DecorInterfejs::Select);
  Obrisi();
  Tapni(kKuhinja, "btnSelect");
  EXPECT_EQ(Ekran(kKuhinja)->stanje(), DecorInterfejs::Selected);
  EXPECT_EQ(KeyStore::GetInt("kuhinjaActive0", -1), 1);
  EXPECT_TRUE(log.Contains("IspunjenZadatak 68 1 0"));
  EXPECT_TRUE(Konstante::promenioDecorSobe);
  Tapni(kKuhinja, "btnExit");

  ASSERT_TRUE(engine.scenes().LoadSceneNow(2));
  engine.Step(kFrame);
  EXPECT_TRUE(Stil(kKuhinja, 1).active && Stil(kKuhinja, 1).bought);
  EXPECT_EQ(Izgled("1Kuhinja3dZid"), "MenjanjeSoba/ZajednickiPaterniZid/" + std::to_string(Stil(kKuhinja, 1).materialID));
  EXPECT_EQ(Stolnjak(), Pogled(kKuhinja)->palette[1]);
  for (GameObject* o : Stil(kKuhinja, 1).Objects) EXPECT_TRUE(o->activeSelf()) << o->name();
  for (GameObject* o : Stil(kKuhinja, 0).Objects) EXPECT_FALSE(o->activeSelf()) << o->name();
}

TEST_F(DecorKuhinjaKupatiloTest, DiamondsFinishABathroomDeliveryAtOnceWithoutAMissionApplyingDoes) {
  Konstante::level = 1, Konstante::brojKoina = 1000, Konstante::brojDijamanata = 5;
  Otvori(kKupatilo);
  Tapni(kKupatilo, "btnRight");
  Tapni(kKupatilo, "btnSelect");
  ASSERT_EQ(Ekran(kKupatilo)->stanje(), DecorInterfejs::Timer);
  Obrisi();
  Tapni(kKupatilo, "btnSelect");
  EXPECT_EQ(Konstante::brojDijamanata, 3);
  EXPECT_EQ(Ekran(kKupatilo)->stanje(), DecorInterfejs::Selected);
  EXPECT_EQ(KeyStore::GetInt("bathActive0", -1), 1);
  EXPECT_TRUE(Objekat("Lavabo1")->activeSelf());
  EXPECT_FALSE(Objekat("Lavabo0")->activeSelf());
  EXPECT_FALSE(log.Contains("IspunjenZadatak 79"));
  // Selecting the applied style again applies it again, with the "already" sound, and reports.
  Obrisi();
  Tapni(kKupatilo, "btnSelect");
  EXPECT_EQ(zvuk.Broj("PustiZvukInterface(2)"), 1);
  EXPECT_TRUE(log.Contains("IspunjenZadatak 79 1 0"));
}

TEST_F(DecorKuhinjaKupatiloTest, TheKitchensTableclothTakesTheColourOfItsWheelAndItsButton) {
  Otvori(kKuhinja);
  ViewElement* v = Pogled(kKuhinja);
  EXPECT_FALSE(Upaljeno("SliderClickerRotational"));
  Tapni(kKuhinja, "BojaStolnjakaDugme");
  ASSERT_TRUE(Upaljeno("SliderClickerRotational"));
  EXPECT_FALSE(Na(kKuhinja, "btnSelect")->activeInHierarchy()) << "the wheel takes the paging row's place";
  auto* tocak = Objekat("SliderClickerRotational")->GetComponent<SliderClickerRotational>();
  EXPECT_EQ(tocak->indeksiBoja[SliderClickerRotational::kGore], 0) << "turned to the style's own colour";
  // A tap on the button next to the top turns the wheel until that colour is at the top.
  const int gore = tocak->VratiIndeksNajviseg();
  GameObject* dugme = nullptr;
  int boja = -1;
  for (int i = 0; i < tocak->brojDugmica(); ++i) {
    GameObject* d = Objekat("KrugBojaTocak")->children()[size_t(i)];
    const float x = d->transform().position().x;
    if (i != gore && d->activeSelf() && x > 0 && (!dugme || x < dugme->transform().position().x)) dugme = d, boja = tocak->BojaDugmeta(i);
  }
  ASSERT_NE(dugme, nullptr);
  ASSERT_GT(boja, 0);
  Pritisni(Tacka(dugme));
  Pusti(Tacka(dugme));
  for (int f = 0; f < 240 && Stolnjak() != v->palette[size_t(boja)]; ++f) engine.Step(kFrame);
  EXPECT_EQ(Stolnjak(), v->palette[size_t(boja)]);
  EXPECT_EQ(KeyStore::GetInt("colorActiveKuhinjaC0E0", -1), boja);
  // The colour button beside the wheel wears that colour; a tap steps the cloth to the next one,
  // and the wheel turns to it too.
  auto* ikonica = Objekat("BojaDugmeIkonica")->GetComponent<SpriteRenderer>();
  EXPECT_EQ(ikonica->color, v->palette[size_t(boja)]);
  Tapni(kKuhinja, "BojaDuggme");
  const int sledeca = (boja + 1) % int(v->palette.size());
  EXPECT_EQ(Stolnjak(), v->palette[size_t(sledeca)]);
  EXPECT_EQ(ikonica->color, v->palette[size_t(sledeca)]);
  EXPECT_EQ(KeyStore::GetInt("colorActiveKuhinjaC0E0", -1), sledeca);
  EXPECT_EQ(tocak->indeksiBoja[SliderClickerRotational::kGore], sledeca);
  boja = sledeca;
  Tapni(kKuhinja, "BojaStolnjakaDugme");
  EXPECT_FALSE(Upaljeno("SliderClickerRotational"));
  EXPECT_TRUE(Na(kKuhinja, "btnSelect")->activeInHierarchy());
  Tapni(kKuhinja, "btnExit");
  EXPECT_EQ(Stolnjak(), v->palette[size_t(boja)]);

  ASSERT_TRUE(engine.scenes().LoadSceneNow(2));
  engine.Step(kFrame);
  EXPECT_EQ(Stolnjak(), Pogled(kKuhinja)->palette[size_t(boja)]) << "kept after a restart";
  // The bathroom's screen offers no colours.
  EXPECT_EQ(Objekat(kKupatilo.ekran)->Find("BojaStolnjakaDugme"), nullptr);
}

TEST_F(DecorKuhinjaKupatiloTest, TheDecorateButtonCountsTheStylesNotSeenYet) {
  for (const Soba* s : {&kKuhinja, &kKupatilo}) {
    SCOPED_TRACE(s->katalog);
    const std::string bedz = s->kojaSoba == 1 ? "KuhinjaDecorBedz" : "KupatiloDecorBedz";
    Konstante::level = 1;
    Katalog(*s)->SetNewElementsBadgeMainInterface();
    EXPECT_FALSE(Objekat(bedz)->activeSelf());
    // Level 2 opens one style in each room; shown once on the screen, it is no longer new.
    Konstante::level = 2;
    Katalog(*s)->SetNewElementsBadgeMainInterface();
    EXPECT_TRUE(Objekat(bedz)->activeSelf());
    EXPECT_EQ(Tekst(Objekat(bedz + "Broj")), "1");
    Otvori(*s);
    Tapni(*s, "btnRight");
    EXPECT_EQ(Katalog(*s)->getCurrentElementIndex(0), 2) << "the new style comes first";
    EXPECT_TRUE(Na(*s, "newItemDugme")->activeSelf());
    Tapni(*s, "btnExit");
    EXPECT_FALSE(Objekat(bedz)->activeSelf());
  }
}

TEST_F(DecorKuhinjaKupatiloTest, APaletteThatDoesNotReachAStylesColourLeavesTheClothAsItIs) {
  ViewElement* v = Pogled(kKuhinja);
  const Color prije = Stolnjak();
  v->palette.resize(3);
  v->Prikazi(0, 5);
  EXPECT_EQ(Stolnjak(), prije);
  EXPECT_TRUE(log.Contains("no colour 5 in a palette of 3"));
  v->Prikazi(0, 2);
  EXPECT_EQ(Stolnjak(), v->palette[2]);
}

}  // namespace
}  // namespace bamboo
