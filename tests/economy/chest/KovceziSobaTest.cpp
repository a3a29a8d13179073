// The chest screen in the real house scene: the payment on showing, the cards one a tap with the
// one-second block, the close button's press rule, the Back key and a card list too short.
#include <gtest/gtest.h>

#include <string>

#include "../ShopTest.h"
#include "core/text/Jezici.h"
#include "customisation/dress/DressCharacter.h"
#include "engine/anim/Animator.h"
#include "engine/kernel/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"

namespace bamboo {
namespace {

class KovceziSobaTest : public test::ShopTest {
 protected:
  // Buys chest n in the shop (enough diamonds given) and waits for the first card.
  void Kupi(int n) {
    Konstante::brojDijamanata = 5000;
    OtvoriShop();
    Tapni("DugmeKovceg" + std::to_string(n));
    ASSERT_TRUE(Vidi("dodelaNagradaEkran"));
  }
  std::string Brojac() const { return engine.Find("OstaloKarata1")->GetComponent<TextMesh>()->text; }
  // A tap on empty space, away from the close button.
  void TapniPrazno() {
    Pritisni({270, 500});
    Pusti({270, 500});
  }
};

TEST_F(KovceziSobaTest, EachChestPaysOnShowingBeforeAnyCard) {
  struct Slucaj {
    int kovceg, koini, kesice, karte;
  };
  for (const Slucaj& s : {Slucaj{1, 1500, 5, 5}, Slucaj{2, 2500, 10, 13}, Slucaj{3, 0, 0, 40}}) {
    SCOPED_TRACE("chest " + std::to_string(s.kovceg));
    Konstante::brojKoina = 1000;
    KeyStore::SetInt("NeotvoreniStikeri", 2);
    Kupi(s.kovceg);
    EXPECT_EQ(Konstante::brojKoina, 1000 + s.koini);
    EXPECT_EQ(KeyStore::GetInt("NeotvoreniStikeri", 0), 2 + s.kesice);
    EXPECT_EQ(kovcezi->ukupanBrojKarata, s.karte);
    EXPECT_EQ(kovcezi->ostaloKarata, s.karte);  // the first card comes 0.4 s after showing
    Korak(0.45);
    EXPECT_EQ(Brojac(), std::to_string(s.karte - 1));
    Nazad();
    EXPECT_TRUE(Vidi("KovceziDeo"));  // back on the shop's chests tab
    hub->UpaliPrethodnuSobu();
  }
}

TEST_F(KovceziSobaTest, ChestOneDealsFiveCardsAndTheFifthTapCloses) {
  Kupi(1);
  Korak(0.5);
  EXPECT_EQ(Brojac(), "4");
  EXPECT_TRUE(log.Contains("prikazi Kartu: Snow Bunny"));
  EXPECT_EQ(Objekat("ImeElementa")->GetComponent<TextMesh>()->text, "Snow Bunny");
  for (int tap = 1; tap <= 4; ++tap) {
    TapniPrazno();
    Korak(1.1);
    EXPECT_EQ(Brojac(), std::to_string(4 - tap));
    if (tap == 3) {
      EXPECT_TRUE(Vidi("Tapet"));  // the fourth card is another item: the living room's style
      EXPECT_FALSE(Vidi("ModelDrzac"));
      EXPECT_EQ(Objekat("ImeElementa")->GetComponent<TextMesh>()->text, "Rainbow Castle");
      EXPECT_TRUE(Vidi("TapetIme"));  // the item's own caption shows the name
    }
  }
  Korak(2.0);
  EXPECT_TRUE(Vidi("dodelaNagradaEkran"));
  TapniPrazno();
  EXPECT_FALSE(Vidi("dodelaNagradaEkran"));
  EXPECT_FALSE(Vidi("kovcezi3D"));
  EXPECT_TRUE(Vidi("KovceziDeo"));
}

// Every dress-up card of a chest names a piece of the house wardrobe that this chest unlocks.
TEST_F(KovceziSobaTest, TheCardListsHoldThePiecesTheirChestUnlocks) {
  const DressCharacter* garderoba = Objekat("DressCharacter")->GetComponent<DressCharacter>();
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE("chest " + std::to_string(n));
    const auto& karte = n == 1 ? kovcezi->sliciceKovceg1 : n == 2 ? kovcezi->sliciceKovceg2 : kovcezi->sliciceKovceg3;
    bool imaOdecu = false;
    for (const auto& k : karte) {
      if (!k.deoOdece) continue;
      imaOdecu = true;
      const DressCharacter::Element* e = garderoba->Elem(k.categoryIndex, k.elementIndex);
      ASSERT_NE(e, nullptr) << k.ime;
      EXPECT_EQ(e->tipOtklj, KovceziSoba::SadrzajKovcega(n).izvor) << k.ime;
      EXPECT_EQ(garderoba->GetElementName(k.categoryIndex, k.elementIndex), k.ime);
      // The house wardrobe dresses the house pet, not the card's copy of it.
      for (GameObject* deo : e->partsOfCostumes) EXPECT_FALSE(deo->IsChildOf(Objekat("PandaKarte"))) << deo->Path();
    }
    EXPECT_TRUE(imaOdecu);
  }
}

// A dress-up card puts its piece on the card's own copy of the pet (never the house pet), drawn
// on the card above its face, and writes the piece's name.
TEST_F(KovceziSobaTest, ADressUpCardShowsTheChestsPieceOnTheCardsPetAndNamesIt) {
  GameObject* panda = Objekat("PandaKarte");
  const DressCharacter* kopija = Objekat("GarderobaKarte")->GetComponent<DressCharacter>();
  const DressCharacter* garderoba = Objekat("DressCharacter")->GetComponent<DressCharacter>();
  const int lice = Objekat("KartaLice")->GetComponent<Renderer>()->sortingOrder;
  for (int n : {1, 2}) {
    SCOPED_TRACE("chest " + std::to_string(n));
    Kupi(n);
    Korak(0.5);
    for (const auto& k : n == 1 ? kovcezi->sliciceKovceg1 : kovcezi->sliciceKovceg2) {
      SCOPED_TRACE(k.ime);
      if (k.deoOdece) {
        EXPECT_TRUE(Vidi("ModelDrzac"));
        EXPECT_EQ(Objekat("ImeElementa")->GetComponent<TextMesh>()->text,
                  garderoba->GetElementName(k.categoryIndex, k.elementIndex));
        for (GameObject* deo : kopija->Elem(k.categoryIndex, k.elementIndex)->partsOfCostumes) {
          EXPECT_TRUE(deo->activeInHierarchy()) << deo->Path();
          EXPECT_TRUE(deo->IsChildOf(panda)) << deo->Path();
        }
      }
      TapniPrazno();
      Korak(1.1);
    }
    // Every part of the card's pet, shown or not: on the card's camera, above the card's face.
    std::string ispod;
    for (Renderer* r : engine.FindObjectsOfType<Renderer>(true))
      if (r->gameObject()->IsChildOf(panda) && (r->gameObject()->layer() != panda->layer() || r->sortingOrder <= lice))
        ispod = r->gameObject()->Path();
    EXPECT_EQ(ispod, "");
    hub->UpaliPrethodnuSobu();
  }
}

// The last card of chest 1 colours the eyes; the next showing, of any chest, starts from the plain
// pet and no name (a chest-3 card dresses nothing, so it shows exactly that).
TEST_F(KovceziSobaTest, EveryShowingStartsFromThePlainPet) {
  const DressCharacter* kopija = Objekat("GarderobaKarte")->GetComponent<DressCharacter>();
  const SpriteRenderer* oko = kopija->eyesMat.front()->GetComponent<SpriteRenderer>();
  const Color obicno = oko->color;
  for (int sledeci : {1, 3}) {
    SCOPED_TRACE("then chest " + std::to_string(sledeci));
    Kupi(1);
    Korak(0.5);
    for (int tap = 1; tap <= 4; ++tap) {
      TapniPrazno();
      Korak(1.1);
    }
    ASSERT_TRUE(log.Contains("prikazi Kartu: Ocean Eyes"));
    EXPECT_NE(oko->color, obicno);
    TapniPrazno();
    Kupi(sledeci);
    Korak(0.5);
    EXPECT_EQ(oko->color, obicno);
    if (sledeci == 3) {
      EXPECT_EQ(Objekat("ImeElementa")->GetComponent<TextMesh>()->text, "");
    }
    Nazad();
    hub->UpaliPrethodnuSobu();
  }
}

// A name wider than the card (the first card of chest 1 in Italian) is drawn smaller, in one line.
TEST_F(KovceziSobaTest, ALongNameIsDrawnSmallerToStayOnTheCard) {
  struct Slucaj {
    const char* jezik;
    const char* ime;
    bool manje;
  };
  TextMesh* ime = Objekat("ImeElementa")->GetComponent<TextMesh>();
  const float velicina = ime->characterSize;
  for (const Slucaj& s : {Slucaj{"Italijanski", "Coniglietto della neve", true}, Slucaj{"Engleski", "Snow Bunny", false}}) {
    SCOPED_TRACE(s.jezik);
    KeyStore::SetString(kKljucJezik, s.jezik);
    Kupi(1);
    Korak(0.5);
    ASSERT_EQ(ime->text, s.ime);
    EXPECT_LE(ime->bounds().width, kovcezi->sirinaImena + 1e-3f);
    EXPECT_EQ(ime->characterSize < velicina, s.manje);
    Nazad();
    hub->UpaliPrethodnuSobu();
  }
}

TEST_F(KovceziSobaTest, TapsDuringTheSecondAfterACardAreIgnored) {
  Kupi(2);
  Korak(0.5);
  TapniPrazno();
  EXPECT_FALSE(kovcezi->mozeKlik);
  Korak(0.4);
  TapniPrazno();
  Korak(0.2);
  EXPECT_EQ(Brojac(), "11");
  Korak(0.5);
  EXPECT_TRUE(kovcezi->mozeKlik);
  TapniPrazno();
  Korak(0.6);
  EXPECT_EQ(Brojac(), "10");
}

TEST_F(KovceziSobaTest, TheCloseButtonClosesOnlyWhenPressedAndReleasedOnIt) {
  Kupi(2);
  Korak(0.5);
  const Vec2 x = Ekran("CloseDuggme");
  // Pressed on the button, released elsewhere: nothing.
  Pritisni(x);
  Pusti({270, 500});
  Korak(0.6);
  EXPECT_EQ(Brojac(), "12");
  EXPECT_TRUE(Vidi("dodelaNagradaEkran"));
  // Pressed elsewhere, released on the button: the next card.
  Pritisni({270, 500});
  Pusti(x);
  Korak(1.1);
  EXPECT_EQ(Brojac(), "11");
  EXPECT_TRUE(Vidi("dodelaNagradaEkran"));
  Tapni("CloseDuggme");
  EXPECT_FALSE(Vidi("dodelaNagradaEkran"));
  EXPECT_TRUE(Vidi(ShopZaCoinsEkran::kObjectName));
}

TEST_F(KovceziSobaTest, BackClosesWithCardsLeftAndTheContentsStayPaid) {
  Konstante::brojKoina = 0;
  Kupi(1);
  Korak(0.5);
  Nazad();
  EXPECT_FALSE(Vidi("dodelaNagradaEkran"));
  EXPECT_TRUE(Vidi("KovceziDeo"));
  EXPECT_EQ(Konstante::brojKoina, 1500);
  EXPECT_EQ(KeyStore::GetInt("brojKoina", 0), 1500);

  // Closed during the block after a card, the screen takes taps again at its next showing.
  Tapni("DugmeKovceg1");
  Korak(0.5);
  TapniPrazno();
  Nazad();
  Tapni("DugmeKovceg1");
  EXPECT_TRUE(kovcezi->mozeKlik);
  Korak(0.5);
  TapniPrazno();
  Korak(1.1);
  EXPECT_EQ(Brojac(), "3");
}

TEST_F(KovceziSobaTest, AShortCardListShowsTheCardsItHas) {
  kovcezi->sliciceKovceg1.resize(2);
  Kupi(1);
  EXPECT_TRUE(log.Contains("has 2 of its 5 cards"));
  Korak(0.5);
  EXPECT_EQ(Brojac(), "1");
  TapniPrazno();
  Korak(1.1);
  EXPECT_EQ(Brojac(), "0");
  TapniPrazno();
  EXPECT_FALSE(Vidi("dodelaNagradaEkran"));
}

TEST_F(KovceziSobaTest, TheChestOpensOnTheFirstCardAndHopsOnTheNext) {
  Kupi(1);
  log.Clear();
  Animator* kovceg = engine.Find("kovcezi3D/Kovceg1")->GetComponent<Animator>();
  EXPECT_FALSE(kovceg->GetBool("OtvoriKovcegPrviPut"));
  Korak(0.5);
  EXPECT_TRUE(kovceg->GetBool("OtvoriKovcegPrviPut"));
  EXPECT_TRUE(kovcezi->otvorioKovceg);
  Korak(1.6);
  EXPECT_TRUE(engine.Find("KartaMesto/Karta")->GetComponent<Animator>()->GetBool("show"));
  EXPECT_GE(engine.Find("ModelKarte")->GetComponent<Animator>()->GetInteger("brojkaAnimacija"), 0);
  EXPECT_FALSE(Vidi("kovcezi3D/Kovceg2"));
  // Each card starts the music box (once), the lid after 0.2 s and the reveal chime after 1.5 s.
  EXPECT_EQ(log.Count("PustiLoop--------------------------- 195"), 1u);
  EXPECT_EQ(zvuk.Broj("PustiZvuk(180)"), 1);
  EXPECT_EQ(zvuk.Broj("PustiZvuk(7)"), 1);
  // The next card gives the open chest a hop.
  EXPECT_TRUE(kovceg->IsInState("Otvoren"));
  TapniPrazno();
  Korak(0.55);
  EXPECT_TRUE(kovceg->IsInState("Ponovo"));
  // Leaving stops the table's sounds.
  Nazad();
  EXPECT_TRUE(log.Contains("Zaustavljam ZVUKE"));
}

}  // namespace
}  // namespace bamboo
