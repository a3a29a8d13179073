// What the side scenes' shop switches to, in the real scenes of the album and the nail salon: the
// follow and share offers paid by the return to the game or by the host's report, with the reward
// notice in their place, and the wheel of fortune that takes the shop's place after a video.
#include "PosebanShopScena.h"
#include "bridge/share/ShareKomunikacija.h"
#include "core/state/KeyStore.h"
#include "economy/standalone/KontrolaProtokaKrozEkraneZaShop.h"
#include "economy/wheel/PodesavanjePoljaNaTocku.h"
#include "economy/wheel/tocakSrece.h"
#include "economy/wheel/wheeloffortune.h"

namespace bamboo::test {
namespace {

class PosebanShopPonudeTest : public PosebanShopTest {
 protected:
  void Ucitaj(int scena) {
    PosebanShopTest::Ucitaj(scena);
    // The bridge's share half hands the host's reports to the offers, as in the running game.
    most->gameObject()->AddComponent<ShareKomunikacija>();
  }
  void Povratak() {
    engine.SetApplicationPaused(true);
    engine.SetApplicationPaused(false);
    Korak(2.0 / 60);
  }
  void Izvestaj(const char* metoda) {
    most->gameObject()->SendMessage(metoda, std::string("x"));
    Korak(2.0 / 60);
  }
  std::string Nagrada() const { return Tekst("4.RewardDijalog", "4.RewardDijalogKartica/RewardText"); }
};

TEST_F(PosebanShopPonudeTest, AFollowTappedIsPaidAtTheReturnWithTheNotice) {
  for (int scena : {kAlbum, kSalon}) {
    SCOPED_TRACE(scena);
    Ucitaj(scena);
    KeyStore::DeleteKey("ponudaFollow0");
    KeyStore::SetString("ImaFacebook", "sadsad");
    Novac(100, 10);
    Konstante::coinsShop = true;
    Konstante::diamondsShop = false;
    Otvori();
    ASSERT_TRUE(Vidi("DugmeShopItemFollow")) << "offers are open, so the follow button shows";
    // The two pages, the channel: 50 coins each.
    EXPECT_EQ(Tekst("ShopZaCoinsPosebanEkran", "KoiniDeo/DugmeShopItemFollow/Znacka/BrojKoinaFollow"), "150");
    Tapni("DugmeShopItemFollow");
    ASSERT_TRUE(Vidi("3.FollowPonude"));
    EXPECT_FALSE(Vidi("Polje9")) << "no Telegram here";

    Tapni("Polje1");
    EXPECT_TRUE(most->Bilo("RazneFunkcije(CallFBLikeCompany)"));
    EXPECT_EQ(Konstante::brojKoina, 100) << "nothing is paid before the return";
    Povratak();
    EXPECT_EQ(KeyStore::GetString("ponudaFollow0", ""), "sss");
    EXPECT_EQ(Konstante::brojKoina, 150);
    EXPECT_TRUE(Vidi("4.RewardDijalog"));
    EXPECT_FALSE(Vidi("3.FollowPonude")) << "the notice takes the dialog's place";
    EXPECT_EQ(Nagrada(), "+50");
    EXPECT_TRUE(Vidi("RewardIkonaNovcic"));
    EXPECT_TRUE(Vidi("ShopZaCoinsPosebanEkran")) << "the shop stays under the notice";

    Povratak();
    EXPECT_EQ(Konstante::brojKoina, 150) << "one payment for one follow";
    Tapni("OKDugme");
    EXPECT_FALSE(Vidi("4.RewardDijalog"));
    EXPECT_TRUE(Vidi("ShopZaCoinsPosebanEkran"));
    EXPECT_EQ(Tekst("ShopZaCoinsPosebanEkran", "KoiniDeo/DugmeShopItemFollow/Znacka/BrojKoinaFollow"), "100");
    Tapni("CloseDuggme");
  }
}

TEST_F(PosebanShopPonudeTest, AShareReportPaysOnceAndTheInviteOnlyByItsReport) {
  Ucitaj(kSalon);
  KeyStore::SetString("ImaFacebook", "sadsad");
  Novac(0, 10);
  Konstante::coinsShop = false;
  Konstante::diamondsShop = true;
  Otvori();
  ASSERT_TRUE(Vidi("DugmeShopItemShare"));
  Tapni("DugmeShopItemShare");
  ASSERT_TRUE(Vidi("2.SharePonude"));

  // Facebook: tapped, then reported; the return after the report pays nothing more.
  Tapni("Polje2");
  EXPECT_TRUE(most->Bilo("RazneFunkcije(ShareSlikeFBIzSharePonude)"));
  Izvestaj("UspesanFacebookShareShop");
  EXPECT_EQ(KeyStore::GetString("ponudaShare1", ""), "sss");
  EXPECT_EQ(Konstante::brojDijamanata, 12);
  EXPECT_EQ(Nagrada(), "+2");
  EXPECT_TRUE(Vidi("RewardIkonaDijamant")) << "paid in diamonds on the diamonds tab";
  Povratak();
  Izvestaj("UspesanFacebookShareShop");
  EXPECT_EQ(Konstante::brojDijamanata, 12) << "a share is paid once";
  Tapni("xDugmeRewardDijalog");
  EXPECT_FALSE(Vidi("4.RewardDijalog"));

  // The invitation asks the host, and no return pays it: only the report does.
  Tapni("DugmeShopItemShare");
  Tapni("Polje1");
  EXPECT_TRUE(most->Bilo("RazneFunkcije(CallGoogleInvite)"));
  Povratak();
  EXPECT_FALSE(KeyStore::HasKey("ponudaShare0"));
  EXPECT_TRUE(Vidi("2.SharePonude"));
  Izvestaj("UspesanGoogleInvite");
  EXPECT_EQ(KeyStore::GetString("ponudaShare0", ""), "sss");
  EXPECT_EQ(Konstante::brojDijamanata, 17);
  EXPECT_EQ(Nagrada(), "+5");

  // With the dialog closed a report reaches nobody and pays nothing.
  Nazad();
  Izvestaj("UspesanDefaultShareShop");
  EXPECT_FALSE(KeyStore::HasKey("ponudaShare4"));
  EXPECT_EQ(Konstante::brojDijamanata, 17);
}

class PosebanShopTocakTest : public PosebanShopTest {
 protected:
  void SetUp() override {
    Ucitaj(kAlbum);
    tocak = Objekat("13.TocakSreceEkran")->GetComponent<tocakSrecePosebanShop>();
    pogon = Objekat("TocakPivot")->GetComponent<wheeloffortunePosebanShop>();
    ASSERT_NE(tocak, nullptr);
    ASSERT_NE(pogon, nullptr);
  }
  // As the bridge does when a rewarded video ends in a side scene.
  void Video() {
    engine.Find(KontrolaProtokaKrozEkraneZaShop::kObjectName)->SendMessage("UpaliWheelOfFortuneEkran");
    Korak(0.2);
  }
  void DoMirovanja() {
    for (int i = 0; i < 30 * 60 && pogon->okreciTocak; ++i) engine.Step(kFrame);
    ASSERT_FALSE(pogon->okreciTocak);
  }
  tocakSrecePosebanShop* tocak = nullptr;
  wheeloffortunePosebanShop* pogon = nullptr;
};

TEST_F(PosebanShopTocakTest, AVideoSwapsTheShopForTheWheelWhichPaysItsFieldAndGoesBack) {
  Novac(1000, 20);
  Otvori();
  Video();
  EXPECT_TRUE(Vidi("13.TocakSreceEkran"));
  EXPECT_FALSE(Vidi("ShopZaCoinsPosebanEkran"));
  Korak(8);
  EXPECT_TRUE(pogon->okreciTocak && pogon->vrtiTocak) << "it turns until the child stops it";

  Tapni("StopDugme");
  DoMirovanja();
  ASSERT_EQ(tocak->stanjeDugmica(), 2);
  PodesavanjePoljaNaTocku* polje = tocak->Polje(tocak->redniBrojDobitneNagrade);
  ASSERT_NE(polje, nullptr);
  const bool koini = polje->VratiTipNagrade() == PodesavanjePoljaNaTocku::Koini;
  EXPECT_EQ(Konstante::brojKoina, 1000 + (koini ? polje->VratiKolicinuNagrade() : 0));
  EXPECT_EQ(Konstante::brojDijamanata, 20 + (koini ? 0 : polje->VratiKolicinuNagrade()));
  EXPECT_TRUE(Vidi(koini ? "NagradaKoini" : "NagradaDijamanti"));

  Tapni("CollectDugme");
  EXPECT_EQ(tocak->stanjeDugmica(), 4) << "no video ready: the child can only leave";
  Tapni("CloseDugme4");
  EXPECT_FALSE(Vidi("13.TocakSreceEkran"));
  EXPECT_TRUE(Vidi("ShopZaCoinsPosebanEkran"));
  EXPECT_EQ(Konstante::brojKoina + Konstante::brojDijamanata,
            1020 + polje->VratiKolicinuNagrade()) << "collecting and leaving pay nothing more";
}

TEST_F(PosebanShopTocakTest, TheCloseButtonBrakesThenLeavesAndAVideoOnTheWheelSpinsItAgain) {
  Otvori();
  Video();
  Tapni("CloseDugmeGore");
  EXPECT_FALSE(pogon->vrtiTocak) << "Close brakes a driven wheel";
  EXPECT_TRUE(Vidi("13.TocakSreceEkran"));
  DoMirovanja();

  // A video watched from the wheel is another spin, not a second wheel.
  Video();
  EXPECT_EQ(tocak->stanjeDugmica(), 0);
  EXPECT_TRUE(pogon->okreciTocak);
  EXPECT_FALSE(Vidi("ShopZaCoinsPosebanEkran"));
  Tapni("CloseDugmeGore");
  DoMirovanja();
  Tapni("CloseDugmeGore");
  EXPECT_FALSE(Vidi("13.TocakSreceEkran"));
  EXPECT_TRUE(Vidi("ShopZaCoinsPosebanEkran"));
}

}  // namespace
}  // namespace bamboo::test
