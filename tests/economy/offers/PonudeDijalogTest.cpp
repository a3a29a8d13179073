// The follow and share offers of the house, and their copies in the stand-alone shop: which rows
// are listed for the apps the player has, how tall the frame grows, what a tap asks of the host,
// and that each offer is paid exactly once, by the return to the game or by the host's report.
#include "../EkonomijaKuca.h"
#include "bridge/share/ShareKomunikacija.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "economy/dialogs/RewardDijalogController.h"
#include "economy/offers/ShareFollowPonude.h"
#include "economy/offers/ShareFollowPonudePosebanShop.h"
#include "economy/offers/SharePonudeDijalog.h"
#include "economy/offers/SharePonudeDijalogPosebanShop.h"
#include "engine/render/Text.h"

namespace bamboo::test {
namespace {

// What the offers send to the bridge object.
class MostPonuda : public Component {
  BAMBOO_COMPONENT(MostPonuda)
 public:
  // Holds the calls in arrival order. Tests compare the whole vector, so an extra or swapped call
  // fails as well as a missing one.
  std::vector<std::string> poslato;
  static void RegisterMethods(auto& t) {
    // Both handlers are registered under the names the offers use to address them, and each leaves
    // one entry in the shared list.
    t.Add("RazneFunkcije", &MostPonuda::RazneFunkcije);
    t.Add("PozoviGoogleInvite", &MostPonuda::PozoviGoogleInvite);
  }
  void RazneFunkcije(std::string s) { poslato.push_back(s); }
  // This call carries no argument, so its own name is stored to tell it apart from the strings
  // that come through RazneFunkcije.
  void PozoviGoogleInvite() { poslato.push_back("PozoviGoogleInvite"); }
};

// One step is 0.61. One row takes one step and two rows take two; from three rows on the height is
// one step less than the row count, so 4 rows give 3 * 0.61 = 1.83 and 7 give 3.66. With a cap of
// 7, rows 8 and 9 stay at 3.66. A cap of 0 leaves these small counts uncut: 5 rows still give
// 2.44.
TEST(PonudeVisina, GrowsWithTheRowsUpToItsCap) {
  struct Slucaj {
    int redova, najvise;
    float visina;
  };
  for (Slucaj s : {Slucaj{1, 7, 0.61f}, Slucaj{2, 7, 1.22f}, Slucaj{3, 7, 1.22f}, Slucaj{4, 7, 1.83f},
                   Slucaj{6, 7, 3.05f}, Slucaj{7, 7, 3.66f}, Slucaj{8, 7, 3.66f}, Slucaj{9, 7, 3.66f},
                   Slucaj{1, 0, 0.61f}, Slucaj{3, 0, 1.22f}, Slucaj{5, 0, 2.44f}})
    EXPECT_NEAR(PonudeDijalog::Visina(s.redova, s.najvise), s.visina, 1e-5) << s.redova << " of " << s.najvise;
}

// Runs the offers in the house with a recording component on the bridge object. Row names count
// from 1 while saved keys count from 0, so Polje1 belongs to ponudaFollow0 or ponudaShare0.
class PonudeTest : public EkonomijaKuca {
 protected:
  void SetUp() override {
    most->gameObject()->AddComponent<MostPonuda>();
    mostPonuda = most->gameObject()->GetComponent<MostPonuda>();
    // With this flag set a reward is paid in coins; the test that clears both shop flags gets
    // diamonds instead.
    Konstante::coinsShop = true;
  }
  ShareFollowPonude* Follow() { return Na<ShareFollowPonude>("3.FollowPonude"); }
  SharePonudeDijalog* Share() { return Na<SharePonudeDijalog>("2.SharePonude"); }
  // The two frames after opening leave room for a dialog without open offers to close itself,
  // which happens a frame after it is shown.
  void OtvoriFollow() {
    hub->UpaliFollowPonude();
    Sekundi(2.0 / 60);
  }
  void OtvoriShare() {
    hub->UpaliSharePonude();
    Sekundi(2.0 / 60);
  }
  // Leaving the game and coming back is a pause followed by a resume. The frames afterwards let
  // the payment and the change of dialogs take effect before anything is checked.
  void Povratak() {
    engine.SetApplicationPaused(true);
    engine.SetApplicationPaused(false);
    Sekundi(2.0 / 60);
  }
  // Joins the numbers of the visible rows, so "139" means rows 1, 3 and 9. With no more than nine
  // rows each is a single digit, which makes the length of the string the row count.
  std::string Polja() const {
    std::string s;
    for (int i = 1; i <= 9; ++i)
      if (Vidi("Polje" + std::to_string(i))) s += std::to_string(i);
    return s;
  }
  MostPonuda* mostPonuda = nullptr;
};

// The third case shows both rules at once: the paid mark ponudaFollow1 removes row 2 and the extra
// app adds row 9, so "123" becomes "139". The count stays at three and the height at 1.22.
TEST_F(PonudeTest, ListsTheUnpaidOffersOfTheInstalledApps) {
  struct Slucaj {
    std::vector<std::string> kljucevi;
    std::string polja;
    float visina;
  };
  for (const Slucaj& s : std::vector<Slucaj>{
           // The channel needs no app: it is always there.
           {{}, "3", 0.61f},
           {{"ImaFacebook"}, "123", 1.22f},
           {{"ImaFacebook", "ponudaFollow1", "ImaTelegram"}, "139", 1.22f},
           {{"ImaFacebook", "ImaTwitter", "ImaViber", "ImaVK", "ImaLine", "ImaInstagram", "ImaTelegram"},
            "123456789", 3.66f},
       }) {
    // The cases share one key store, so the app marks and the paid mark are removed first;
    // otherwise a row from an earlier case would show up in the next.
    for (const char* k : {"ImaFacebook", "ImaTwitter", "ImaViber", "ImaVK", "ImaLine", "ImaInstagram", "ImaTelegram",
                          "ponudaFollow1"})
      KeyStore::DeleteKey(k);
    for (const auto& k : s.kljucevi) KeyStore::SetString(k, "sss");
    OtvoriFollow();
    EXPECT_EQ(Polja(), s.polja);
    EXPECT_NEAR(Follow()->visina(), s.visina, 1e-5) << s.polja;
    EXPECT_EQ(Follow()->PrebrojAktivnePonude(), static_cast<int>(s.polja.size()));
    // The dialog has to be closed between cases, because the next opening is what lists the rows
    // again from the new keys.
    hub->UgasiSveDijalogeBezPustanjeAnimcije();
    Sekundi(2.0 / 60);
  }
}

TEST_F(PonudeTest, EveryOfferPaidClosesTheDialogAFrameAfterItOpens) {
  // All nine paid marks are set, including that of the row which needs no app, so nothing is left
  // to list.
  for (int i = 0; i < 9; ++i) KeyStore::SetString("ponudaFollow" + std::to_string(i), "sss");
  OtvoriFollow();
  EXPECT_FALSE(Vidi("3.FollowPonude"));
  EXPECT_FALSE(Konstante::dialogActive);
}

// Row 2 is tapped before row 1, yet the return pays row 1: pending offers are paid in row order,
// one for each return, and not in the order of the taps.
TEST_F(PonudeTest, AReturnPaysTheFirstPendingOfferOnlyWithTheNotice) {
  KeyStore::SetString("ImaFacebook", "sss");
  OtvoriFollow();
  const int koini = Konstante::brojKoina;
  Tapni("Polje2");
  Tapni("Polje1");
  EXPECT_EQ(mostPonuda->poslato, (std::vector<std::string>{"CallFBLikePage", "CallFBLikeCompany"}));

  Povratak();
  EXPECT_TRUE(KeyStore::HasKey("ponudaFollow0"));
  EXPECT_FALSE(KeyStore::HasKey("ponudaFollow1"));
  EXPECT_EQ(Konstante::brojKoina, koini + 50);
  EXPECT_TRUE(Vidi("4.RewardDijalog"));
  // The reward notice takes the place of the offers dialog, and that hiding is why the next return
  // pays nothing.
  EXPECT_FALSE(Vidi("3.FollowPonude"));
  EXPECT_EQ(Na<TextMesh>("RewardText")->text, "+50");
  // The second offer stays pending through the payment of the first and through the hiding and
  // reopening that follow.
  EXPECT_TRUE(Follow()->Ceka(1));

  // Hidden, the dialog hears no return; shown again, the next return pays the second.
  Povratak();
  EXPECT_FALSE(KeyStore::HasKey("ponudaFollow1"));
  OtvoriFollow();
  // Row 1 is gone because it was paid. Row 2 is still listed although its tap is pending, since a
  // row disappears with payment and not with the tap.
  EXPECT_EQ(Polja(), "23");
  Povratak();
  EXPECT_TRUE(KeyStore::HasKey("ponudaFollow1"));
  EXPECT_EQ(Konstante::brojKoina, koini + 100);
}

TEST_F(PonudeTest, OfflineTapAsksForTheNoticeAndLeavesNothingPending) {
  KeyStore::SetString("ImaFacebook", "sss");
  OtvoriFollow();
  // The network is lost after the dialog is open, so it is the tap itself that has to look at the
  // flag.
  Konstante::ImaNet = false;
  Tapni("Polje1");
  EXPECT_EQ(mostPonuda->poslato, (std::vector<std::string>{"NemaNetToast"}));
  EXPECT_FALSE(Follow()->Ceka(0));
  Povratak();
  EXPECT_FALSE(KeyStore::HasKey("ponudaFollow0"));
  EXPECT_TRUE(Vidi("3.FollowPonude"));
}

TEST_F(PonudeTest, TheLastOfferPaidLeavesTheNoticeUpInDiamondsOffTheCoinsTab) {
  // With both shop flags off the reward comes in diamonds. No app mark is set, so row 3 is the
  // sole offer and paying it empties the list.
  Konstante::coinsShop = Konstante::diamondsShop = false;
  OtvoriFollow();
  ASSERT_EQ(Polja(), "3");
  const int dijamanti = Konstante::brojDijamanata;
  Tapni("Polje3");
  Povratak();
  // Half a second gives the emptied dialog time to close itself; that closing must not take the
  // reward notice down with it.
  Sekundi(0.5);
  EXPECT_EQ(Konstante::brojDijamanata, dijamanti + 2);
  EXPECT_TRUE(Vidi("4.RewardDijalog"));
  EXPECT_TRUE(Vidi("RewardIkonaDijamant"));
  EXPECT_FALSE(Vidi("3.FollowPonude"));
}

// Report and return are two ways to the same payment, and whichever comes first settles it. The
// invite in row 1 differs: returns pay nothing for it, and the report pays 100.
TEST_F(PonudeTest, ShareOffersArePaidOnceByTheReportOrTheReturn) {
  // What happens to one share, step by step: "tap", "report", "return"; then whether it was paid.
  struct Slucaj {
    const char* polje;
    const char* izvestaj;
    std::vector<std::string> koraci;
    int placeno;  // coins credited
  };
  KeyStore::SetString("ImaFacebook", "sss");
  auto* bridge = most->gameObject()->AddComponent<ShareKomunikacija>();
  for (const Slucaj& s : std::vector<Slucaj>{
           {"Polje2", "UspesanFacebookShareShop", {"tap", "report", "return", "return"}, 50},
           {"Polje2", "UspesanFacebookShareShop", {"tap", "return", "report"}, 50},
           {"Polje5", "UspesanDefaultShareShop", {"tap", "return"}, 50},
           {"Polje1", "UspesanGoogleInvite", {"tap", "return", "return"}, 0},
           {"Polje1", "UspesanGoogleInvite", {"tap", "report", "report"}, 100},
       }) {
    // The rows are used in several cases, so the paid marks are removed before each; a row already
    // paid would not be listed and could not be tapped.
    for (int i = 0; i < 5; ++i) KeyStore::DeleteKey("ponudaShare" + std::to_string(i));
    // The balance runs on through the cases, so each one is measured against its own starting
    // amount.
    const int koini = Konstante::brojKoina;
    OtvoriShare();
    for (const auto& k : s.koraci) {
      // A payment puts the notice in place of the dialog, and a hidden dialog pays nothing.
      // Reopening it makes sure that a repeated report or return is refused because the offer is
      // paid, not because the dialog is hidden.
      if (!Vidi("2.SharePonude")) OtvoriShare();
      if (k == "tap") Tapni(s.polje);
      if (k == "return") Povratak();
      if (k == "report") {
        // The report enters by method name with a string argument on the bridge component, so its
        // forwarding to the dialog is tested along with the payment.
        bridge->SendMessage(s.izvestaj, std::string("x"));
        Sekundi(2.0 / 60);
      }
    }
    EXPECT_EQ(Konstante::brojKoina - koini, s.placeno) << s.polje << " " << s.koraci.size();
    hub->UgasiSveDijalogeBezPustanjeAnimcije();
    Sekundi(2.0 / 60);
  }
  // The very first tap was on row 2 of the first case, which fixes the request that row sends.
  EXPECT_EQ(mostPonuda->poslato.front(), "ShareSlikeFBIzSharePonude");
}

// The offer was tapped and is waiting, and the handler is called directly, so it is the hidden
// state of the dialog that stops the payment.
TEST_F(PonudeTest, AReportWhileTheDialogIsHiddenPaysNothing) {
  KeyStore::SetString("ImaFacebook", "sss");
  OtvoriShare();
  Tapni("Polje2");
  hub->UgasiSveDijalogeBezPustanjeAnimcije();
  Sekundi(2.0 / 60);
  Share()->UspesanFacebookShare();
  EXPECT_FALSE(KeyStore::HasKey("ponudaShare1"));
}

// The value is looked up by the offer's name in the currency of the open shop tab, here 50 coins.
// A name that is not in the list gives 0 and no error.
TEST_F(PonudeTest, AnUnknownNameIsWorthNothing) {
  EXPECT_EQ(Follow()->NadjiIndkesDugmetaIVratiVrednost("LikeVornhald"), 50);
  EXPECT_EQ(Follow()->NadjiIndkesDugmetaIVratiVrednost("NoSuchOffer"), 0);
}

// The stand-alone shop's copies, in a bare scene with their own screen flow.
class ShopProtok : public Component {
  BAMBOO_COMPONENT(ShopProtok)
 public:
  // Keeps amounts and actions in one list, so the order between setting the reward and showing the
  // notice can be checked.
  std::vector<std::string> pozivi;
  static void RegisterMethods(auto& t) {
    t.Add("PodesiRewardDijalog", &ShopProtok::PodesiRewardDijalog);
    t.Add("UpaliRewardDijalog", &ShopProtok::UpaliRewardDijalog);
    // The registered name, not the C++ name Ugasi, is the one a message has to use.
    t.Add("UgasiSveDijalogeBezPustanjeAnimcije", &ShopProtok::Ugasi);
  }
  void PodesiRewardDijalog(int v) { pozivi.push_back("+" + std::to_string(v)); }
  void UpaliRewardDijalog() { pozivi.push_back("notice"); }
  void Ugasi() { pozivi.push_back("close"); }
};

// Without the house scene, the fixture creates the two objects by itself: one that records the
// screen flow and one that receives the host's reports.
class PonudePosebanShopTest : public CoreTest {
 protected:
  PonudePosebanShopTest() {
    protok = engine.CreateObject("KontrolaZaShopProtoka")->AddComponent<ShopProtok>();
    engine.CreateObject("Komunikacija")->AddComponent<ShareKomunikacija>();
  }
  // Builds a dialog of type T with its rows. The object's name matters to callers that depend on
  // the bridge finding it, and redova must not exceed the number of offers in ponude(), which is
  // indexed by row.
  template <class T>
  T* Dijalog(const char* ime, int redova) {
    GameObject* o = engine.CreateObject(ime);
    // The object stays inactive until its flow object, rows and sorter records are filled in, so
    // it is first shown with complete data.
    o->SetActive(false);
    auto* d = o->AddComponent<T>();
    d->kontrolaProtoka = protok->gameObject();
    for (int i = 0; i < redova; ++i) {
      d->sveponude.push_back(engine.CreateObject("Red" + std::to_string(i), o));
      PonudeDijalog::Sorter s;
      s.RedniBroj = i;
      // Each row has its own value, so a wrong row shows in the amount: row 0 pays 10 coins or 1
      // diamond, row 7 pays 80 coins or 8 diamonds.
      s.vrednostNovcici = 10 * (i + 1);
      s.vrednostDijmanti = i + 1;
      s.kljucZaApp = "DefaultShare";
      s.ime_Elementa = d->ponude()[i].ime;
      d->sorter.push_back(s);
    }
    o->SetActive(true);
    engine.Step(1.0 / 60);
    return d;
  }
  ShopProtok* protok = nullptr;
};

TEST_F(PonudePosebanShopTest, FollowCopyHasEightOffersAndTheHeightOfSeven) {
  auto* d = Dijalog<ShareFollowPonudePosebanShop>("FollowPonudePosebanShop", 8);
  EXPECT_EQ(d->ponude().size(), 8u);
  EXPECT_EQ(d->ponude().back().polje, std::string("Polje8"));
  // Eight rows are listed, but 3.66 is six steps of 0.61, the height seven rows already reach.
  EXPECT_NEAR(d->visina(), 3.66f, 1e-5);
}

TEST_F(PonudePosebanShopTest, TheInviteReportReachesTheStandAloneCopy) {
  Konstante::coinsShop = true;
  // The dialog must carry the name the bridge component looks for, or the report would not reach
  // it.
  auto* d = Dijalog<SharePonudeDijalogPosebanShop>(ShareKomunikacija::kSharePonude, 5);
  engine.Find("Komunikacija")->SendMessage("UspesanGoogleInvite", std::string("x"));
  engine.Step(1.0 / 60);
  EXPECT_TRUE(d->Placena(0));
  // The scene starts with 100 coins, and row 0 adds the 10 from its sorter record rather than the
  // 100 the invite pays in the house.
  EXPECT_EQ(Konstante::brojKoina, 100 + 10);
  // The amount is set before the notice is shown, and the dialog asks the flow for nothing else.
  EXPECT_EQ(protok->pozivi, (std::vector<std::string>{"+10", "notice"}));
}

}  // namespace
}  // namespace bamboo::test
