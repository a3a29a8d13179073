/*
 * Tests a file store that keeps everything under one root folder and takes paths relative to it.
 * Results come back as return values, and the tests also capture the log to see that failures are
 * reported. Each test works in its own TempDir, often with the root one level down, so that there
 * is a place outside the root to look at. Besides plain reading and writing, they pin down which
 * paths are refused and what is left on disk when a write or copy fails.
 */
#include "platform/FileDataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "engine/kernel/Log.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

using test::TempDir;
namespace fs = std::filesystem;

// Sets an environment variable for one scope; nullptr unsets it.
class EnvVar {
 public:
  // The old value is copied before setenv runs, because the pointer from getenv may not survive
  // the change. The name is kept only as a pointer, so it must outlive the object; the callers
  // pass literals.
  EnvVar(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~EnvVar() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  // Empty when the variable was unset, which the destructor must tell apart from a variable set to
  // "".
  std::optional<std::string> old_;
};

TEST(FileDataFolder, DefaultFollowsXdgDataHomeThenHome) {
  // HOME is fixed too, so the expected fallback does not depend on who runs the test.
  EnvVar home("HOME", "/home/child");
  const std::pair<const char*, const char*> cases[] = {
      {"/data/xdg", "/data/xdg/bamboo-house"},
      {nullptr, "/home/child/.local/share/bamboo-house"},
      {"", "/home/child/.local/share/bamboo-house"},
      {"relative/dir", "/home/child/.local/share/bamboo-house"},  // not absolute: ignored
  };
  for (auto [xdg, expected] : cases) {
    // Destroyed at the end of each round, so each case starts from the original environment.
    EnvVar x("XDG_DATA_HOME", xdg);
    EXPECT_EQ(DefaultDataFolder(), fs::path(expected)) << (xdg ? xdg : "(unset)");
  }
}

TEST(FileDataFolder, FilesAndFoldersUnderTheRoot) {
  TempDir dir("data");
  // The folder "game" does not exist yet; constructing the store creates it.
  FileDataFolder data(dir / "game");
  EXPECT_TRUE(fs::is_directory(dir / "game"));

  EXPECT_FALSE(data.Exists("/playerInfo1.dat"));
  // The length is given because the data starts with a zero byte: built from the bare literal, the
  // string would be empty.
  EXPECT_TRUE(data.Write("/playerInfo1.dat", std::string("\x00\x01slot", 6)));
  EXPECT_TRUE(data.Exists("playerInfo1.dat"));  // with or without the leading slash
  EXPECT_EQ(data.Read("/playerInfo1.dat"), std::string("\x00\x01slot", 6));
  EXPECT_EQ(*data.FullPath("/playerInfo1.dat"), dir / "game" / "playerInfo1.dat");

  {
    LogCapture log;
    EXPECT_FALSE(data.Write("/Tessgrove/Photo01.png", "png"));  // the folder does not exist yet
    EXPECT_EQ(log.Lines().size(), 1u);
  }
  // Creates the missing parent Tessgrove along with deeper.
  EXPECT_TRUE(data.CreateFolder("/Tessgrove/deeper"));
  EXPECT_TRUE(data.Write("/Tessgrove/Photo01.png", "png"));
  EXPECT_TRUE(data.Write("/Tessgrove/Photo02.png", "png"));
  // Bare names in sorted order, files and folders together; capitals come before small letters, so
  // deeper is last. A folder that does not exist lists as empty.
  EXPECT_EQ(data.List("/Tessgrove"), (std::vector<std::string>{"Photo01.png", "Photo02.png", "deeper"}));
  EXPECT_TRUE(data.List("/nothing").empty());

  EXPECT_TRUE(data.Delete("/Tessgrove/Photo01.png"));
  EXPECT_FALSE(data.Exists("/Tessgrove/Photo01.png"));
  // The folder still holds Photo02.png and deeper, so this delete has to take the contents with
  // it.
  EXPECT_TRUE(data.Delete("/Tessgrove"));
  EXPECT_FALSE(data.Exists("/Tessgrove"));
  // Deleting what is not there counts as success, since the result is the same.
  EXPECT_TRUE(data.Delete("/never-there"));
  EXPECT_EQ(data.List(""), (std::vector<std::string>{"playerInfo1.dat"}));

  LogCapture log;
  EXPECT_FALSE(data.Read("/missing.dat"));
  EXPECT_EQ(log.Count("missing.dat"), 1u);
}

TEST(FileDataFolder, PathsThatLeaveTheFolderAreRefused) {
  TempDir dir("data");
  FileDataFolder data(dir / "game");
  std::ofstream(dir / "outside.txt") << "secret";
  // The second path goes down into a and up twice, which ends beside the root, so looking only for
  // a leading ".." would not catch it.
  for (const char* bad : {"../outside.txt", "/a/../../outside.txt", ".."}) {
    LogCapture log;
    EXPECT_FALSE(data.Read(bad)) << bad;
    EXPECT_FALSE(data.Write(bad, "x")) << bad;
    EXPECT_FALSE(data.Delete(bad)) << bad;
    EXPECT_TRUE(log.Contains("refused")) << bad;
  }
  EXPECT_TRUE(fs::exists(dir / "outside.txt"));
  LogCapture log;
  // System calls end a path at the zero byte, so this name would otherwise reach the file "a".
  EXPECT_FALSE(data.Read(std::string("a\0b", 3)));
  EXPECT_TRUE(log.Contains("refused"));
  // The folder itself, however it is named, is never deleted.
  std::ofstream(dir / "game" / "playerInfo1.dat") << "progress";
  fs::create_directories(dir / "game" / "sub");
  // A link back to the root: "sub/back" looks like an ordinary entry, and only resolving the link
  // shows that it is the root itself.
  fs::create_directory_symlink(dir / "game", dir / "game" / "sub" / "back");
  for (const char* self : {"/", "", ".", "./", "./.", "/./", "sub/back"}) {
    EXPECT_FALSE(data.Delete(self)) << self;
    EXPECT_TRUE(fs::exists(dir / "game" / "playerInfo1.dat")) << self;
  }
}

TEST(FileDataFolder, AtomicWriteReplacesTheFileWholeAndLeavesNoTemporaryFile) {
  TempDir dir("data");
  FileDataFolder data(dir.path());
  ASSERT_TRUE(data.WriteAtomic("/playerInfo1.dat", std::string(100000, 'a')));
  // Five bytes over 100000: if the old file were overwritten in place without being cut, its tail
  // would show up in the read.
  ASSERT_TRUE(data.WriteAtomic("/playerInfo1.dat", "short"));
  EXPECT_EQ(data.Read("/playerInfo1.dat"), "short");
  EXPECT_EQ(data.List("/"), (std::vector<std::string>{"playerInfo1.dat"}));
  // A failed write leaves the old file as it was.
  LogCapture log;
  EXPECT_FALSE(data.WriteAtomic("/no/such/folder.dat", "x"));
  EXPECT_EQ(data.Read("/playerInfo1.dat"), "short");
  EXPECT_EQ(data.List("/"), (std::vector<std::string>{"playerInfo1.dat"}));
}

TEST(FileDataFolder, CopyReplacesTheTargetWholeOrLeavesItAsItWas) {
  TempDir dir("data");
  FileDataFolder data(dir.path());
  ASSERT_TRUE(data.CreateFolder("/Original"));
  ASSERT_TRUE(data.CreateFolder("/Progress"));
  // Nine bytes with a zero in the middle, so a copy that treated the data as text would stop after
  // "PNG".
  const std::string png("\x89PNG\0page", 9);
  ASSERT_TRUE(data.Write("/Original/page1.png", png));
  // Longer than the nine bytes copied over it, so any remainder of the old target would be
  // noticed.
  ASSERT_TRUE(data.Write("/Progress/page1.png", "older, longer progress"));
  EXPECT_TRUE(data.Copy("/Original/page1.png", "/Progress/page1.png"));
  EXPECT_EQ(data.Read("/Progress/page1.png"), png);
  EXPECT_EQ(data.Read("/Original/page1.png"), png);
  EXPECT_EQ(data.List("/Progress"), (std::vector<std::string>{"page1.png"}));  // no temporary file left

  LogCapture log;
  // Three ways to fail: no source, no target folder, and a target outside the root. The first
  // names an existing target, which must keep its content.
  EXPECT_FALSE(data.Copy("/Original/missing.png", "/Progress/page1.png"));
  EXPECT_EQ(data.Read("/Progress/page1.png"), png);
  EXPECT_FALSE(data.Copy("/Original/page1.png", "/NoFolder/page1.png"));
  EXPECT_FALSE(data.Copy("/Original/page1.png", "../outside.png"));
  EXPECT_FALSE(fs::exists(dir.path().parent_path() / "outside.png"));
}

}  // namespace
}  // namespace bamboo
