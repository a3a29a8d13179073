// The unlock-now dialog in the running game: a runner script opens it, puts an offer into it and
// reads what it says; its X closes it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/RunHouse.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;

TEST(UnlockNowRun, ARunnerOfferShowsItsLevelAndPriceAndTheXCloses) {
  test::TempDir dir("unlock-now-run");
  const fs::path data = dir / "data", script = dir / "script.txt";
  test::RunHouse(data, script, "", 12);
  const std::string out = test::RunHouse(data, script,
                                         "12 send KontrolaProtokaKrozEkrane UpaliUnlockNowDijalog\n"
                                         "12.2 send 31.UnlockNowDijalog PonudiOtkljucavanje string 50:7\n"
                                         "12.4 inspect UnlockNowTekst\n"
                                         "12.4 inspect UnlockNowBrojDijamanata\n"
                                         "12.6 tap xDugmeMenjacnica\n"
                                         "13 inspect 31.UnlockNowDijalog\n",
                                         13.5);
  EXPECT_TRUE(test::Has(out, "\"string\":\"This opens at level 7. Get it now with diamonds?\"")) << out;
  EXPECT_TRUE(test::Has(out, "\"string\":\"50\"")) << out;
  EXPECT_TRUE(test::Has(out, "{\"error\":\"no active object\",\"path\":\"31.UnlockNowDijalog\"}")) << out;
}

}  // namespace
}  // namespace bamboo
