// A language name from outside (the host's answer, or a stored value changed by hand) is part of
// the text files' paths: whatever it holds, the game opens nothing outside its resources.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/RunBamboo.h"
#include "support/TempDir.h"
#include "BambooPaths.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;

TEST(LanguagePath, ANameFromTheHostOrTheStoreOpensNothingOutsideTheResources) {
  if (std::system("command -v strace >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace is missing (scripts/setup)";
  test::TempDir dir("language-path");
  const fs::path resources = fs::canonical(fs::path(BAMBOO_TEST_DIR) / ".." / "resources");
  // A text file where a climbing path from the text folder would land.
  const std::string planted = "planted-" + std::to_string(::getpid());
  std::ofstream(dir / (planted + ".xml")) << "<t><a>outside</a></t>";
  const std::string climb = "../../../../../../../../../.." + (dir / planted).string();
  const fs::path data = dir / "data";

  auto run = [&](const std::string& script, double seconds) {
    std::ofstream(dir / "script.txt") << script;
    int status = 0;
    std::string out = test::RunCommand("LC_ALL=C strace -f -qq -e trace=%file -o " + (dir / "trace.txt").string() + " " +
                                           BAMBOO_BINARY + " --headless --seed 1 --resources " + resources.string() +
                                           " --data-dir " + data.string() + " --seconds " + std::to_string(seconds) +
                                           " --script " + (dir / "script.txt").string(),
                                       &status);
    EXPECT_EQ(status, 0) << out;
    std::ifstream in(dir / "trace.txt");
    std::stringstream trace;
    trace << in.rdbuf();
    EXPECT_NE(trace.str().find("Lokalizacija"), std::string::npos) << "the texts were looked up";
    EXPECT_EQ(trace.str().find(planted), std::string::npos) << "a path outside the resources was opened";
    return out;
  };
  // Through the age screen to the loader scene, whose hint is the first text looked up.
  std::string out = run("0.5 host PodesiJezik " + climb + "\n8 tap OkDugme\n", 12);
  EXPECT_NE(out.find("is not one of the game's languages"), std::string::npos) << out;
  EXPECT_EQ(test::QueryPrefs(data.string(), "select count(*) from prefs where key='jezik'"), "0\n");

  out = run("0 prefs-set string jezik " + climb + "\n8 tap OkDugme\n", 12);
  EXPECT_NE(out.find("is not one of the game's; using Engleski"), std::string::npos) << out;
}

}  // namespace
}  // namespace bamboo
