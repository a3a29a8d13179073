// The house's photo gallery on photo files in a temporary data folder: the walk through the photos
// with the gaps that deleting leaves and the wrap-around at either end, deleting through dialog 20
// down to the last photo, the share steps that send a fresh copy and never touch the stored photo,
// the frame fitted to the screen and the share buttons spread across it.
#include <gtest/gtest.h>

#include "core/state/KeyStore.h"
#include "engine/render/Presentation.h"
#include "engine/services/DataFolder.h"
#include "platform/FileDataFolder.h"
#include "platform/PngImageCodec.h"
#include "support/TempDir.h"
#include "ui/UiTest.h"
#include "ui/photos/PodesiRam.h"
#include "ui/photos/ShareScreenController.h"

namespace bamboo::test {
namespace {

// What the bridge is told to share.
class SnimacDeljenja : public Component {
  BAMBOO_COMPONENT(SnimacDeljenja)
 public:
  // Each entry is the message name, a space and the argument, in order of arrival, so a test can
  // compare the whole sequence or only the last call.
  std::vector<std::string> pozivi;
  static void RegisterMethods(auto& t) {
    // Messages are found by these names, and the handlers below put the same names into the
    // record. A name changed in one place must be changed in the other too.
    t.Add("DefaultShareSlike", &SnimacDeljenja::Default);
    t.Add("InstagramShareSlike", &SnimacDeljenja::Instagram);
    t.Add("PodesiTekstZaShare", &SnimacDeljenja::Tekst);
  }
  void Default(std::string p) { pozivi.push_back("DefaultShareSlike " + p); }
  void Instagram(std::string p) { pozivi.push_back("InstagramShareSlike " + p); }
  void Tekst(std::string p) { pozivi.push_back("PodesiTekstZaShare " + p); }
};

class Galerija : public UiTest {
 protected:
  // The base fixture has already built the house when the folder service is replaced, so photos
  // are read from and written to the temporary folder. The recorder sits on the bridge's own
  // object, where the gallery's share messages arrive.
  Galerija() : dir("galerija") {
    folder = engine.SetService<DataFolder>(std::make_unique<FileDataFolder>(dir.path()));
    engine.SetService<ImageCodec>(std::make_unique<PngImageCodec>());
    deljenje = most->gameObject()->AddComponent<SnimacDeljenja>();
  }
  // Photos of these numbers, each a small picture of its own colour, and "brojka".
  void Slike(std::vector<int> brojevi, int brojka) {
    folder->CreateFolder("/Tessgrove");
    for (int n : brojevi) {
      // The pictures have the 9:16 shape of real photos. The red value is 40 * n, so photo 1 has
      // 40 and photo 4 has 160; numbers above 6 would overflow the byte.
      Image slika(27, 48, Rgba{uint8_t(40 * n), 120, 200, 255});
      folder->WriteAtomic("/Tessgrove/Photo0" + std::to_string(n) + ".png", *PngImageCodec().EncodePng(slika));
    }
    // The highest number is given apart from the list of files, so a test can leave gaps: {1, 2,
    // 4} with 4 means that photo 3 was deleted.
    KeyStore::SetInt("brojka", brojka);
  }
  void Otvori() {
    Pozovi("UpaliShare");
    engine.Step(1.0 / 60);
    ASSERT_TRUE(Vidi(ShareScreenController::kObjectName));
  }
  ShareScreenController& galerija() const {
    return *Objekat(ShareScreenController::kObjectName)->GetComponent<ShareScreenController>();
  }
  bool Strelice() const { return Vidi("StrelicaLevo") && Vidi("StrelicaDesno"); }

  TempDir dir;
  DataFolder* folder = nullptr;
  SnimacDeljenja* deljenje = nullptr;
};

TEST_F(Galerija, TheArrowsSkipTheGapsAndWrapAroundAtBothEnds) {
  Slike({1, 2, 4}, 4);
  // Clearing the log before opening makes sure the path found below was logged by this opening.
  log.Clear();
  Otvori();
  EXPECT_EQ(galerija().trenutnoPrikazan, 4);
  EXPECT_TRUE(log.Contains("Putanja do slike: /Tessgrove/Photo02.png")) << "the photo before the newest waits in slot 2";
  EXPECT_TRUE(Strelice());
  const struct {
    const char* strelica;
    // From 4 the left arrow skips the missing 3 and lands on 2, then 1, then wraps to 4. The right
    // arrow wraps from 4 to 1, then goes to 2 and jumps over the gap to 4.
    int posle;
  } koraci[] = {{"StrelicaLevoDugme", 2}, {"StrelicaLevoDugme", 1}, {"StrelicaLevoDugme", 4},
                {"StrelicaDesnoDugme", 1}, {"StrelicaDesnoDugme", 2}, {"StrelicaDesnoDugme", 4}};
  // The gallery opens with the primary slot in front. Each move loads the next photo into the
  // other slot, so the flag has to flip on every tap.
  bool primarni = true;
  for (const auto& k : koraci) {
    SCOPED_TRACE(std::string(k.strelica) + " " + std::to_string(k.posle));
    log.Clear();
    Tapni(k.strelica);
    EXPECT_EQ(galerija().trenutnoPrikazan, k.posle);
    EXPECT_TRUE(log.Contains("Putanja do slike: /Tessgrove/Photo0" + std::to_string(k.posle) + ".png"));
    primarni = !primarni;
    EXPECT_EQ(galerija().prikazanPrimarni, primarni) << "the slots take turns";
    EXPECT_TRUE(Strelice());
  }
}

TEST_F(Galerija, BothSlotsSlideTheWayTheArrowSays) {
  Slike({1, 2}, 2);
  Otvori();
  Tapni("StrelicaLevoDugme");
  // Two seconds let the slide come to rest, so the positions checked are the final ones: 0 for the
  // shown slot and 7.5 units to one side for the other.
  Sekunde(2);
  EXPECT_NEAR(Objekat("Slika")->transform().localPosition().x, 7.5f, 0.05f) << "the shown photo went right";
  EXPECT_NEAR(Objekat("Slika2")->transform().localPosition().x, 0, 0.05f) << "the previous one came from the left";
  Tapni("StrelicaDesnoDugme");
  Sekunde(2);
  // The slots have swapped roles by now: Slika comes back in to the centre while Slika2 leaves to
  // the left.
  EXPECT_NEAR(Objekat("Slika")->transform().localPosition().x, 0, 0.05f);
  EXPECT_NEAR(Objekat("Slika2")->transform().localPosition().x, -7.5f, 0.05f);
}

TEST_F(Galerija, WithASinglePhotoTheArrowsStayHidden) {
  Slike({3}, 3);
  Otvori();
  EXPECT_FALSE(Vidi("StrelicaLevo"));
  // Hidden arrows can't be tapped, so the moves are called directly. With only photo 3 on disk,
  // neither direction may change the photo or close the gallery.
  galerija().PomeriLevo();
  galerija().PomeriDesno();
  EXPECT_EQ(galerija().trenutnoPrikazan, 3);
  EXPECT_FALSE(Vidi("StrelicaLevo"));
  EXPECT_TRUE(Vidi(ShareScreenController::kObjectName));
}

TEST_F(Galerija, DeletingThroughTheDialogMovesOnAndTheLastPhotoClosesTheGallery) {
  Slike({1, 2}, 2);
  Otvori();
  Tapni("DeleteDugme");
  ASSERT_TRUE(Vidi("20.DeletePhotoDijalog"));
  Tapni("NoDugme");
  EXPECT_TRUE(folder->Exists("/Tessgrove/Photo02.png")) << "no keeps the photo";
  Tapni("DeleteDugme");
  Tapni("YesDugme");
  EXPECT_FALSE(folder->Exists("/Tessgrove/Photo02.png"));
  EXPECT_EQ(galerija().trenutnoPrikazan, 1);
  EXPECT_FALSE(Vidi("StrelicaLevo")) << "one photo is left";
  EXPECT_TRUE(Vidi(ShareScreenController::kObjectName));
  Tapni("DeleteDugme");
  Tapni("YesDugme");
  EXPECT_FALSE(folder->Exists("/Tessgrove/Photo01.png"));
  EXPECT_FALSE(Vidi(ShareScreenController::kObjectName)) << "no photo is left";
  // Closing the gallery after the last delete brings the living room back.
  EXPECT_TRUE(Vidi("0DnevnaSoba2d"));
}

TEST_F(Galerija, SharesSendAFreshCopyHalfASecondLaterAndLeaveThePhotoAlone) {
  Slike({1, 2}, 2);
  // The stored bytes are kept from before the first share, to prove later that the copy is
  // identical and the photo unchanged.
  const std::string pre = *folder->Read("/Tessgrove/Photo02.png");
  Otvori();
  // The bridge gets a full path on disk, while the folder service names the same file
  // /Share/Share.png from its own root.
  const std::string kopija = (dir.path() / "Share" / "Share.png").string();
  // The same button is used twice on purpose: the second share finds a Share.png already there and
  // must still send a good copy.
  for (const char* dugme : {"DefaultDugme", "DefaultDugme"}) {
    SCOPED_TRACE(dugme);
    deljenje->pozivi.clear();
    Tapni(dugme);
    // Right after the tap only the text has been sent. The picture follows within half a second,
    // so the text is first in the record and the picture last.
    EXPECT_EQ(deljenje->pozivi, std::vector<std::string>{"PodesiTekstZaShare shareSlike"});
    Sekunde(0.5);
    EXPECT_EQ(deljenje->pozivi.back(), "DefaultShareSlike " + kopija);
    EXPECT_EQ(*folder->Read("/Share/Share.png"), pre);
  }
  // The field still names the stored photo, though the path sent is that of the copy.
  EXPECT_EQ(galerija().putanjaZaSerovanje, (dir.path() / "Tessgrove" / "Photo02.png").string());
  // Instagram also gets its copy; nothing is written beside the stored photos.
  galerija().ShareSlikeStaroInstagram();
  Sekunde(0.6);
  EXPECT_EQ(deljenje->pozivi.back(), "InstagramShareSlike " + kopija);
  EXPECT_TRUE(folder->Exists("/Share/Share.igo"));
  EXPECT_EQ(folder->List("/Tessgrove").size(), 2u);
  EXPECT_EQ(*folder->Read("/Tessgrove/Photo02.png"), pre);
}

TEST_F(Galerija, BackAndTheXCloseIt) {
  Slike({1}, 1);
  // The gallery is opened anew in each pass, so this also shows that it can be reopened after the
  // Back key has closed it.
  for (bool nazad : {true, false}) {
    Otvori();
    if (nazad)
      Nazad();
    else
      Tapni("xDugme");
    EXPECT_FALSE(Vidi(ShareScreenController::kObjectName));
  }
}

TEST_F(Galerija, TheShareButtonsOfTheAppsTheHostReportedSpreadAcrossTheScreen) {
  Slike({1}, 1);
  const struct {
    std::vector<const char*> aplikacije;
    Konstante::TipStora tip;
    std::vector<const char*> dugmici;
  } slucajevi[] = {
      {{}, Konstante::Amazon, {"DefaultDugme", "DeleteDugme"}},
      {{"ImaInstagram", "ImaFacebook"}, Konstante::GooglePlay, {"DefaultDugme", "InstagramDugme", "FaceDugme", "DeleteDugme"}},
      {{"ImaInstagram", "ImaTwitter", "ImaFacebook"}, Konstante::iOS, {"DefaultDugme", "DeleteDugme"}},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.dugmici.size());
    // The cases share one key store, so apps reported in the case before must be removed first.
    for (const char* k : {"ImaInstagram", "ImaTwitter", "ImaFacebook"}) KeyStore::DeleteKey(k);
    for (const char* k : s.aplikacije) KeyStore::SetString(k, "aaa");
    Konstante::tipStora = s.tip;
    Otvori();
    // On iOS none of the three app buttons appears, even with every app reported.
    for (const char* d : {"InstagramDugme", "TwitterDugme", "FaceDugme"})
      EXPECT_EQ(Vidi(d), std::find(s.dugmici.begin(), s.dugmici.end(), std::string_view(d)) != s.dugmici.end()) << d;
    // Each button stands in the middle of an equal share of the 9 units. Two buttons get 4.5 each
    // and stand at -2.25 and 2.25; four get 2.25 each and stand at -3.375, -1.125, 1.125 and
    // 3.375.
    const float sirina = 9.0f, korak = sirina / static_cast<float>(s.dugmici.size());
    for (size_t i = 0; i < s.dugmici.size(); ++i)
      EXPECT_NEAR(Objekat(s.dugmici[i])->transform().position().x, -sirina / 2 + korak * (0.5f + i), 1e-3) << s.dugmici[i];
    Nazad();
  }
}

TEST(PodesiRamTest, TheFrameFollowsTheScreensHeightToWidth) {
  const struct {
    // Ratios fall into bands that share one measure: 1.7 and 1.65 give the same frame, and so do
    // 1.61 and 1.6. The lower the ratio, the wider the frame.
    float odnos, sredina, strana;
  } slucajevi[] = {{1.78f, 1.16713f, 1.298461f}, {1.7f, 1.383f, 1.4274f}, {1.65f, 1.383f, 1.4274f},
                   {1.61f, 1.4976f, 1.496f},     {1.6f, 1.4976f, 1.496f},  {1.55f, 1.694f, 1.6136f},
                   {1.49f, 2.09f, 1.849587f},    {1.0f, 2.09f, 1.849587f}};
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.odnos);
    EXPECT_FLOAT_EQ(PodesiRam::MeraZa(s.odnos).sredina, s.sredina);
    EXPECT_FLOAT_EQ(PodesiRam::MeraZa(s.odnos).strana, s.strana);
  }
}

TEST_F(Galerija, OnTheTallScreenTheFrameIsNarrow) {
  Slike({1}, 1);
  Otvori();
  EXPECT_FLOAT_EQ(Objekat("7ShareSlikeEkranRamSredina")->transform().localScale().x, 1.16713f);
  // The two sides mirror each other, so the left one takes the same measure with a minus sign.
  EXPECT_FLOAT_EQ(Objekat("7ShareSlikeEkranRamLevo")->transform().localPosition().x, -1.298461f);
  EXPECT_FLOAT_EQ(Objekat("7ShareSlikeEkranRamDesno")->transform().localPosition().x, 1.298461f);
}

}  // namespace
}  // namespace bamboo::test
