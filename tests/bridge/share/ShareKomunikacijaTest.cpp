// The bridge's share half with a recording host, a data folder in a temporary folder and
// recorders in place of the bridge's generic command, the share offers and the shop's code panel.
#include "bridge/share/ShareKomunikacija.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../../core/CoreTest.h"
#include "../../support/TempDir.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"
#include "engine/services/DataFolder.h"
#include "engine/services/RecordingHost.h"
#include "engine/services/Resources.h"
#include "platform/FileDataFolder.h"
#include "platform/FileResources.h"
#include "platform/PngImageCodec.h"

namespace bamboo::test {
namespace {

// Stands in for the receivers of the bridge's messages and keeps them in order of arrival.
// Messages find their method by the names registered here, which need not match the C++ names:
// UspesanInstagramShare runs Instagram. RazneFunkcije notes only its argument, since that argument
// is itself the command; the others note the message name, with the argument behind it if there is
// one.
class Snimac : public Component {
  BAMBOO_COMPONENT(Snimac)
 public:
  std::vector<std::string> pozivi;
  static void RegisterMethods(auto& t) {
    t.Add("RazneFunkcije", &Snimac::RazneFunkcije);
    t.Add("UspesanInstagramShare", &Snimac::Instagram);
    t.Add("UspesanFacebookShare", &Snimac::Facebook);
    t.Add("MojaSifra", &Snimac::MojaSifra);
    t.Add("KupioKovcegUzPomocKoda", &Snimac::Kovceg);
    t.Add("NeispravnaSifra", &Snimac::Neispravna);
  }
  void RazneFunkcije(std::string s) { Zapisi(s); }
  void Instagram() { Zapisi("UspesanInstagramShare"); }
  void Facebook() { Zapisi("UspesanFacebookShare"); }
  void MojaSifra(std::string s) { Zapisi("MojaSifra " + s); }
  void Kovceg() { Zapisi("KupioKovcegUzPomocKoda"); }
  void Neispravna() { Zapisi("NeispravnaSifra"); }
  // Where the calls go when the test outlives the recorder.
  std::vector<std::string>* van = nullptr;

 private:
  void Zapisi(std::string s) { (van ? *van : pozivi).push_back(std::move(s)); }
};

class ShareTest : public CoreTest {
 protected:
  // The engine owns the services; the pointers kept here are borrowed and serve to prepare files
  // and read the recorded calls.
  ShareTest() {
    folder = engine.SetService<DataFolder>(std::make_unique<FileDataFolder>(dir.path()));
    engine.SetService<ImageCodec>(std::make_unique<PngImageCodec>());
    engine.SetService<Resources>(std::make_unique<FileResources>(engine.resourceRoot()));
    host = static_cast<RecordingHost*>(engine.SetService<Host>(std::make_unique<RecordingHost>()));
  }
  // The bridge object, after a scene of that build index has been loaded.
  void Most(int scena = 2) {
    auto file = dir.path() / "empty.json";
    // The stream is a temporary, so the file is written and closed before the next statement loads
    // it. The scene is empty because only its build index matters to the code under test.
    std::ofstream(file) << R"({"objects": []})";
    ASSERT_TRUE(engine.scenes().LoadSceneFile(file.string(), scena, "scene"));
    GameObject* o = engine.CreateObject("Komunikacija");
    most = o->AddComponent<Snimac>();
    share = o->AddComponent<ShareKomunikacija>();
  }
  // Writes through a path relative to the data folder but returns the absolute one, which is what
  // the share methods take. Calling it again replaces a stamped picture with a plain one.
  std::string Slika(const std::string& ime) {
    folder->CreateFolder("Tessgrove");
    folder->Write("Tessgrove/" + ime, *PngImageCodec().EncodePng(Image(40, 30, {10, 20, 30, 255})));
    return (dir.path() / "Tessgrove" / ime).string();
  }
  // A call that was not made, or has fewer arguments, gives an empty string, so calls with and
  // without a second argument can be compared in the same way.
  std::string Arg(const RecordingHost::CallRecord* c, size_t i) const {
    return c && i < c->args.size() ? std::get<std::string>(c->args[i]) : "";
  }
  void Sekundi(double s) {
    for (int i = 0; i < static_cast<int>(s * 60); ++i) engine.Step(1.0 / 60);
  }

  TempDir dir{"share"};
  DataFolder* folder = nullptr;
  RecordingHost* host = nullptr;
  Snimac* most = nullptr;
  ShareKomunikacija* share = nullptr;
};

// The four share methods run the same steps, but only the Twitter one passes the stored language
// as a second argument. The flag is raised and the picture written anew in each round, so that
// neither the flag nor the stamp can be left over from the method before.
TEST_F(ShareTest, ASharedPictureIsStampedInPlaceBeforeTheHostGetsItsPath) {
  struct Slucaj {
    void (ShareKomunikacija::*op)(std::string);
    const char* metoda;
    bool jezik;
  };
  Most();
  KeyStore::SetString("jezik", "Nemacki");
  share->watermark = "Splash/1";  // any picture of resources/ stamps
  for (Slucaj s : {Slucaj{&ShareKomunikacija::FaceShareSlike, "ShareSlikeFB", false},
                   Slucaj{&ShareKomunikacija::TwitterShareSlike, "ShareSlikeTW", true},
                   Slucaj{&ShareKomunikacija::InstagramShareSlike, "ShareSlikeIN", false},
                   Slucaj{&ShareKomunikacija::DefaultShareSlike, "DefaultShareSlike", false}}) {
    SCOPED_TRACE(s.metoda);
    Konstante::moguNotifikacije = true;
    const std::string putanja = Slika("Photo01.png");
    const std::string pre = *folder->Read("Tessgrove/Photo01.png");
    (share->*s.op)(putanja);
    const auto* poziv = host->Last(s.metoda);
    ASSERT_NE(poziv, nullptr);
    EXPECT_EQ(Arg(poziv, 0), putanja);
    EXPECT_EQ(Arg(poziv, 1), s.jezik ? "Nemacki" : "");
    EXPECT_NE(*folder->Read("Tessgrove/Photo01.png"), pre) << "the file was rewritten with the stamp";
    EXPECT_FALSE(Konstante::moguNotifikacije);
  }
}

// Tries a missing file inside the folder, a path outside it and one that climbs out through "..",
// each with all four methods. None reaches the host, but the flag differs: Facebook and Twitter
// clear it before the picture is read, so it stays cleared after a refusal, while Instagram and
// the default share leave it raised.
TEST_F(ShareTest, APictureThatCannotBeReadOrLiesOutsideTheDataFolderIsNotShared) {
  struct Slucaj {
    void (ShareKomunikacija::*op)(std::string);
    const char* metoda;
    bool prvoBrise;  // clears the notification flag before the stamp
  };
  Most();
  LogCapture log;
  for (const std::string& putanja : {(dir.path() / "Tessgrove/Photo09.png").string(), std::string("/etc/hostname"),
                                     (dir.path() / "../elsewhere.png").string()}) {
    for (Slucaj s : {Slucaj{&ShareKomunikacija::FaceShareSlike, "ShareSlikeFB", true},
                     Slucaj{&ShareKomunikacija::TwitterShareSlike, "ShareSlikeTW", true},
                     Slucaj{&ShareKomunikacija::InstagramShareSlike, "ShareSlikeIN", false},
                     Slucaj{&ShareKomunikacija::DefaultShareSlike, "DefaultShareSlike", false}}) {
      SCOPED_TRACE(std::string(s.metoda) + " " + putanja);
      Konstante::moguNotifikacije = true;
      (share->*s.op)(putanja);
      EXPECT_EQ(host->Count(s.metoda), 0u);
      EXPECT_EQ(Konstante::moguNotifikacije, !s.prvoBrise);
    }
  }
  EXPECT_TRUE(log.Contains("refused picture '/etc/hostname'"));
}

// The first refresh asks through the bridge's generic command and stores "aaa" under the
// permission key; the second finds the key and does not ask. Both refreshes still reach the host.
TEST_F(ShareTest, TheStoragePermissionIsAskedOnlyBeforeTheFirstGalleryRefresh) {
  Most();
  share->OsveziGaleriju("/data/Tessgrove/Photo01.png");
  share->OsveziGaleriju("/data/Tessgrove/Photo02.png");
  EXPECT_EQ(most->pozivi, std::vector<std::string>{"ProveriPermisijuExternalStorage"});
  EXPECT_EQ(KeyStore::GetString(ShareKomunikacija::kKljucPermisije), "aaa");
  ASSERT_EQ(host->Count("OsveziGaleriju"), 2u);
  EXPECT_EQ(Arg(host->Last("OsveziGaleriju"), 0), "/data/Tessgrove/Photo02.png");
}

TEST_F(ShareTest, GenericCommandsAndCodeMessages) {
  Most();
  // Only the exact word "bojanaka" selects ShareGalery0; anything else, even "bojanke" or an empty
  // string, selects ShareGalery1.
  for (const char* arg : {"bojanaka", "shareSlike", "bojanke", ""}) share->PodesiTekstZaShare(arg);
  share->PozoviGoogleInvite();
  EXPECT_EQ(most->pozivi,
            (std::vector<std::string>{"ShareGalery0", "ShareGalery1", "ShareGalery1", "ShareGalery1", "CallGoogleInvite"}));
  share->AskForCode("aaa");
  share->ShareCode("123456");
  EXPECT_EQ(Arg(host->Last("AskFriendsForCode"), 0), "aaa");
  EXPECT_EQ(Arg(host->Last("ShareMyCode"), 0), "123456");
  share->GetMyCode();
  share->CheckCode("654321");
  EXPECT_EQ(host->calls.size(), 2u) << "asking for and checking a code calls no host method";
}

// Answers are passed on in scenes 2 and 18 and dropped in scene 7, even with a check under way. A
// chest needs an earlier CheckCode, and the first ValidCode uses that up, so two answers give one
// chest. MyCode and InvalidCode need no check, which is why the third case still gets both of
// their messages.
TEST_F(ShareTest, CodeAnswersReachTheShopOnlyInTheHouseAndAChestOnlyForACheckedCode) {
  struct Slucaj {
    const char* ime;
    int scena;
    bool shop, proverava;
    std::vector<std::string> shopDobija;
  };
  for (const Slucaj& s :
       {Slucaj{"house with the shop, a code being checked", 2, true, true, {"MojaSifra 111222", "KupioKovcegUzPomocKoda", "NeispravnaSifra"}},
        Slucaj{"big-pet house", 18, true, true, {"MojaSifra 111222", "KupioKovcegUzPomocKoda", "NeispravnaSifra"}},
        Slucaj{"no code asked about", 2, true, false, {"MojaSifra 111222", "NeispravnaSifra"}},
        Slucaj{"album scene", 7, true, true, {}}}) {
    SCOPED_TRACE(s.ime);
    Most(s.scena);
    Snimac* shop = engine.CreateObject(ShareKomunikacija::kShopZaCoins)->AddComponent<Snimac>();
    if (s.proverava) share->CheckCode("654321");
    share->MyCode("111222");
    share->ValidCode("x");
    share->ValidCode("x");  // a second answer pays nothing
    share->InvalidCode("x");
    EXPECT_EQ(shop->pozivi, s.shopDobija);
  }
}

TEST_F(ShareTest, TheInstagramReportWaitsTwoSecondsAndFindsTheOffersAgain) {
  Most();
  std::vector<std::string> placeno;
  GameObject* ponude = engine.CreateObject(ShareKomunikacija::kSharePonude);
  // The recorder writes to the test's own list because its object is destroyed further down, and
  // the list is still read after that.
  ponude->AddComponent<Snimac>()->van = &placeno;
  share->UspesanFacebookShareShop("");
  share->UspesanInstaShareShop("");
  // The Facebook report arrives at once, while the Instagram one is still waiting at 1.9 s and has
  // landed by 2.1 s.
  Sekundi(1.9);
  EXPECT_EQ(placeno, std::vector<std::string>{"UspesanFacebookShare"});
  Sekundi(0.2);
  EXPECT_EQ(placeno, (std::vector<std::string>{"UspesanFacebookShare", "UspesanInstagramShare"}));

  // The offers go 0.5 s into the wait, so the report has to look for them when it lands; finding
  // none, it must end quietly and leave the count at 2.
  share->UspesanInstaShareShop("");
  Sekundi(0.5);
  engine.Destroy(ponude);  // the shop is left before the report lands
  Sekundi(2);
  EXPECT_EQ(placeno.size(), 2u);
}

}  // namespace
}  // namespace bamboo::test
