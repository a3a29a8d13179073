// Feeding in the running game: the first start's food gift is on the plates, a milk dragged from
// the left plate to the pet's mouth with press, move and release is eaten, and the stock label,
// the stored stock and the food meter show it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "support/RunBamboo.h"
#include "support/RunHouse.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;

// The first number after "key": in the inspect line of the object whose path ends with `name`;
// -1 when there is none. `od` skips that many such lines first.
double Broj(const std::string& out, const std::string& name, const std::string& key, int od = 0) {
  size_t at = 0;
  for (int i = 0; i <= od; ++i) {
    at = out.find(name + "\",\"position\"", at ? at + 1 : 0);
    if (at == std::string::npos) return -1;
  }
  const auto start = out.rfind('\n', at) + 1;
  const std::string linija = out.substr(start, out.find('\n', at) - start);
  std::smatch m;
  if (!std::regex_search(linija, m, std::regex("\"" + key + "\":\\[?\"?(-?[0-9.e+-]+)"))) return -1;
  return std::stod(m[1]);
}

TEST(KitchenRun, DraggingMilkToTheMouthFeedsThePet) {
  test::TempDir dir("kitchen-run");
  const fs::path data = dir / "data", script = dir / "script.txt";
  ASSERT_NO_FATAL_FAILURE(test::PrviStart(data, script));
  int status = 0;
  // The milk stands on the left plate at (113, 712); the pet's mouth is near (245, 585).
  std::ofstream(script) << "2 prefs-set int EnergijaKuhinja 40\n8 tap OkDugme\n10 tap KuhinjaSobaDugme\n"
                        << "12 inspect KontrolaEnergija\n12 inspect Tanjir0Broj\n"
                        << "12 press 113 712\n12.2 move 180 650\n12.4 move 245 585\n12.6 release 245 585\n"
                        << "13 inspect KontrolaEnergija\n13 inspect Tanjir0Broj\n13 inspect KontrolaHrane\n";
  const std::string out = test::RunBamboo("--headless --data-dir " + data.string() +
                                              " --seconds 14 --clock 2026-03-03T10:02:00 --script " + script.string(),
                                          &status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_EQ(Broj(out, "Tanjir0Broj", "string"), 1) << out;
  EXPECT_EQ(Broj(out, "Tanjir0Broj", "string", 1), 0) << out;
  const double pre = Broj(out, "KontrolaEnergija", "energijaKuhinjaSoba");
  // The milk gives 8; the meter may tick down once meanwhile.
  const double posle = Broj(out, "KontrolaEnergija", "energijaKuhinjaSoba", 1);
  EXPECT_GE(posle, pre + 7) << out;
  EXPECT_LE(posle, pre + 8) << out;
  EXPECT_EQ(Broj(out, "KontrolaHrane", "kolicinaNamirnicaDrinks"), 0) << out;
  EXPECT_EQ(out.find("NijePojeoHranu"), std::string::npos);
}

}  // namespace
}  // namespace bamboo
