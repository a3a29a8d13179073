/*
 * Runs PageFiles against a real temporary folder and the real PNG codec, and checks both traces it
 * leaves: picture files and KeyStore keys. Line art and progress are read back only when key and
 * file agree; otherwise the line art is derived again, or the page opens with its resource
 * picture. Tests reach past PageFiles to plant keys, replace files or block folders, then look at
 * what it returns, stores and logs.
 */
#include "minigames/creative/coloring/model/PageFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/state/KeyStore.h"
#include "engine/kernel/Log.h"
#include "platform/FileDataFolder.h"
#include "platform/PngImageCodec.h"
#include "support/TempDir.h"

namespace bamboo::coloring {
namespace {

// KeyStore is reached through static calls, so keys outlive a fixture; clearing them on both sides
// keeps one test's page keys out of the next. The members are built in declaration order: folder_
// needs dir_, and files_ needs folder_ and codec_.
class PageFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { KeyStore::DeleteAll(); }
  void TearDown() override { KeyStore::DeleteAll(); }

  // A page of white paper with a soft grey line pixel (mean 0.78) at picture pixel (1, 1).
  static Image Resource() {
    Image page(4, 4, {255, 255, 255, 255});
    page.Set(1, 1, {200, 200, 200, 255});
    return page;
  }
  // Reads the disk directly instead of asking PageFiles, so a test sees what was really written; a
  // file that can't be opened gives nullopt.
  std::optional<Image> Stored(const std::string& path) {
    std::ifstream in(dir_ / path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    return codec_.DecodePng(bytes);
  }

  test::TempDir dir_{"coloring-files"};
  FileDataFolder folder_{dir_.path()};
  PngImageCodec codec_;
  PageFiles files_{folder_, codec_};
  Image empty_{4, 4, {255, 255, 255, 255}};
};

TEST_F(PageFilesTest, TheFirstOpeningStoresCrispLineArtAndTheNextOneReadsItBack) {
  bool derived = false;
  PagePixels art = files_.LineArt(3, Resource(), empty_, &derived);
  EXPECT_TRUE(derived);
  // Image rows run from the top and PagePixels rows from the bottom, so picture pixel (1, 1) of a
  // 4-row page is At(1, 3 - 1). The grey has become full black.
  EXPECT_EQ(art.At(1, 2), (Color{0, 0, 0, 1}));
  ASSERT_TRUE(Stored("Original/Photo3.png"));
  EXPECT_EQ(Stored("Original/Photo3.png")->Get(1, 1), (Rgba{0, 0, 0, 255}));
  EXPECT_TRUE(Stored("Test/Photo.png"));
  EXPECT_EQ(KeyStore::GetString("SavedOriginal3"), "sss");

  // The stored file is what counts from now on: a changed file is read, not derived over.
  Image changed(4, 4, {255, 255, 255, 255});
  changed.Set(3, 0, {0, 0, 0, 255});
  // The temporary stream closes at the end of this statement, so the whole file is on disk before
  // LineArt reads it.
  std::ofstream(dir_ / "Original/Photo3.png", std::ios::binary) << *codec_.EncodePng(changed);
  art = files_.LineArt(3, Resource(), empty_, &derived);
  EXPECT_FALSE(derived);
  EXPECT_EQ(art.At(3, 3), (Color{0, 0, 0, 1}));
  EXPECT_EQ(art.At(1, 2), (Color{1, 1, 1, 1}));
}

TEST_F(PageFilesTest, AStoredLineArtThatHasGoneIsDerivedAgain) {
  KeyStore::SetString("SavedOriginal4", "sss");
  LogCapture log;
  bool derived = false;
  PagePixels art = files_.LineArt(4, Resource(), empty_, &derived);
  EXPECT_TRUE(derived);
  EXPECT_TRUE(log.Contains("line art of page 4 is missing"));
  EXPECT_EQ(art.At(1, 2), (Color{0, 0, 0, 1}));
  EXPECT_TRUE(Stored("Original/Photo4.png"));
}

TEST_F(PageFilesTest, APageOpensWithItsProgressOnlyWhenKeyAndFileAreBoth) {
  Image progress(4, 4, {10, 200, 30, 255});
  KeyStore::SetString("progres5", "sss");
  EXPECT_EQ(files_.OpeningPicture(5, Resource()), Resource());
  ASSERT_TRUE(files_.SaveProgress(5, progress));
  EXPECT_EQ(files_.OpeningPicture(5, Resource()), progress);
  // The progress file is still there; losing the key alone is enough to fall back to the resource
  // picture.
  KeyStore::DeleteKey("progres5");
  EXPECT_EQ(files_.OpeningPicture(5, Resource()), Resource());
}

TEST_F(PageFilesTest, AFailedWriteIsLoggedAndSetsNoKey) {
  // A file where the folder should be: nothing can be written under it.
  std::ofstream(dir_ / "Progress") << "x";
  std::ofstream(dir_ / "Finished") << "x";
  LogCapture log;
  EXPECT_FALSE(files_.SaveProgress(6, Resource()));
  EXPECT_FALSE(KeyStore::HasKey("progres6"));
  EXPECT_FALSE(files_.SaveShared(Resource()));
  EXPECT_FALSE(KeyStore::HasKey("ImageNumForShare"));
  EXPECT_TRUE(log.Contains("Progress/Photo6.png could not be written"));
}

TEST_F(PageFilesTest, SharedPicturesTakeTheFirstFreeNumbersAndTheFramesPictureIsSoftEdged) {
  EXPECT_EQ(files_.SaveShared(Resource()), 0);
  EXPECT_EQ(files_.SaveShared(Resource()), 1);
  // The key holds the last number given out, not how many pictures were shared: two pictures leave
  // 1.
  EXPECT_EQ(KeyStore::GetInt("ImageNumForShare"), 1);
  EXPECT_TRUE(Stored("Finished/Photo1.png"));

  ASSERT_TRUE(files_.SaveForFrame(2, Image(512, 512, {90, 90, 90, 255})));
  EXPECT_EQ(KeyStore::GetString("PutanjaSlikeZaKonzolu"), (dir_ / "ImageForConsole/Photo2.png").string());
  auto frame = Stored("ImageForConsole/Photo2.png");
  ASSERT_TRUE(frame);
  // Column 0 lies on the faded border, while (200, 300) is more than 22 pixels from every side and
  // keeps its full alpha.
  EXPECT_EQ(frame->Get(0, 300).a, 0);
  EXPECT_EQ(frame->Get(200, 300).a, 255);
}

TEST_F(PageFilesTest, ACompletionIsCelebratedOnceUntilThePageIsReset) {
  EXPECT_TRUE(files_.NoticeCompletion(7));
  EXPECT_FALSE(files_.NoticeCompletion(7));
  KeyStore::SetString("7", "sticker list");
  // Forgetting also removes the key named by the bare page number, here holding other text.
  files_.ForgetCompletion(7);
  EXPECT_FALSE(KeyStore::HasKey("7"));
  EXPECT_TRUE(files_.NoticeCompletion(7));
}

}  // namespace
}  // namespace bamboo::coloring
