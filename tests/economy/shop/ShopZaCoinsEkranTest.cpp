// The house shop in the real house scene: which tab a showing opens, what packs and chests cost
// and pay, the scroll guard, the special offer's buttons and where each closing goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ShopTest.h"
#include "core/state/CoinsKontroler.h"
#include "engine/kernel/Log.h"
#include "engine/render/Text.h"

namespace bamboo {
namespace {

// Works on the shop of the house scene, with recorders for the calls to the bridge and to the
// store.
class ShopZaCoinsEkranTest : public test::ShopTest {
 protected:
  bool Tab(const char* deo) const { return Vidi(deo); }
};

// One flag alone picks its tab; none or both lead to the chests. The cases activate the shop
// object directly, because opening through the hub clears the coin flag and so would hide this
// choice.
TEST_F(ShopZaCoinsEkranTest, ShowingOpensTheTabOfTheFlagsAndTheHubAlwaysOpensTheChests) {
  struct Slucaj {
    bool koini, dijamanti;
    const char* tab;
  };
  for (const Slucaj& s : {Slucaj{false, false, "KovceziDeo"}, Slucaj{true, false, "KoiniDeo"},
                          Slucaj{false, true, "DijamantiDeo"}, Slucaj{true, true, "KovceziDeo"}}) {
    SCOPED_TRACE(s.tab);
    Konstante::coinsShop = s.koini;
    Konstante::diamondsShop = s.dijamanti;
    shop->gameObject()->SetActive(true);
    Korak(0.1);
    for (const char* tab : {"KovceziDeo", "KoiniDeo", "DijamantiDeo"}) EXPECT_EQ(Tab(tab), std::string(tab) == s.tab) << tab;
    EXPECT_FALSE(Vidi("CodeShareIngDeo"));
    // The tab is chosen when the shop is shown, so it has to be hidden before the next case.
    shop->gameObject()->SetActive(false);
  }
  Konstante::coinsShop = true;
  OtvoriShop();
  EXPECT_TRUE(Tab("KovceziDeo"));
  EXPECT_FALSE(Konstante::coinsShop);
  // The tab buttons write the flags as well as switching the view, and choosing diamonds clears
  // the coin flag again.
  Tapni("CoinsShopDugme");
  EXPECT_TRUE(Tab("KoiniDeo"));
  EXPECT_TRUE(Konstante::coinsShop);
  Tapni("DiamondsShopDugme");
  EXPECT_TRUE(Tab("DijamantiDeo"));
  EXPECT_TRUE(Konstante::diamondsShop && !Konstante::coinsShop);
}

TEST_F(ShopZaCoinsEkranTest, PricesShowTheTablesAndTheStorePrices) {
  // The store price is set before the shop opens and is shown as the text it is, with its own
  // comma and currency sign.
  Konstante::paketD3 = "4,99 €";
  OtvoriShop();
  // The text at a path under the first object it names.
  auto tekst = [&](const std::string& put) {
    // The part before the first slash is looked up in the whole scene and the rest below that
    // object. This is needed because both pack tabs contain a DugmeShopItemSpecial, and the name
    // alone would not say which one is meant.
    const size_t kosa = put.find('/');
    GameObject* o = Objekat(put.substr(0, kosa));
    if (o && kosa != std::string::npos) o = o->Find(put.substr(kosa + 1));
    TextMesh* t = o ? o->GetComponent<TextMesh>() : nullptr;
    // A missing object or text comes back as a readable message, so the comparison fails with the
    // path instead of following a null pointer.
    return t ? t->text : "<no text at " + put + ">";
  };
  EXPECT_EQ(tekst("KovcegCena1"), "100");
  EXPECT_EQ(tekst("KovcegCena2"), "1200");
  EXPECT_EQ(tekst("KovcegCena3"), "0");
  Tapni("CoinsShopDugme");
  EXPECT_EQ(tekst("KoiniSadrzaj/DugmeShopItemChest/Cena/CenaTekst"), "500");
  EXPECT_EQ(tekst("KoiniSadrzaj/DugmeShopItemSpecial/Cena/CenaTekst"), "0");
  Tapni("DiamondsShopDugme");
  EXPECT_EQ(tekst("DijamantiSadrzaj/DugmeShopItemBag/Cena/CenaTekst"), "4,99 €");
  EXPECT_EQ(tekst("DijamantiSadrzaj/DugmeShopItemSpecial/Cena/CenaTekst"), "$4.99");
}

// The chest pack costs 500 diamonds, so 500 leaves 0 and pays 40000 coins, while 499 changes no
// balance and leads to the diamonds tab. The safe pack takes 1250 of the 1300 and leaves 50.
TEST_F(ShopZaCoinsEkranTest, CoinPacksPayTheirCoinsForDiamondsOrOpenTheDiamondsTab) {
  struct Slucaj {
    const char* dugme;
    int dijamanti;
    int dijamantiPosle;
    int koiniViska;
    const char* tabPosle;
  };
  for (const Slucaj& s : {Slucaj{"DugmeShopItemChest", 500, 0, 40000, "KoiniDeo"},
                          Slucaj{"DugmeShopItemChest", 499, 499, 0, "DijamantiDeo"},
                          Slucaj{"DugmeShopItemSafe", 1300, 50, 100000, "KoiniDeo"}}) {
    SCOPED_TRACE(std::string(s.dugme) + " with " + std::to_string(s.dijamanti));
    Konstante::brojDijamanata = s.dijamanti;
    Konstante::brojKoina = 1000;
    OtvoriShop();
    Tapni("CoinsShopDugme");
    Tapni(s.dugme);
    EXPECT_EQ(Konstante::brojDijamanata, s.dijamantiPosle);
    EXPECT_EQ(Konstante::brojKoina, 1000 + s.koiniViska);
    if (s.koiniViska) {
      // A paid pack must reach the saved balance too, not just the one in memory.
      EXPECT_EQ(KeyStore::GetInt("brojKoina", 0), 1000 + s.koiniViska);
    }
    EXPECT_TRUE(Tab(s.tabPosle));
    // Leaves the shop so that the next case starts from a new opening on the chests tab.
    hub->UpaliPrethodnuSobu();
  }
  // The free pack pays 200 again at every click, with no diamonds at all. (Its card shows only
  // until the first weekday showing hides it, so the click is given by name.)
  Konstante::brojKoina = 0;
  Konstante::brojDijamanata = 0;
  OtvoriShop();
  Tapni("CoinsShopDugme");
  shop->KlikNa2DObjekat("DugmeShopItemSpecial");
  shop->KlikNa2DObjekat("DugmeShopItemSpecial");
  // Two clicks at 200 coins each; the second proves that the free pack is not used up by the
  // first.
  EXPECT_EQ(Konstante::brojKoina, 400);
  EXPECT_EQ(Konstante::brojDijamanata, 0);
  EXPECT_TRUE(Tab("KoiniDeo"));
}

TEST_F(ShopZaCoinsEkranTest, WithoutNetworkPacksOnlyShowTheToastAndDiamondPacksGoToTheStore) {
  Konstante::brojDijamanata = 5000;
  OtvoriShop();
  Tapni("DiamondsShopDugme");
  Tapni("DugmeShopItemPile");
  // The tap hands the pack's name to the store and credits nothing itself; the diamonds are still
  // 5000 at the end of the test.
  EXPECT_EQ(prodavnica->pozivi, std::vector<std::string>{"InAppKupovina(PaketDijamanti2)"});
  prodavnica->pozivi.clear();
  Konstante::ImaNet = false;
  Tapni("CoinsShopDugme");
  // Coin packs are paid in diamonds, without the store, yet they also need the network: despite
  // 5000 diamonds the tap gives just the toast.
  Tapni("DugmeShopItemHandfull");
  EXPECT_EQ(prodavnica->pozivi, std::vector<std::string>{"RazneFunkcije(NemaNetToast)"});
  EXPECT_EQ(Konstante::brojDijamanata, 5000);
}

// Each price is tried with the exact amount and, where there is one, with one diamond less. Too
// few for chest 1 opens the friend-code panel, too few for chest 2 the diamonds tab, and chest 3
// is free.
TEST_F(ShopZaCoinsEkranTest, ChestsCostTheirDiamondsAndOpenTheChestScreen) {
  struct Slucaj {
    int kovceg;
    int dijamanti;
    bool kupljen;
    const char* posle;  // what shows when not bought
  };
  for (const Slucaj& s : {Slucaj{1, 100, true, ""}, Slucaj{1, 99, false, "CodeShareIngDeo"},
                          Slucaj{2, 1200, true, ""}, Slucaj{2, 1199, false, "DijamantiDeo"},
                          Slucaj{3, 0, true, ""}}) {
    SCOPED_TRACE("chest " + std::to_string(s.kovceg) + " with " + std::to_string(s.dijamanti));
    const std::string kljuc = "kovceg" + std::to_string(s.kovceg) + "kupljen";
    // Chests 1 and 2 appear in two cases each, so the ownership mark of the earlier purchase has
    // to go first.
    KeyStore::DeleteKey(kljuc);
    Konstante::brojDijamanata = s.dijamanti;
    OtvoriShop();
    most->pozivi.clear();
    Tapni("DugmeKovceg" + std::to_string(s.kovceg));
    EXPECT_EQ(KeyStore::HasKey(kljuc), s.kupljen);
    EXPECT_EQ(Vidi("dodelaNagradaEkran"), s.kupljen);
    // The chest screen replaces the shop after a purchase, so exactly one of the two is visible in
    // every case.
    EXPECT_EQ(Vidi(ShopZaCoinsEkran::kObjectName), !s.kupljen);
    if (s.kupljen) {
      // Each bought case starts with exactly the price, chest 3 with none, so the balance ends at
      // 0 in all of them.
      EXPECT_EQ(Konstante::brojDijamanata, 0);
      EXPECT_EQ(most->Broj("LogujFlurryDogadjaj(KupljenKovceg" + std::to_string(s.kovceg) + ")"), 1);
      // The chest screen reads which chest to open from this selection, so it must name the one
      // just bought.
      EXPECT_EQ(KovceziSoba::IzabraniKovceg()->kovceg, s.kovceg);
      kovcezi->Zatvori();
      Korak(0.1);
      // Back on the chests tab; the friend-code panel that chest 1 switched on is hidden again.
      EXPECT_TRUE(Vidi("KovceziDeo"));
      EXPECT_TRUE(Vidi("ShopTabovi"));
      EXPECT_FALSE(Vidi("CodeShareIngDeo"));
    } else {
      EXPECT_EQ(Konstante::brojDijamanata, s.dijamanti);
      EXPECT_TRUE(Vidi(s.posle));
    }
    hub->UpaliPrethodnuSobu();
  }
}

TEST_F(ShopZaCoinsEkranTest, OwnedChestsShowTheirOpenLookAndAFriendsCodeGrantsChestOneFree) {
  OtvoriShop();
  EXPECT_TRUE(Vidi("Kovceg1Zatvoren"));
  EXPECT_TRUE(Vidi("NagradaKovcega1"));
  // Seven diamonds are far below the price of 100, so a grant that went through the normal payment
  // would fail or change the balance.
  Konstante::brojDijamanata = 7;
  Tapni("DugmeCodeShareIng");
  EXPECT_TRUE(Vidi("CodeShareIngDeo"));
  EXPECT_FALSE(Vidi("ShopTabovi"));
  // The friend's code uses the same ownership mark and chest screen as a purchase but skips the
  // charge.
  shop->KupioKovcegUzPomocKoda();
  Korak(0.1);
  EXPECT_TRUE(KeyStore::HasKey("kovceg1kupljen"));
  EXPECT_EQ(Konstante::brojDijamanata, 7);
  EXPECT_TRUE(Vidi("dodelaNagradaEkran"));
  kovcezi->Zatvori();
  Korak(0.1);
  EXPECT_TRUE(Vidi("ShopTabovi"));
  // The new look is checked after the chest screen is closed and the shop is back. Chest 1 swaps
  // to its open picture and loses its reward preview, while chest 2 keeps its closed one.
  EXPECT_TRUE(Vidi("Kovceg1Otvoren"));
  EXPECT_FALSE(Vidi("Kovceg1Zatvoren"));
  EXPECT_FALSE(Vidi("NagradaKovcega1"));
  EXPECT_TRUE(Vidi("Kovceg2noviZatvoren"));
}

// While the panel is open, Back closes the panel and not the shop; the panel's own close button
// ends in the same place.
TEST_F(ShopZaCoinsEkranTest, TheFriendCodePanelLeadsBackToTheChests) {
  OtvoriShop();
  Tapni("DugmeCodeShareIng");
  Nazad();
  EXPECT_FALSE(Vidi("CodeShareIngDeo"));
  EXPECT_TRUE(Vidi(ShopZaCoinsEkran::kObjectName));
  EXPECT_TRUE(Vidi("KovceziDeo"));
  Tapni("DugmeCodeShareIng");
  Tapni("xDugmeCodeSharingShopZakljucan");
  EXPECT_FALSE(Vidi("CodeShareIngDeo"));
  EXPECT_TRUE(Vidi("KovceziDeo"));
}

TEST_F(ShopZaCoinsEkranTest, ADragOfTheListClicksNothing) {
  Konstante::brojDijamanata = 1000;
  Konstante::brojKoina = 0;
  OtvoriShop();
  Tapni("CoinsShopDugme");
  // Press and release happen at the same point of the button, so the drag flag alone decides
  // whether the release counts as a click.
  const Vec2 p = Ekran("DugmeShopItemHandfull");
  Pritisni(p);
  shop->AktivanSlajder(true);
  Korak(0.1);
  EXPECT_FALSE(shop->aktivanSlajder);  // the drag takes effect a quarter second later
  // 0.1 + 0.2 seconds is past the quarter second, so the flag is on by now.
  Korak(0.2);
  EXPECT_TRUE(shop->aktivanSlajder);
  Pusti(p);
  // The release clears the flag after its click was swallowed. If it stayed on, the next real tap
  // would be lost too.
  EXPECT_FALSE(shop->aktivanSlajder);
  EXPECT_EQ(Konstante::brojKoina, 0);
  EXPECT_EQ(Konstante::brojDijamanata, 1000);
  // A drag that ends before it took effect leaves the tap a click.
  Pritisni(p);
  shop->AktivanSlajder(true);
  // Ending the drag must also cancel the delayed switch. The 0.3 seconds that follow would
  // otherwise turn the flag on, and the release would buy nothing.
  shop->AktivanSlajder(false);
  Korak(0.3);
  Pusti(p);
  EXPECT_EQ(Konstante::brojKoina, 4000);
}

// The two special signs behave differently: the one for diamonds follows the flag each time its
// tab opens, while the one for coins does not return after it was hidden once.
TEST_F(ShopZaCoinsEkranTest, TheSpecialOfferButtonsFollowTheWeekend) {
  Konstante::prikaziSpecial = true;
  OtvoriShop();
  Tapni("DiamondsShopDugme");
  EXPECT_TRUE(Vidi("SpecialZnakDijamanti"));
  Konstante::prikaziSpecial = false;
  Tapni("CoinsShopDugme");
  EXPECT_FALSE(Vidi("SpecialZnakKoini"));
  Tapni("DiamondsShopDugme");
  EXPECT_FALSE(Vidi("SpecialZnakDijamanti"));
  Konstante::prikaziSpecial = true;
  Tapni("CoinsShopDugme");
  EXPECT_FALSE(Vidi("SpecialZnakKoini"));  // once hidden, the coin special stays hidden
  Tapni("DiamondsShopDugme");
  EXPECT_TRUE(Vidi("SpecialZnakDijamanti"));
  // Back from the background the buttons are looked at again half a second later, since offers
  // may have ended meanwhile.
  engine.SetApplicationPaused(true);
  Konstante::prikaziSpecial = false;
  engine.SetApplicationPaused(false);
  Korak(0.3);
  // At 0.3 seconds the old state still shows; at 0.6 the delayed look has run and hidden the sign,
  // without any change of tab.
  EXPECT_TRUE(Vidi("SpecialZnakDijamanti"));
  Korak(0.3);
  EXPECT_FALSE(Vidi("SpecialZnakDijamanti"));
  // The share and follow buttons show only while their dialogs have an offer open (the invite,
  // the system share and the video channel need no app).
  Tapni("CoinsShopDugme");
  EXPECT_TRUE(Vidi("DugmeShopItemShare"));
  EXPECT_TRUE(Vidi("DugmeShopItemFollow"));
  for (int i = 0; i < 9; ++i) KeyStore::SetString("ponudaFollow" + std::to_string(i), "sss");
  for (int i = 0; i < 5; ++i) KeyStore::SetString("ponudaShare" + std::to_string(i), "sss");
  // Opening a tab checks the offers again, so the buttons disappear although the paid marks were
  // written while the shop was open.
  Tapni("DiamondsShopDugme");
  EXPECT_FALSE(Vidi("DugmeShopItemShare"));
  EXPECT_FALSE(Vidi("DugmeShopItemFollow"));
}

TEST_F(ShopZaCoinsEkranTest, TheVideoButtonFollowsTheVideoFlagAndAsksForItsPlacement) {
  OtvoriShop();
  Tapni("CoinsShopDugme");
  EXPECT_TRUE(Vidi("VideoKoiniNedostupan"));
  Konstante::imaVideoReklame = true;
  // The button follows the flag by a repeated check rather than at once, so the test waits a
  // second after the change.
  Korak(1.0);
  EXPECT_FALSE(Vidi("VideoKoiniNedostupan"));
  most->pozivi.clear();
  Tapni("DugmeShopItemWatch");
  // The start is logged before the video is requested, and the request names the placement of the
  // coin shop.
  EXPECT_EQ(most->pozivi, (std::vector<std::string>{"LogujFlurryDogadjaj(Rewarded_shop_coins_Started)",
                                                    "PustiVideoReklame(shopCoins)"}));
  Korak(1.0);  // the bridge's check has cleared the flag
  EXPECT_TRUE(Vidi("VideoKoiniNedostupan"));
}

// Where a closing goes: the first set origin flag in the closer's order, which is cleared.
TEST_F(ShopZaCoinsEkranTest, ClosingGoesToTheFirstSetOriginFlag) {
  // Holds a pointer to the static flag, so one loop can set each origin, close the shop and see
  // that the same flag was cleared.
  struct Slucaj {
    const char* ime;
    bool* zastavica;
    const char* vidi;
  };
  const Slucaj slucajevi[] = {{"fridge", &Konstante::shopIzFrizidera, "9ShopFrizideriSviEkran"},
                              {"dress-up", &Konstante::shopIzDressUp, "10ChangeDressUp"},
                              {"living room", &Konstante::shopIzDnevne, "4DecorDnevna2d"},
                              {"kitchen", &Konstante::shopIzKuhinje, "5DecorKuhinja2d"},
                              {"bathroom", &Konstante::shopIzKupatila, "6DecorKupatilo2d"},
                              {"bedroom", &Konstante::shopIzSpavace, "7DecorSpavaca2d"}};
  // Runs all six origins through both closers. With a single flag set the two agree; their
  // different order shows when several are set.
  for (bool nazad : {false, true})
    for (const Slucaj& s : slucajevi) {
      SCOPED_TRACE(std::string(s.ime) + (nazad ? " by Back" : " by the close button"));
      OtvoriShop();
      *s.zastavica = true;
      if (nazad)
        Nazad();
      else
        Tapni("CloseDuggme");
      EXPECT_FALSE(*s.zastavica);
      EXPECT_TRUE(Vidi(s.vidi));
      EXPECT_FALSE(Vidi(ShopZaCoinsEkran::kObjectName));
      // Goes back to the room, so the screen opened by this case can't satisfy the check of the
      // next.
      hub->UpaliPrethodnuSobu();
    }
}

// The close button looks at the fridge before the coloring pages, Back looks at the coloring pages
// first. Each clears the flag it followed and leaves the other set.
TEST_F(ShopZaCoinsEkranTest, TheTwoClosersDifferWhenTheFridgeAndTheColoringPagesAreBothSet) {
  OtvoriShop();
  Konstante::shopIzFrizidera = Konstante::upaliShopIzBojanke = true;
  Tapni("CloseDuggme");
  EXPECT_TRUE(Vidi("9ShopFrizideriSviEkran"));
  EXPECT_FALSE(Konstante::shopIzFrizidera);
  EXPECT_TRUE(Konstante::upaliShopIzBojanke);
  EXPECT_FALSE(Konstante::igraoBojankice);

  hub->UpaliPrethodnuSobu();
  OtvoriShop();
  // The first half used up the fridge flag, so it is set again; the coloring flag is still set
  // from before. Both closers thus start from the same pair.
  Konstante::shopIzFrizidera = true;
  Nazad();
  EXPECT_TRUE(Konstante::igraoBojankice);  // the coloring pages are loading
  EXPECT_FALSE(Konstante::upaliShopIzBojanke);
  EXPECT_TRUE(Konstante::shopIzFrizidera);
}

// Back goes through its conditions in order: an advert is handed to the bridge, an open dialog
// keeps the shop as it is, and with neither the shop closes to the living room.
TEST_F(ShopZaCoinsEkranTest, WithNoFlagClosingShowsTheRoomAndBackWaitsForAnOpenDialog) {
  OtvoriShop();
  Tapni("CloseDuggme");
  EXPECT_TRUE(Vidi("0DnevnaSoba2d"));
  EXPECT_FALSE(Vidi(ShopZaCoinsEkran::kObjectName));

  // Under an advert Back only asks the bridge to take the advert away.
  OtvoriShop();
  Konstante::Chartboost = true;
  most->pozivi.clear();
  Nazad();
  EXPECT_EQ(most->Broj("SkloniChartboost"), 1);
  EXPECT_TRUE(Vidi(ShopZaCoinsEkran::kObjectName));
  Konstante::Chartboost = false;

  // With the dialog flag set Back does nothing to the shop; clearing it lets the very same press
  // close the shop.
  Konstante::dialogActive = true;
  Nazad();
  EXPECT_TRUE(Vidi(ShopZaCoinsEkran::kObjectName));
  Konstante::dialogActive = false;
  Nazad();
  EXPECT_FALSE(Vidi(ShopZaCoinsEkran::kObjectName));
  EXPECT_TRUE(Vidi("0DnevnaSoba2d"));
}

// Waking costs 1 diamond here, so a balance of 0 leads to the dialog without diamonds and a
// balance of 1 to the normal one. The balance is read at closing, since diamonds may have been
// bought in the shop.
TEST_F(ShopZaCoinsEkranTest, FromTheSleepDialogsClosingReopensTheDialogTheDiamondsAllow) {
  struct Slucaj {
    int dijamanti;
    bool nazad;
    const char* dijalog;
  };
  Konstante::brojDijamanataZaBudjenje = 1;
  Konstante::spavaAvatar = true;
  for (const Slucaj& s : {Slucaj{0, false, "6.SleepTajmerBezDijamanata"}, Slucaj{1, false, "5.SleepTajmerDijalogNormal"},
                          Slucaj{0, true, "6.SleepTajmerBezDijamanata"}, Slucaj{1, true, "5.SleepTajmerDijalogNormal"}}) {
    SCOPED_TRACE(std::string(s.dijalog) + (s.nazad ? " by Back" : ""));
    Konstante::brojDijamanata = s.dijamanti;
    OtvoriShop();
    // The request is set after the shop is open and must be cleared by the closing, or a later
    // visit to the shop would bring the dialog up again.
    Konstante::vratiMeNaDijalogSpavanja = true;
    if (s.nazad)
      Nazad();
    else
      Tapni("CloseDuggme");
    EXPECT_FALSE(Konstante::vratiMeNaDijalogSpavanja);
    // The room has to be shown as well, because the sleep dialog lies over it.
    EXPECT_TRUE(Vidi("0DnevnaSoba2d"));
    EXPECT_TRUE(Vidi(s.dijalog));
    // The dialog is taken down before the next case, where the other one may be expected.
    hub->UgasiSveDijaloge();
    Korak(0.1);
  }
  // The pet awake (woken another way than the dialog): the request is dropped, no dialog opens.
  Konstante::spavaAvatar = false;
  OtvoriShop();
  Konstante::vratiMeNaDijalogSpavanja = true;
  Tapni("CloseDuggme");
  EXPECT_FALSE(Konstante::vratiMeNaDijalogSpavanja);
  EXPECT_TRUE(Vidi("0DnevnaSoba2d"));
  EXPECT_FALSE(Vidi("5.SleepTajmerDijalogNormal"));
  EXPECT_FALSE(Vidi("6.SleepTajmerBezDijamanata"));
}

}  // namespace
}  // namespace bamboo
