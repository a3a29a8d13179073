// The rooms' styles in the real house, from the one catalogue of each room: the applied style is
// restored when the house starts and when the decoration screen closes; paging previews on the
// room; the select button applies, buys with coins or with the exchange for missing coins, ends a
// delivery with diamonds and sends a chest's style to the shop; its looks say which.
#include <gtest/gtest.h>

#include <string>

#include "support/Colors.h"
#include "core/KucaTest.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "customisation/decor/DecorDnevnaInterfejs.h"
#include "customisation/decor/IzgledMaterijala.h"
#include "customisation/decor/IzgledPovrsine.h"
#include "customisation/catalogue/DecorDnevna.h"
#include "customisation/catalogue/DecorSpavaca.h"
#include "customisation/decor/ViewElement.h"
#include "core/text/TekstoviFajla.h"
#include "engine/render/Text.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace bamboo {
namespace {

constexpr double kFrame = 1.0 / 60;

class DecorDnevnaTest : public test::KucaTest {
 protected:
  DecorDnevnaTest() { Nadji(); }
  void Nadji() {
    stil = Objekat("DecorDnevna")->GetComponent<ViewElement>();
    katalog = Objekat("DecorDnevna")->GetComponent<DecorDnevna>();
  }

  void Tapni(const std::string& ime) {
    const Vec3 p = Objekat("InterfaceKamera")->GetComponent<Camera>()->WorldToScreenPoint(
        Objekat(ime)->transform().position());
    Input::Of(engine).QueuePointerDown({p.x, p.y});
    engine.Step(kFrame);
    Input::Of(engine).QueuePointerUp({p.x, p.y});
    engine.Step(kFrame);
  }
  void Otvori() {
    hub->UpaliDecorSobuDnevnu();
    engine.Step(kFrame);
    engine.Step(kFrame);
  }
  IzgledPovrsine* Mat(const std::string& povrsina) {
    return Objekat(povrsina + IzgledMaterijala::kUzorak)->GetComponent<IzgledPovrsine>();
  }
  std::string Zid() { return Mat("0DnevnaSoba3dZid")->izgled; }
  // Style i's wall (the second style's differs at night, and the house starts at the test's hour).
  std::string ZidStila(int i) { return "MenjanjeSoba/ZidoviDnevna/" + katalog->catArray[0].elements[size_t(i)].ZidTextureName; }
  bool Upaljen(const char* ime) {
    for (GameObject* o : engine.FindAllNamed(ime)) return o->activeSelf();
    return false;
  }
  int Aktivnih() const {
    int n = 0;
    for (const Element& e : katalog->catArray[0].elements) n += e.active;
    return n;
  }
  DecorDnevnaInterfejs* Ekran() { return Objekat("4DecorDnevna2d")->GetComponent<DecorDnevnaInterfejs>(); }
  // The look of the select button that shows now (its child for the situation).
  std::string Izgled() {
    for (GameObject* c : Objekat("btnSelect")->children())
      if (c->activeSelf()) return c->name();
    return "";
  }
  // A text by path from an active object of the screen ("btnSelect/Kupi/KupiIznos").
  std::string Tekst(const std::string& putanja) {
    const size_t kosa = putanja.find('/');
    GameObject* o = Objekat(putanja.substr(0, kosa));
    if (o && kosa != std::string::npos) o = o->Find(putanja.substr(kosa + 1));
    return o ? o->GetComponent<TextMesh>()->text : "(no " + putanja + ")";
  }

  ViewElement* stil = nullptr;
  DecorDnevna* katalog = nullptr;
};

TEST_F(DecorDnevnaTest, AFreshHouseShowsTheStyleTheDataMarksApplied) {
  EXPECT_FALSE(KeyStore::HasKey("dnevnaActive0"));
  EXPECT_EQ(Zid(), "MenjanjeSoba/ZidoviDnevna/1");
  EXPECT_EQ(Mat("0DnevnaSoba3dTepih")->tiling, (Vec2{3, 2}));
  EXPECT_TRUE(Upaljen("UkrasSlikaBambus"));
  EXPECT_FALSE(Upaljen("UkrasVenac"));
  // The ornaments show and hide with the room they belong to.
  EXPECT_EQ(Objekat("UkrasiDnevna")->parent()->name(), "0DnevnaSoba3d");
}

TEST_F(DecorDnevnaTest, APreviewNotAppliedIsTakenBackWhenTheScreenCloses) {
  Otvori();
  Tapni("btnRight");
  EXPECT_EQ(Zid(), ZidStila(1));
  EXPECT_TRUE(Upaljen("UkrasSlikaSunce"));
  EXPECT_FALSE(Upaljen("UkrasSlikaBambus"));
  EXPECT_EQ(Tekst("ElementName"), katalog->GetElementName(0, 1));
  EXPECT_FALSE(Tekst("ElementName").empty());
  Tapni("btnExit");
  EXPECT_EQ(Konstante::kojaSoba, 0);
  EXPECT_EQ(Zid(), "MenjanjeSoba/ZidoviDnevna/1");
  EXPECT_TRUE(Upaljen("UkrasSlikaBambus"));
  EXPECT_FALSE(KeyStore::HasKey("dnevnaActive0"));
}

TEST_F(DecorDnevnaTest, AStyleBoughtWithCoinsIsDeliveredAppliedAndKeptAfterARestart) {
  Konstante::level = 1, Konstante::brojKoina = 1000;
  Otvori();
  Tapni("btnRight");  // style 1: 150 coins, ten minutes
  EXPECT_EQ(Ekran()->stanje(), DecorInterfejs::Buy);
  EXPECT_EQ(Izgled(), "Kupi");
  EXPECT_EQ(Tekst("btnSelect/Kupi/KupiIznos"), "150");
  Tapni("btnSelect");
  EXPECT_EQ(Konstante::brojKoina, 850);
  EXPECT_EQ(Ekran()->stanje(), DecorInterfejs::Timer);
  EXPECT_EQ(Izgled(), "Tajmer");
  EXPECT_EQ(Tekst("btnSelect/Tajmer/TajmerVreme"), "10m 00s");
  EXPECT_TRUE(katalog->catArray[0].elements[1].temp_bought);
  EXPECT_FALSE(katalog->catArray[0].elements[1].bought);

  engine.time().AdvanceAway(600);
  for (int i = 0; i < 70; ++i) engine.Step(kFrame);
  EXPECT_TRUE(katalog->catArray[0].elements[1].bought);
  EXPECT_EQ(Ekran()->stanje(), DecorInterfejs::Select);
  Tapni("btnSelect");
  EXPECT_EQ(Ekran()->stanje(), DecorInterfejs::Selected);
  EXPECT_EQ(KeyStore::GetInt("dnevnaActive0", -1), 1);
  EXPECT_TRUE(Konstante::promenioDecorSobe);
  Tapni("btnExit");
  EXPECT_EQ(Zid(), ZidStila(1));

  ASSERT_TRUE(engine.scenes().LoadSceneNow(2));
  engine.Step(kFrame);
  Nadji();
  EXPECT_EQ(Zid(), ZidStila(1));
  EXPECT_TRUE(katalog->catArray[0].elements[1].active);
  EXPECT_TRUE(katalog->catArray[0].elements[1].bought);
  EXPECT_EQ(Aktivnih(), 1);
}

TEST_F(DecorDnevnaTest, ShortOfCoinsTheExchangeDialogCompletesThePurchase) {
  Konstante::level = 1, Konstante::brojKoina = 100, Konstante::brojDijamanata = 10;
  Otvori();
  Tapni("btnRight");
  Tapni("btnSelect");
  EXPECT_EQ(Konstante::brojKoinaKojiFaleDoCene, 50);
  EXPECT_EQ(Konstante::brojDijamantaZaTrade, 1);
  ASSERT_TRUE(Objekat("30.MenjacnicaDijalog")->activeInHierarchy());
  Objekat("30.MenjacnicaDijalog")->SendMessage("KlikNa2DObjekat", std::string("BuyDugme"));
  engine.Step(kFrame);
  EXPECT_EQ(Konstante::brojKoina, 0);
  EXPECT_EQ(Konstante::brojDijamanata, 9);
  EXPECT_EQ(Ekran()->stanje(), DecorInterfejs::Timer);
  EXPECT_TRUE(katalog->catArray[0].elements[1].temp_bought);
  EXPECT_TRUE(KeyStore::HasKey("TimeOfPurchaseDnevna1"));
}

TEST_F(DecorDnevnaTest, DiamondsEndARunningDeliveryAndApplyTheStyle) {
  Konstante::level = 1, Konstante::brojKoina = 1000, Konstante::brojDijamanata = 5;
  Otvori();
  Tapni("btnRight");
  Tapni("btnSelect");
  ASSERT_EQ(Ekran()->stanje(), DecorInterfejs::Timer);
  // Ten minutes left: two diamonds, as the countdown shows.
  EXPECT_EQ(Tekst("btnSelect/Tajmer/TajmerDijamanti/TajmerDijamantiBroj"), "2");
  Tapni("btnSelect");
  EXPECT_EQ(Konstante::brojDijamanata, 3);
  EXPECT_EQ(Ekran()->stanje(), DecorInterfejs::Selected);
  EXPECT_EQ(Izgled(), "Izabrano");
  EXPECT_TRUE(katalog->catArray[0].elements[1].bought && katalog->catArray[0].elements[1].active);
  EXPECT_EQ(Zid(), ZidStila(1));
}

TEST_F(DecorDnevnaTest, LockedAndChestStylesSayWhatTheButtonWillDo) {
  Konstante::level = 1;
  Otvori();
  EXPECT_EQ(Ekran()->stanje(), DecorInterfejs::Selected);
  EXPECT_EQ(Ekran()->activeButtonIndex, 3);
  Tapni("btnRight");  // style 1, for coins
  Tapni("btnRight");  // style 2, a teaser above the level
  EXPECT_EQ(Ekran()->stanje(), DecorInterfejs::LockedUntil);
  EXPECT_EQ(Izgled(), "ZakljucanoDoNivoa");
  EXPECT_EQ(Tekst("btnSelect/ZakljucanoDoNivoa/ZakljucanoDoNivoaBroj"), "2");
  Tapni("btnSelect");
  EXPECT_EQ(KeyStore::GetInt("dnevnaActive0", -1), -1);
  Tapni("btnLeft");
  EXPECT_EQ(katalog->getCurrentElementIndex(0), 1);
  // Only the categories the catalogue has are offered.
  EXPECT_TRUE(Objekat("btn_Kanvasi_Dugme")->activeInHierarchy());
  EXPECT_FALSE(Objekat("btn_Zid_Dugme")->activeInHierarchy());

  // A chest's style names its chest and sends the child to the shop's chests.
  katalog->PokaziStil(6);
  Ekran()->SetAppropriateSelectButton();
  EXPECT_EQ(Izgled(), "Premium");
  EXPECT_EQ(Tekst("btnSelect/Premium/PremiumNatpis"), lokalizacija::TekstBezEntera(engine, lokalizacija::kInterfejs, 289));
  Tapni("btnSelect");
  EXPECT_TRUE(Konstante::shopIzDnevne);
}

TEST_F(DecorDnevnaTest, ALongNameIsSetSmallerToStayOnItsCard) {
  Otvori();
  auto* ime = Objekat("ElementName")->GetComponent<TextMesh>();
  const float sirinaKartice = Objekat("ElementNameKartica")->GetComponent<SpriteRenderer>()->size.x;
  const float obicna = ime->characterSize;
  Ekran()->SetElementText("Petite maison douillette et jolie");
  EXPECT_LT(ime->characterSize, obicna);
  EXPECT_LE(ime->bounds().width, sirinaKartice);
  Ekran()->SetElementText("Sun");
  EXPECT_FLOAT_EQ(ime->characterSize, obicna);
}

TEST_F(DecorDnevnaTest, TheBedroomsWallAndBeddingShareTheStylesNumber) {
  auto* spavaca = Objekat("DecorSpavaca")->GetComponent<ViewElement>();
  auto* katalogSpavace = Objekat("DecorSpavaca")->GetComponent<DecorSpavaca>();
  spavaca->Prikazi(0, 7);
  EXPECT_EQ(Mat("3SobaSpavaca3dZid")->izgled, "MenjanjeSoba/ZajednickiPaterniZid/7");
  EXPECT_EQ(Mat("Pokrivac")->izgled, "MenjanjeSoba/PaterniPosteljine/7");
  // A preview is not an apply, and the living room is untouched.
  EXPECT_FALSE(KeyStore::HasKey("spavacaActive0"));
  EXPECT_EQ(Zid(), "MenjanjeSoba/ZidoviDnevna/1");
  // A look that cannot be read leaves the surface in its own colour, without a pattern.
  katalogSpavace->catArray[0].elements[7].materialID = 99;
  spavaca->Prikazi(0, 7);
  EXPECT_EQ(Mat("Pokrivac")->izgled, "");
  test::ExpectColor(Objekat("Pokrivac")->GetComponent<SpriteRenderer>()->color, test::Hex(0xF7B7C3), "bedding", 0.002f);
  EXPECT_FALSE(Objekat("PokrivacUzorak0")->activeSelf());
}

TEST_F(DecorDnevnaTest, EveryStyleOfBothRoomsHasItsLooksAndObjects) {
  for (GameObject* o : {Objekat("DecorDnevna"), Objekat("DecorSpavaca")}) {
    auto* k = o->GetComponent<DecorKatalog>();
    auto* v = o->GetComponent<ViewElement>();
    for (int i = 0; i < k->BrojElemenata(0); ++i) {
      const Element& e = k->catArray[0].elements[size_t(i)];
      EXPECT_EQ(e.materialElements.size(), v->materijali.size()) << o->name() << " " << i;
      EXPECT_FALSE(e.Objects.empty()) << o->name() << " " << i;
      v->Prikazi(0, i);
      for (const ViewElement::Materijal& m : v->materijali)
        EXPECT_FALSE(Mat(m.objekat)->izgled.empty()) << o->name() << " style " << i << " has no look for " << m.objekat;
    }
  }
}

}  // namespace
}  // namespace bamboo
