// The shower in the running game, driven with the runner's pointer verbs: opened from the
// bathroom's tub, the sponge rubbed over the pet leaves foam, the shower rinses it off, the pet is
// washed, and Back goes back to the bathroom.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/Png.h"
#include "support/RunHouse.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;

// The fields of the first component of that type in the inspect lines of the object at `path`,
// the n-th such line (0 first).
nlohmann::json Polja(const std::string& out, const std::string& path, const std::string& tip, int n) {
  std::istringstream in(out);
  for (std::string l; std::getline(in, l);) {
    if (l.empty() || l[0] != '{') continue;
    auto j = nlohmann::json::parse(l, nullptr, false);
    if (j.is_discarded() || j.value("path", "") != path) continue;
    if (n-- > 0) continue;
    for (const auto& c : j["components"])
      if (c.value("type", "") == tip) {
        nlohmann::json f = c["fields"];
        for (const auto& [k, v] : c.items())
          if (k != "fields") f[k] = v;
        return f;
      }
  }
  return {};
}

// Whether an inspect line shows the object at `path` active in the scene.
bool Prikazano(const std::string& out, const std::string& path) {
  std::istringstream in(out);
  for (std::string l; std::getline(in, l);) {
    if (l.empty() || l[0] != '{') continue;
    auto j = nlohmann::json::parse(l, nullptr, false);
    if (!j.is_discarded() && j.value("path", "") == path && j.value("activeInHierarchy", false)) return true;
  }
  return false;
}

TEST(ShowerRun, TheSpongeLeavesFoamAndTheShowerWashesItOff) {
  test::TempDir dir("shower-run");
  const fs::path data = dir / "data", script = dir / "script.txt";
  const fs::path pena = dir / "pena.png", voda = dir / "voda.png";
  test::RunHouse(data, script, "", 12);

  std::ostringstream s;
  double t = 13;
  auto u = [&](double dt) { return (t += dt); };
  // A pet a little dirty (15 of 35): the wash brings it to 25.
  s << t << " send KontrolaEnergija SmanjiEnergijuCistoce int 20\n";
  s << t << " tap KupatiloSobaDugme\n";
  s << u(1) << " tap Kade\n";
  s << u(1) << " press 453 858\n";  // the sponge on the floor
  for (int i = 0; i < 180; ++i)
    s << u(1.0 / 60) << " move " << std::lround(270 + 70 * std::sin(i * 0.35)) << " "
      << std::lround(560 + 100 * std::sin(i * 0.13)) << "\n";
  s << u(0.01) << " inspect 9Kupanje2d\n";
  s << u(0.01) << " release 270 560\n";
  s << u(0.3) << " screenshot " << pena.string() << "\n";
  s << u(0.01) << " inspect 9Kupanje2d\n";
  s << u(0.3) << " press 126 198\n";  // the shower head on the wall
  for (int i = 0; i < 420; ++i) {
    s << u(1.0 / 60) << " move " << std::lround(270 + 120 * std::sin(i * 0.05)) << " 420\n";
    if (i == 30) s << t << " screenshot " << voda.string() << "\n";
  }
  s << u(0.01) << " release 270 420\n";
  s << u(0.3) << " inspect 9Kupanje2d\n";
  s << t << " inspect KontrolaEnergija\n";
  s << u(0.2) << " key back\n";
  s << u(0.5) << " inspect 2Kupatilo2d\n";
  const std::string out = test::RunHouse(data, script, s.str(), t + 1);

  const auto sapun = Polja(out, "HUD/9Kupanje2d", "TusiranjeSoba", 0);
  ASSERT_FALSE(sapun.is_null()) << out;
  EXPECT_TRUE(sapun["PoceoSapun"].get<bool>());
  EXPECT_GT(sapun["brojPena"].get<int>(), 5);
  EXPECT_TRUE(Polja(out, "HUD/9Kupanje2d", "TusiranjeSoba", 1)["nasapunjan"].get<bool>());
  const auto kraj = Polja(out, "HUD/9Kupanje2d", "TusiranjeSoba", 2);
  EXPECT_TRUE(kraj["washed"].get<bool>());
  EXPECT_EQ(kraj["brojPena"].get<int>(), 0);
  EXPECT_EQ(Polja(out, "KontrolaEnergija", "KontrolaEnergija", 0)["trenutnaVrednostCistoce"].get<int>(), 25);
  EXPECT_TRUE(Prikazano(out, "HUD/2Kupatilo2d")) << "back in the bathroom";
  // The sponge left foam on the pet (the foam's pale blue rims) and no water yet; the shower's
  // drops fall on the pet while it washes.
  const test::PixelRect ljubimac{160, 440, 380, 700};
  EXPECT_GT(test::CountRgb(pena.string(), ljubimac, 0xBFDDF2), 1500);
  EXPECT_EQ(test::CountRgb(pena.string(), ljubimac, 0x3AA7D9), 0);
  EXPECT_GT(test::CountRgb(voda.string(), ljubimac, 0x3AA7D9), 200);
}

}  // namespace
}  // namespace bamboo
