// The living room's options card in the running game: a button of the card shuts the card as it
// acts, and while the card is open a tap beside it only shuts it (the room under it does not answer).
#include <gtest/gtest.h>

#include <string>

#include "support/RunHouse.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;

TEST(OptionsKarticaURadu, ItsButtonsShutItAndATapBesideItReachesNothing) {
  test::TempDir dir("options-card-run");
  const fs::path data = dir / "data", script = dir / "script.txt";
  test::RunHouse(data, script, "", 12);  // the first start goes to the tutorial
  std::string out = test::RunHouse(data, script,
                                   "13 tap OptionsDugme\n14 inspect OptionsPadajuci\n"
                                   "14.2 tap Kanvasi\n15 inspect OptionsPadajuci\n"
                                   "15.5 tap OptionsDugme\n16.5 inspect OptionsPadajuci\n"
                                   "16.7 tap DovovadAzaredDugme\n17.5 inspect OptionsPadajuci\n",
                                   18, "--verbose --seed 3");
  // Each inspect line of the card in order: open (its path) or shut (no active object).
  std::string stanja;
  for (size_t at = out.find("OptionsPadajuci\""); at != std::string::npos; at = out.find("OptionsPadajuci\"", at + 1))
    stanja += out.rfind("{\"error\"", at) != std::string::npos && out.rfind("{\"error\"", at) > out.rfind('\n', at) ? "shut " : "open ";
  // A tap on the easel beside the open card only shuts it: the coloring pages do not open.
  EXPECT_EQ(stanja, "open shut open shut ") << out;
  EXPECT_FALSE(test::Has(out, "ColoringPages")) << out;
  // The cookie button acts and shuts the card.
  EXPECT_TRUE(test::Has(out, "DnevnaSoba: KlikNa2DObjekat DovovadAzaredDugme")) << out;
}

}  // namespace
}  // namespace bamboo
