// The game started on a resources folder with one damaged file: the run never aborts; it ends with
// exit status 1 and a line that names the damaged file.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/RunHouse.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;

struct Damaged {
  const char* fixture;  // under tests/app/fixtures/damaged/
  const char* target;   // the file of the resources it replaces
  bool inHouse;         // met only once the house opens (a second start of the data folder)
};
void PrintTo(const Damaged& c, std::ostream* os) { *os << c.fixture; }

class DamagedResourcesRun : public ::testing::TestWithParam<Damaged> {};

TEST_P(DamagedResourcesRun, EndsWithStatusOneAndNamesTheFile) {
  test::TempDir dir("damaged");
  const fs::path resources = dir / "resources", data = dir / "data", script = dir / "script.txt";
  fs::copy(BAMBOO_BUILD_RESOURCE_DIR, resources, fs::copy_options::recursive);
  if (GetParam().inHouse) test::PrviStart(data, script);
  fs::copy_file(fs::path(BAMBOO_TEST_DIR) / "app/fixtures/damaged" / GetParam().fixture, resources / GetParam().target,
                fs::copy_options::overwrite_existing);
  std::ofstream(script) << "8 tap OkDugme\n";
  int status = 0;
  const std::string out = test::RunBamboo("--headless --resources " + resources.string() + " --data-dir " + data.string() +
                                              " --clock 2026-06-01T10:00:00 --seconds 14 --script " + script.string(),
                                          &status);
  ASSERT_TRUE(WIFEXITED(status)) << out;
  EXPECT_EQ(WEXITSTATUS(status), 1) << out;
  EXPECT_TRUE(test::Has(out, (resources / GetParam().target).string())) << out;
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedResourcesRun,
    ::testing::Values(Damaged{"build-index-beyond-double.json", "scenes/build.json", false},
                      Damaged{"entry-scene-beyond-double.json", "scenes/00.json", false},
                      Damaged{"house-scene-beyond-double.json", "scenes/02.json", true},
                      Damaged{"wall-look-pattern-not-a-name.json", "MenjanjeSoba/ZidoviDnevna/1.json", true}),
    [](const auto& info) {
      std::string name;
      for (const char* c = info.param.fixture; *c && *c != '.'; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      return name;
    });

}  // namespace
}  // namespace bamboo
