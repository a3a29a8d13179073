// The shop of the side scenes in the real placeholder scenes of the album and the nail salon: the
// coin counter opens it, taps go through the scene camera as a finger would, and the bridge is a
// recorder. What it sells and pays, its tabs, the store guard, the chests and each closing kind.
#include "PosebanShopScena.h"
#include "core/scene/PrivremenaScena.h"
#include "core/state/KeyStore.h"
#include "economy/standalone/KontrolaProtokaKrozEkraneZaShop.h"

namespace bamboo::test {
namespace {

// Runs the four flag combinations through one loaded shop, closing it between passes, then
// switches tabs inside a single opening. The scene is loaded once, so the guard's log line can be
// counted across every opening.
TEST_F(PosebanShopTest, OpensOnTheTabOfTheFlagsWithTheStoreGuardLoggedOnce) {
  Ucitaj(kSalon);
  struct Slucaj {
    bool koini, dijamanti;
    const char* tab;
  };
  bool prvi = true;
  // The coins flag wins over the diamonds flag: both set gives KoiniDeo, and so does neither. Only
  // diamonds set without coins leads to DijamantiDeo.
  for (const Slucaj& s : {Slucaj{false, false, "KoiniDeo"}, Slucaj{false, true, "DijamantiDeo"},
                          Slucaj{true, true, "KoiniDeo"}, Slucaj{true, false, "KoiniDeo"}}) {
    SCOPED_TRACE(s.tab);
    Konstante::coinsShop = s.koini;
    Konstante::diamondsShop = s.dijamanti;
    Otvori();
    EXPECT_FALSE(Vidi("DugmeShop")) << "the counter waits while the shop is up";
    // Each pass looks at all three tabs, so a tab left on from the previous opening fails as
    // surely as a missing one.
    for (const char* tab : {"KovceziDeo", "KoiniDeo", "DijamantiDeo"})
      EXPECT_EQ(Vidi(tab), std::string(tab) == s.tab) << tab;
    EXPECT_FALSE(Vidi("PremiumShopDugme")) << "two tabs only";
    EXPECT_FALSE(Vidi("DugmeCodeShareIng"));
    // Looked up under KoiniSadrzaj because the diamonds tab has a button of the same name; a
    // search by name alone could find that one.
    EXPECT_FALSE(Objekat("KoiniSadrzaj")->Find("DugmeShopItemSpecial")->activeInHierarchy()) << "no special coin pack here";
    // The first pass proves that the line is logged by the time the shop first opens; the count
    // after the loop proves that the three later openings added none.
    if (prvi) {
      EXPECT_EQ(log.Count(ShopZaCoinsPosebanEkran::kGreskaStora), 1u);
      prvi = false;
    }
    // Closing is part of the setup for the next pass: Otvori taps DugmeShop, and Tapni fails on a
    // button that is not shown.
    Tapni("CloseDuggme");
  }
  EXPECT_EQ(log.Count(ShopZaCoinsPosebanEkran::kGreskaStora), 1u) << "only at the first start";

  // Both flags are cleared so that the shop opens on coins and the diamonds flag checked below can
  // only come from the tab switch.
  Konstante::coinsShop = Konstante::diamondsShop = false;
  Otvori();
  Tapni("DiamondsShopDugme");
  EXPECT_TRUE(Vidi("DijamantiDeo"));
  // Sent straight to the click handler, since Tapni needs a shown button and this one is hidden.
  shop->KlikNa2DObjekat("PremiumShopDugme");
  EXPECT_TRUE(Vidi("DijamantiDeo")) << "the chests button does nothing";
  EXPECT_TRUE(Konstante::diamondsShop);
  shop->KlikNa2DObjekat("CoinsHolderDugme");
  EXPECT_TRUE(Vidi("KoiniDeo"));
  shop->KlikNa2DObjekat("DiamondsHolderDugme");
  EXPECT_TRUE(Vidi("DijamantiDeo"));
  EXPECT_TRUE(most->Bilo("ProveriVideoReklame(minigames)"));
}

TEST_F(PosebanShopTest, PricesComeFromTheTablesAndTheStore) {
  Ucitaj(kAlbum);
  // The store prices are set before the shop opens, and the labels are read after it without any
  // further refresh.
  Konstante::paketD2 = "2,99 €";
  Konstante::cenaSpecialOfferD = "0,99 €";
  Otvori();
  const char* paketi[] = {"DugmeShopItemSpecial", "DugmeShopItemHandfull", "DugmeShopItemPile",
                          "DugmeShopItemBag",     "DugmeShopItemChest",    "DugmeShopItemSafe"};
  const char* cene[] = {"0", "50", "125", "250", "500", "1250"};
  // Tekst also reads inactive objects, so the price "0" of the special coin pack is checked
  // although its button is hidden.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Tekst("KoiniSadrzaj", std::string(paketi[i]) + "/Cena/CenaTekst"), cene[i]);
  EXPECT_EQ(Tekst("DijamantiSadrzaj", "DugmeShopItemSpecial/Cena/CenaTekst"), "0,99 €");
  EXPECT_EQ(Tekst("DijamantiSadrzaj", "DugmeShopItemPile/Cena/CenaTekst"), "2,99 €");
  auto cenaKovcega = [&](int n) {
    TextMesh* t = Objekat("KovcegCena" + std::to_string(n))->GetComponent<TextMesh>();
    return t ? t->text : "<no text>";
  };
  // Chests are numbered from 1 and the price table from 0, so KovcegCena1 shows ceneKovcezi[0].
  // The literal 600 below pins the first entry itself, which a comparison with the table cannot
  // do.
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(cenaKovcega(n), std::to_string(Konstante::ceneKovcezi[size_t(n - 1)]));
  EXPECT_EQ(cenaKovcega(1), "600");
  GameObject* o = Objekat("KoiniSadrzaj")->Find("DugmeShopItemBag/Cena/CenaTekst");
  EXPECT_EQ(o->GetComponent<TextMesh>()->anchor, TextAnchor::MiddleLeft);
}

TEST_F(PosebanShopTest, CoinPacksPayTheirCoinsAndSendTheirEvents) {
  Ucitaj(kSalon);
  struct Slucaj {
    const char* dugme;
    int placeno, koini;
    const char* dogadjaj;
  };
  // Every pack here gives 80 coins per diamond: 50 * 80 = 4000. Starting from 10 coins and 2000
  // diamonds, that pass ends with 4010 and 1950.
  for (const Slucaj& s : {Slucaj{"DugmeShopItemHandfull", 50, 4000, "coins_bought_pileofcoins_for_50_diamonds"},
                          Slucaj{"DugmeShopItemChest", 500, 40000, "coins_bought_chestofcoins_for_550_diamonds"},
                          Slucaj{"DugmeShopItemSafe", 1250, 100000, "coins_bought_potofcoins_for_1250_diamonds"}}) {
    SCOPED_TRACE(s.dugme);
    Novac(10, 2000);
    // The recorder keeps calls from earlier passes; without clearing it, Bilo could match an old
    // event.
    most->pozivi.clear();
    Konstante::coinsShop = true;
    Konstante::diamondsShop = false;
    Otvori();
    Tapni(s.dugme);
    EXPECT_EQ(Konstante::brojDijamanata, 2000 - s.placeno);
    EXPECT_EQ(Konstante::brojKoina, 10 + s.koini);
    EXPECT_TRUE(most->Bilo(std::string("LogujFlurryDogadjaj(") + s.dogadjaj + ")"));
    Tapni("CloseDuggme");
  }
  // The free pack, which is not shown here, pays 200 coins with an unnamed event.
  Novac(0, 0);
  most->pozivi.clear();
  Otvori();
  // Bought by index because the button cannot be tapped; with both balances at zero it also shows
  // that this pack costs nothing.
  shop->KupiKoine(0);
  EXPECT_EQ(Konstante::brojKoina, 200);
  EXPECT_TRUE(most->Bilo("LogujFlurryDogadjaj()"));
  // Too few diamonds: the diamonds tab, nothing paid or sent.
  most->pozivi.clear();
  Novac(5, 100);
  // The shop is still open from the free pack, so only the tab is chosen here. The bag costs 250
  // and the balance is 100, which makes the purchase fail.
  shop->UpaliShopZaKoine();
  Tapni("DugmeShopItemBag");
  EXPECT_TRUE(Vidi("DijamantiDeo"));
  EXPECT_EQ(Konstante::brojKoina, 5);
  EXPECT_EQ(Konstante::brojDijamanata, 100);
  EXPECT_FALSE(most->Bilo("LogujFlurryDogadjaj(coins_bought_bagofcoins_for_250_diamonds)"));
}

TEST_F(PosebanShopTest, ABoughtChestPaysItsCoinsAndBagsAndOnlyChangesItsLook) {
  Ucitaj(kAlbum);
  struct Slucaj {
    int kovceg, cena, koini, kesice;
    const char* otvoren;  // its open look, "" when it has none
    const char* zatvoren;
  };
  // Chest 1 leaves 1300 - 600 = 700 diamonds and brings the bags from 1 to 6. Chest 3 costs and
  // pays nothing, yet its key is still written and its closed picture still goes away.
  for (const Slucaj& s : {Slucaj{1, 600, 1500, 5, "Kovceg1Otvoren", "Kovceg1Zatvoren"},
                          Slucaj{2, 1200, 2500, 10, "Kovceg2Otvoren", "Kovceg2noviZatvoren"},
                          Slucaj{3, 0, 0, 0, "", "Kovceg3Slika"}}) {
    SCOPED_TRACE(s.kovceg);
    Novac(0, 1300);
    // Starting from one unopened bag shows that the purchase adds to the stored count instead of
    // replacing it.
    KeyStore::SetInt("NeotvoreniStikeri", 1);
    Otvori();
    // Called directly because the tab's own button is hidden and does nothing in this shop.
    shop->UpaliShopZaKovcege();
    EXPECT_TRUE(Vidi("KovceziDeo"));
    Tapni("DugmeKovceg" + std::to_string(s.kovceg));
    EXPECT_EQ(Konstante::brojDijamanata, 1300 - s.cena);
    EXPECT_EQ(Konstante::brojKoina, s.koini);
    EXPECT_EQ(KeyStore::GetInt("NeotvoreniStikeri", 0), 1 + s.kesice);
    EXPECT_EQ(KeyStore::GetString("kovceg" + std::to_string(s.kovceg) + "kupljen", ""), "aaaa");
    if (*s.otvoren) {
      EXPECT_TRUE(Vidi(s.otvoren));
    }
    EXPECT_FALSE(Vidi(s.zatvoren));
    EXPECT_FALSE(Vidi("NagradaKovcega" + std::to_string(s.kovceg)));
    EXPECT_TRUE(shop->gameObject()->activeInHierarchy()) << "nothing is opened";
    Tapni("CloseDuggme");
  }
  // Short of diamonds: the diamonds tab and no key.
  KeyStore::DeleteKey("kovceg2kupljen");
  Novac(0, 599);
  Otvori();
  shop->UpaliShopZaKovcege();
  Tapni("DugmeKovceg2");
  EXPECT_TRUE(Vidi("DijamantiDeo"));
  EXPECT_EQ(Konstante::brojDijamanata, 599);
  EXPECT_FALSE(KeyStore::HasKey("kovceg2kupljen"));
}

// Covers 32 closings: two scenes, four values of tipZatvaranja and four ways to close. All must
// end alike, with the shop gone, the counter back and the same scene active.
TEST_F(PosebanShopTest, EveryClosingKindClosesIntoTheScene) {
  // How the shop is closed, and the offers or the notice that may be over it then.
  struct Zatvaranje {
    const char* preko;
    bool taster;
  };
  for (int scena : {kAlbum, kSalon}) {
    // UScenii compares the active scene with this field, which otherwise stays at the salon and
    // would fail for the album.
    scena_ = scena;
    Ucitaj(scena);
    auto* tok = engine.Find(KontrolaProtokaKrozEkraneZaShop::kObjectName)->GetComponent<KontrolaProtokaKrozEkraneZaShop>();
    for (int tip = 0; tip <= 3; ++tip) {
      shop->tipZatvaranja = tip;
      for (const Zatvaranje& z : {Zatvaranje{nullptr, false}, Zatvaranje{nullptr, true},
                                  Zatvaranje{"2.SharePonude", true}, Zatvaranje{"4.RewardDijalog", true}}) {
        SCOPED_TRACE(std::to_string(scena) + " kind " + std::to_string(tip) + (z.taster ? " Back" : " X") + " over " +
                     (z.preko ? z.preko : "nothing"));
        // Cleared on each pass so that the closing line found below belongs to this closing.
        log.Clear();
        Otvori();
        ASSERT_TRUE(shop->gameObject()->activeInHierarchy());
        if (z.preko && std::string(z.preko) == "2.SharePonude") Tapni("DugmeShopItemShare");
        if (z.preko && std::string(z.preko) == "4.RewardDijalog") {
          tok->PodesiRewardDijalog(5);
          Korak(2.0 / 60);
        }
        if (z.preko) {
          ASSERT_TRUE(Vidi(z.preko));
        }
        // One Back press must take down both the shop and whatever lies over it; there is no
        // second press for the dialog.
        if (z.taster)
          Nazad();
        else
          Tapni("CloseDuggme");
        EXPECT_TRUE(log.Contains(ShopZaCoinsPosebanEkran::kZatvaranje));
        EXPECT_FALSE(Vidi("PosebanShop"));
        EXPECT_TRUE(Vidi("DugmeShop"));
        // Six more frames give a delayed scene change or a leftover dialog time to show itself
        // before the checks.
        Korak(0.1);
        if (z.preko) {
          EXPECT_FALSE(Vidi(z.preko)) << "nothing of the shop is left over the scene";
        }
        EXPECT_TRUE(UScenii()) << "the key that closed the shop does not leave the scene";
        if (scena == kSalon) {
          EXPECT_TRUE(engine.Find("Placeholder")->GetComponent<PrivremenaScena>()->enabled());
        }
      }
    }
  }
  // With an interstitial up the Back key only asks the bridge to take it down.
  Otvori();
  // The salon was loaded last, so the shop and the recorder used here are the salon's.
  Konstante::Chartboost = true;
  Nazad();
  EXPECT_TRUE(most->Bilo("SkloniChartboost"));
  EXPECT_TRUE(Vidi("PosebanShop"));
}

TEST_F(PosebanShopTest, TheSmallFlowSwitchesTheShopTheWheelTheOffersAndTheNotice) {
  Ucitaj(kSalon);
  auto* tok = engine.Find(KontrolaProtokaKrozEkraneZaShop::kObjectName)->GetComponent<KontrolaProtokaKrozEkraneZaShop>();
  // Bare objects stand in for the dialogs and the wheel, so the test sees only the flow's own
  // switching. They start inactive; otherwise the checks for being shown would pass without any
  // switch.
  GameObject* share = engine.CreateObject("SharePonude");
  GameObject* follow = engine.CreateObject("FollowPonude");
  GameObject* nagrada = engine.CreateObject("RewardDijalog");
  GameObject* tocak = engine.CreateObject("TocakSreceEkran");
  for (GameObject* o : {share, follow, nagrada, tocak}) o->SetActive(false);
  tok->sharePonudeDijalog = share;
  tok->followPonudeDijalog = follow;
  tok->rewardDijalog = nagrada;
  tok->rewardText = nagrada->AddComponent<TextMesh>();
  tok->wheelDijalog = tocak;
  Otvori();

  shop->KlikNa2DObjekat("DugmeShopItemShare");
  EXPECT_TRUE(share->activeSelf());
  shop->KlikNa2DObjekat("DugmeShopItemFollow");
  EXPECT_TRUE(follow->activeSelf());
  // Goes through SendMessage, by object and method name with an int, so it also checks that the
  // method can be reached that way.
  engine.Find(KontrolaProtokaKrozEkraneZaShop::kObjectName)->SendMessage("PodesiRewardDijalog", 25);
  EXPECT_EQ(tok->rewardText->text, "+25");
  EXPECT_TRUE(nagrada->activeSelf());
  // The notice replaces both offers, not just the one opened last.
  EXPECT_FALSE(share->activeSelf() || follow->activeSelf());
  tok->UgasiSveDijalogeBezPustanjeAnimcije();
  EXPECT_FALSE(nagrada->activeSelf());

  // A rewarded video ends: the wheel takes the shop's place until it closes.
  tok->UpaliWheelOfFortuneEkran();
  EXPECT_TRUE(tocak->activeSelf());
  EXPECT_FALSE(shop->gameObject()->activeSelf());
  tok->UpaliShop();
  EXPECT_FALSE(tocak->activeSelf());
  // Checks the whole parent chain, since an active shop under an inactive parent would still be
  // invisible.
  EXPECT_TRUE(shop->gameObject()->activeInHierarchy());
}

}  // namespace
}  // namespace bamboo::test
