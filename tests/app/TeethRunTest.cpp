// Teeth brushing in the running game: with a dirty meter the teeth room opens with food bits; the
// suction tool dragged over them with press and move pulls them out, the brush scrubbed over the
// mouth cleans the teeth, and the coins and the stored teeth meter show it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "support/RunHouse.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;

// The stored int printed by `prefs-get int key`, the n-th time; -1 when there is none.
long long Pref(const std::string& out, const std::string& key, int n = 0) {
  std::regex re("prefs " + key + " = (-?[0-9]+)");
  int i = 0;
  for (auto it = std::sregex_iterator(out.begin(), out.end(), re); it != std::sregex_iterator(); ++it, ++i)
    if (i == n) return std::stoll((*it)[1]);
  return -1;
}

// The room's camera sees world x 98.25 to 102.75 and y -5 to 3 on the 540 x 960 screen (pixels
// from the top left).
std::string Tacka(double x, double y) {
  std::ostringstream s;
  s << std::lround((x - 100.5) * 120 + 270) << " " << std::lround(480 - (y + 1) * 120);
  return s.str();
}

TEST(TeethRun, SuckingTheBitsAndBrushingCleansTheTeethAndPaysCoins) {
  test::TempDir dir("teeth-run");
  const fs::path data = dir / "data", script = dir / "script.txt";
  test::RunHouse(data, script, "", 12);

  std::ostringstream s;
  s << "2 prefs-set int trenutnaVrednostCistoceZuba 10\n"
    << "10 send KontrolaProtokaKrozEkrane PranjeZubaSoba\n11 inspect KontrolaPranja\n11 prefs-get int brojKoina\n";
  // The suction tool, then each food bit in turn.
  double t = 12;
  s << t << " press " << Tacka(102.05, -2.35) << "\n";
  const double komadici[][2] = {{99.92, -1.46}, {100.7, -1.42}, {101.1, -1.48}, {100.12, -2.2}, {100.89, -2.22}};
  for (const auto& k : komadici) s << (t += 0.3) << " move " << Tacka(k[0], k[1]) << "\n";
  s << (t += 0.3) << " release " << Tacka(100.89, -2.22) << "\n";
  t += 0.6;
  s << t << " inspect KontrolaPranja\n" << t << " prefs-get int brojKoina\n";
  // The brush, scrubbed over the upper and the lower teeth.
  s << (t += 0.2) << " press " << Tacka(98.9, -2.1) << "\n";
  for (int i = 0; i < 80; ++i)
    s << (t += 0.05) << " move " << Tacka(99.6 + 0.9 * (1 + std::sin(i * 0.9)), (i / 8) % 2 ? -2.15 : -1.45) << "\n";
  s << (t += 0.05) << " release " << Tacka(100.5, -1.45) << "\n";
  t += 0.3;
  s << t << " inspect KontrolaPranja\n"
    << t << " prefs-get int brojKoina\n"
    << t << " prefs-get int trenutnaVrednostCistoceZuba\n"
    << t << " inspect KontrolaEnergija\n";
  const std::string out = test::RunHouse(data, script, s.str(), int(t) + 1);
  EXPECT_NE(out.find("\"cistoca\":0,"), std::string::npos) << "a dirty visit starts at 0";
  EXPECT_NE(out.find("\"komadici\":true"), std::string::npos) << "with food bits";
  const long long pre = Pref(out, "brojKoina");
  EXPECT_EQ(Pref(out, "brojKoina", 1), pre + 10) << "the last food bit pays\n" << out;
  EXPECT_EQ(Pref(out, "brojKoina", 2), pre + 20) << "the clean teeth pay\n" << out;
  EXPECT_EQ(Pref(out, "trenutnaVrednostCistoceZuba"), 35) << out;
  EXPECT_NE(out.find("\"cistoca\":35,"), std::string::npos);
  EXPECT_NE(out.find("\"trenutnaVrednostCistoceZuba\":35"), std::string::npos) << "the needs hold the clean teeth";
  EXPECT_EQ(out.find("no active object"), std::string::npos) << out;
}

}  // namespace
}  // namespace bamboo
