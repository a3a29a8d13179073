/*
 * Tests a read-only store that finds resources by path without extension, as text, raw data or
 * decoded pictures. The fixture writes a small tree into a fresh folder before each test, and each
 * test opens its own FileResources on it. Pictures are shared through smart pointers, so several
 * checks compare pointers rather than pixels. Loads that fail give null and a log line, while
 * Exists answers silently.
 */
#include "platform/FileResources.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/kernel/Log.h"
#include "platform/PngImageCodec.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

using test::TempDir;
namespace fs = std::filesystem;

// Creates missing parent folders and replaces an existing file. The unnamed stream closes within
// the statement, so the bytes are on disk when the function returns.
void Put(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

class FileResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Put(dir / "Lokalizacija/Interfejs/Engleski.xml", "<texts><t s=\"1\">Hello</t></texts>");
    Put(dir / "Connect3/Levels/1.txt", "level one");
    // The zero byte inside shows that LoadData returns the whole file and does not stop as a C
    // string would.
    Put(dir / "Data/table.bytes", std::string("\x01\x02\x00\x03", 4));
    Image img(3, 2, {10, 20, 30, 255});
    Put(dir / "Sprites/panda.png", *PngImageCodec().EncodePng(img));
    // A correct PNG signature with no chunks after it, so the file looks like a picture until it
    // is decoded.
    Put(dir / "Sprites/broken.png", "\x89PNG\r\n\x1a\n and then nothing");
  }
  TempDir dir{"resources"};
};

TEST_F(FileResourcesTest, LoadsByPathWithoutExtension) {
  FileResources res(dir.path());
  EXPECT_EQ(res.LoadText("Lokalizacija/Interfejs/Engleski"), "<texts><t s=\"1\">Hello</t></texts>");
  EXPECT_EQ(res.LoadText("Connect3/Levels/1"), "level one");
  EXPECT_EQ(res.LoadData("Data/table"), std::string("\x01\x02\x00\x03", 4));
  EXPECT_TRUE(res.Exists("Sprites/panda"));
  auto pic = res.LoadPicture("Sprites/panda");
  ASSERT_TRUE(pic);
  EXPECT_EQ(pic->width(), 3);
  // The last pixel of the 3 x 2 picture, so both dimensions and the row order of access are used.
  EXPECT_EQ(pic->Get(2, 1), (Rgba{10, 20, 30, 255}));
  EXPECT_EQ(res.LoadPicture("Sprites/panda"), pic);  // shared while loaded
}

TEST_F(FileResourcesTest, AMissingOrBrokenResourceIsNullAndOneLogLine) {
  FileResources res(dir.path());
  // The loaders return different types; wrapped as "did it give null", they can share one loop.
  const std::pair<const char*, std::function<bool()>> cases[] = {
      {"Lokalizacija/Interfejs/Klingonski", [&] { return !res.LoadText("Lokalizacija/Interfejs/Klingonski"); }},
      {"Nowhere/level", [&] { return !res.LoadData("Nowhere/level"); }},
      {"Sprites/bamboo", [&] { return !res.LoadPicture("Sprites/bamboo"); }},
      {"Sprites/broken", [&] { return !res.LoadPicture("Sprites/broken"); }},
  };
  for (const auto& [path, load] : cases) {
    // A new capture for each case, so the count of one line belongs to that load alone.
    LogCapture log;
    EXPECT_TRUE(load()) << path;
    EXPECT_EQ(log.Lines().size(), 1u) << path;
    EXPECT_TRUE(log.Contains(path)) << path;
  }
  LogCapture log;
  EXPECT_FALSE(res.Exists("Sprites/bamboo"));
  EXPECT_TRUE(log.Lines().empty());
}

// Paths built from names from outside (a language sent by the host) never leave the folder.
TEST_F(FileResourcesTest, PathsThatCouldLeaveTheFolderAreRefused) {
  // The file really exists next to the root, so a null result cannot come merely from a missing
  // file. Its name contains the root's own name to keep it from clashing with others.
  Put(dir.path().parent_path() / (dir.path().filename().string() + "-outside.xml"), "<secret/>");
  const std::string outside = "../" + dir.path().filename().string() + "-outside";
  FileResources res(dir.path());
  // The second path climbs back to the root with two ".." and leaves it with the third, which
  // comes from outside. The next is absolute and names an existing resource, yet is refused all
  // the same.
  for (const std::string& bad : {outside, "Lokalizacija/Interfejs/../../" + outside, (dir / "Connect3/Levels/1").string(),
                                 std::string("Connect3/Levels/1\0.txt", 21), std::string()}) {
    SCOPED_TRACE(bad);
    LogCapture log;
    EXPECT_FALSE(res.LoadText(bad));
    EXPECT_FALSE(res.LoadData(bad));
    EXPECT_FALSE(res.LoadPicture(bad));
    EXPECT_FALSE(res.Exists(bad));
    // Three, not four: the loads each log a refusal, Exists does not.
    EXPECT_EQ(log.Count("refused path"), 3u);
  }
  // It lies beside the temporary folder, not in it, so it is removed by hand.
  fs::remove(dir.path().parent_path() / (dir.path().filename().string() + "-outside.xml"));
}

TEST_F(FileResourcesTest, UnloadingForgetsOnlyPicturesNobodyHolds) {
  FileResources res(dir.path());
  auto held = res.LoadPicture("Sprites/panda");
  std::weak_ptr<const Image> dropped;
  Put(dir / "Sprites/other.png", *PngImageCodec().EncodePng(Image(1, 1)));
  // Only a weak pointer is kept, so after this statement the test itself no longer holds the
  // picture, unlike held.
  dropped = res.LoadPicture("Sprites/other");
  res.UnloadUnused();
  EXPECT_TRUE(dropped.expired());
  // The same pointer as before shows that the picture in use stayed in the cache and was not
  // loaded anew.
  EXPECT_EQ(res.LoadPicture("Sprites/panda"), held);
}

}  // namespace
}  // namespace bamboo
