// The exchange dialog: the exchange rate, when a screen offers it instead of the not-enough-coins
// dialog, what it says, and its buy button completing the purchase in the open screen.
#include "customisation/widgets/MenjacnicaDijalog.h"

#include <string>

#include "../../economy/EkonomijaKuca.h"
#include "core/state/Konstante.h"
#include "engine/render/Text.h"

namespace bamboo::test {
namespace {

// Missing coins are the price less the coins owned, never below 0. They cost one diamond per 50,
// rounded to the nearest whole number, but at least 1 while anything is missing: 1 / 50 would
// round to 0, yet costs 1.
TEST(Menjacnica, ExchangeRate) {
  struct Slucaj {
    int cena, koini, m, d;
  };
  // Exact halves go to the even number: 75 / 50 = 1.5 gives 2, 125 / 50 = 2.5 also gives 2, and
  // 175 / 50 = 3.5 gives 4. The rows for 149 and 151 lie on both sides of a whole 3.
  for (const Slucaj& s : {Slucaj{1000, 950, 50, 1}, Slucaj{100, 99, 1, 1}, Slucaj{51, 0, 51, 1}, Slucaj{75, 0, 75, 2},
                          Slucaj{125, 0, 125, 2}, Slucaj{175, 0, 175, 4}, Slucaj{149, 0, 149, 3}, Slucaj{151, 0, 151, 3},
                          Slucaj{2000, 100, 1900, 38}, Slucaj{100, 100, 0, 0}, Slucaj{100, 400, 0, 0}}) {
    const auto r = MenjacnicaDijalog::IzracunajRazmenu(s.cena, s.koini);
    EXPECT_EQ(r.koiniKojiFale, s.m) << s.cena << " with " << s.koini;
    EXPECT_EQ(r.dijamanti, s.d) << s.cena << " with " << s.koini;
  }
}

// Stands in for the living room's decoration screen, found by its component's name.
class DecorDnevnaInterfejs : public Component {
  BAMBOO_COMPONENT(DecorDnevnaInterfejs)
 public:
  int kupljeno = 0;
  static void RegisterMethods(auto& t) { t.Add("BuyItem", &DecorDnevnaInterfejs::BuyItem); }
  void BuyItem() {
    ++kupljeno;
    // Takes the diamond price that the offer left in Konstante, so it is only meaningful after
    // PonudiRazmenu has run.
    Konstante::brojDijamanata -= Konstante::brojDijamantaZaTrade;
    // The bought coins and the owned ones are spent together: 950 + 50 - 1000 leaves 0.
    Konstante::brojKoina = 0;
  }
};

class MenjacnicaTest : public EkonomijaKuca {
 protected:
  // Sets both balances before the offer, which takes only the price as argument, then steps two
  // frames so the chosen dialog is up when the caller looks. Returns true when the exchange was
  // offered.
  bool Ponudi(int cena, int koini, int dijamanti) {
    Konstante::brojKoina = koini;
    Konstante::brojDijamanata = dijamanti;
    const bool ok = MenjacnicaDijalog::PonudiRazmenu(hub, cena);
    Sekundi(2.0 / 60);
    return ok;
  }
};

TEST_F(MenjacnicaTest, OfferedOnlyWithMoreDiamondsThanItCosts) {
  struct Slucaj {
    int cena, koini, dijamanti;
    bool razmena;
  };
  // The comparison is strict: 100 missing coins cost 2 diamonds, so owning 2 is refused and owning
  // 3 is accepted. A refusal opens the not-enough-coins dialog instead.
  for (const Slucaj& s : {Slucaj{1000, 950, 5, true}, Slucaj{1000, 950, 1, false}, Slucaj{1000, 900, 2, false},
                          Slucaj{1000, 900, 3, true}, Slucaj{10, 0, 0, false}}) {
    EXPECT_EQ(Ponudi(s.cena, s.koini, s.dijamanti), s.razmena) << s.cena << " " << s.koini << " " << s.dijamanti;
    EXPECT_EQ(Vidi("30.MenjacnicaDijalog"), s.razmena);
    EXPECT_EQ(Vidi("10.NotEnoughCoinsDijalog"), !s.razmena);
    // Closes whichever dialog opened, so the next row's visibility checks do not see a leftover.
    hub->UgasiSveDijalogeBezPustanjeAnimcije();
    Sekundi(2.0 / 60);
  }
  // False therefore has two meanings: the exchange was refused, or no coins were missing and
  // neither dialog opened.
  EXPECT_FALSE(Ponudi(100, 100, 5)) << "nothing is missing";
  EXPECT_FALSE(Vidi("30.MenjacnicaDijalog"));
  EXPECT_FALSE(Vidi("10.NotEnoughCoinsDijalog"));
}

TEST_F(MenjacnicaTest, SaysWhatIsMissingAndBuyCompletesThePurchaseInTheOpenScreen) {
  auto* ekran = engine.CreateObject("DekorDnevne")->AddComponent<DecorDnevnaInterfejs>();
  ASSERT_TRUE(Ponudi(1000, 950, 5));
  EXPECT_TRUE(Konstante::dialogActive);
  // The offer leaves its amounts in Konstante, where the dialog's texts and the screen's purchase
  // share them.
  EXPECT_EQ(Konstante::brojKoinaKojiFaleDoCene, 50);
  EXPECT_EQ(Konstante::brojDijamantaZaTrade, 1);
  EXPECT_TRUE(log.Contains("Broj koina koji fale do cene: 50"));
  EXPECT_EQ(Na<TextMesh>("MenjacnicaTekst")->text, "You need 50 more coins. Swap diamonds for them?");
  EXPECT_EQ(Na<TextMesh>("MenjacnicaBrojDijamanata")->text, "1");
  Tapni("BuyDugme");
  EXPECT_EQ(ekran->kupljeno, 1);
  EXPECT_EQ(Konstante::brojKoina, 0);
  EXPECT_EQ(Konstante::brojDijamanata, 4);
  EXPECT_FALSE(Vidi("30.MenjacnicaDijalog"));
  EXPECT_FALSE(Konstante::dialogActive);
}

TEST_F(MenjacnicaTest, XBackAndAClosedScreenOnlyCloseTheDialog) {
  auto* ekran = engine.CreateObject("DekorDnevne")->AddComponent<DecorDnevnaInterfejs>();
  // With the screen inactive, the buy button finds nobody to complete the purchase, and so acts as
  // a plain close.
  ekran->gameObject()->SetActive(false);
  for (const std::string zatvori : {"xDugmeMenjacnica", "back", "BuyDugme"}) {
    // Set again for each way of closing, because the Back key clears it while the X and the buy
    // button leave it alone.
    Konstante::shopIzFrizidera = true;
    ASSERT_TRUE(Ponudi(300, 0, 50));
    if (zatvori == "back")
      Nazad();
    else
      Tapni(zatvori);
    EXPECT_FALSE(Vidi("30.MenjacnicaDijalog")) << zatvori;
    EXPECT_EQ(Konstante::shopIzFrizidera, zatvori != "back") << zatvori;
  }
  EXPECT_EQ(ekran->kupljeno, 0);
  // The offer would have cost 300 / 50 = 6 diamonds; an untouched 50 shows that none of the three
  // ways charged it.
  EXPECT_EQ(Konstante::brojDijamanata, 50);
}

}  // namespace
}  // namespace bamboo::test
