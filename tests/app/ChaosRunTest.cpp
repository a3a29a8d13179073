// Six game hours of a child playing at random in the running game: taps on the named things of the
// rooms and screens, drags, Back, host calls and clock jumps, with the process's memory sampled
// every ten minutes. After the first hour what it needs stays within 10 % of the second hour's, and
// the run ends cleanly.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/RunHouse.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;

// Every object of the scenes and prefabs that can be tapped, by name, but those that end the run.
std::vector<std::string> NamesToTap() {
  std::set<std::string> names;
  std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& o) {
    if (o.is_object()) {
      if (o.contains("name") && o["name"].is_string() && o.contains("components") && o["components"].is_array())
        for (const auto& c : o["components"])
          if (c.is_object() && c.value("type", std::string()).find("Collider") != std::string::npos)
            names.insert(o["name"].get<std::string>());
      for (const auto& v : o) walk(v);
    } else if (o.is_array()) {
      for (const auto& v : o) walk(v);
    }
  };
  for (const char* folder : {"prefabs", "scenes"})
    for (const auto& e : fs::recursive_directory_iterator(fs::path(BAMBOO_BUILD_RESOURCE_DIR) / folder))
      if (e.path().extension() == ".json") walk(nlohmann::json::parse(std::ifstream(e.path()), nullptr, false, true));
  for (const char* yes : {"YesDugme", "YesDugmeKratka", "YesDugmeDuga"}) names.erase(yes);
  // Back leaves the game while the pet sleeps: the lamp that puts it to sleep is left alone.
  names.erase("Lampe");
  return {names.begin(), names.end()};
}

std::string ChaosScript(double seconds, unsigned seed) {
  const std::vector<std::string> names = NamesToTap();
  const char* const hostCalls[] = {"UspesnoSnimljenoNaClaud", "GreskaUSnimanju",    "NijeDostupanClaud",
                                   "ProveriNet",              "SkloniChartboost",   "ProveriVideoReklame",
                                   "PozoviAutosave",          "OtkaziNotifikacije", "ImaPermisiju camera",
                                   "NemaPermisiju microphone"};
  const int clockJumps[] = {60, 600, 3600, -30, 86400};
  std::mt19937 random(seed);
  auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); };
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  std::ostringstream s;
  s.setf(std::ios::fixed);
  s.precision(2);
  for (double t = 12; t < seconds; t += uniform(0.4, 1.6)) {
    const double what = uniform(0, 1);
    if (what < 0.62) {
      s << t << " tap " << names[size_t(pick(int(names.size())))] << "\n";
    } else if (what < 0.84) {
      // A drag that never ends on the quit dialog's "yes" (around 270, 600 on the screen).
      auto point = [&](int x, int y) {
        if (x > 180 && x < 360 && y > 510 && y < 690) y += 240;
        return std::to_string(x) + " " + std::to_string(y);
      };
      int x = 20 + pick(500), y = 100 + pick(800);
      s << t << " press " << point(x, y) << "\n";
      for (int k = 1; k <= 3; ++k) s << t + 0.05 * k << " move " << point(x + pick(301) - 150, y + pick(301) - 150) << "\n";
      s << t + 0.25 << " release " << point(x + pick(301) - 150, y + pick(301) - 150) << "\n";
    } else if (what < 0.89) {
      // Back, and the quit dialog it may open closed again. Back on the sleep dialog leaves the
      // game, so that dialog is first left through its shop button.
      s << t << " tap ShopDugme\n" << t + 1 << " key back\n" << t + 1.2 << " tap xDugme\n";
      t += 1.2;
    } else if (what < 0.97) {
      s << t << " host " << hostCalls[pick(10)] << "\n";
    } else {
      s << t << " advance-clock " << clockJumps[pick(5)] << "\n";
    }
  }
  for (int m = 600; m <= seconds; m += 600) s << m << " memory\n";
  return s.str();
}

TEST(ChaosRun, SixHoursOfRandomPlayKeepMemoryFlatAfterTheFirstHour) {
  test::TempDir dir("chaos-run");
  const fs::path data = dir / "data", script = dir / "script.txt";
  test::PrviStart(data, script);
  constexpr double kSeconds = 6 * 3600;
  std::ofstream(script) << "8 tap OkDugme\n" << ChaosScript(kSeconds, 3);
  int status = 0;
  const std::string out = test::RunBamboo("--headless --data-dir " + data.string() +
                                              " --clock 2026-06-01T10:00:00 --seconds 21601 --script " + script.string(),
                                          &status, "LC_ALL=C");
  EXPECT_EQ(status, 0);
  ASSERT_EQ(out.find("the game quit first"), std::string::npos) << "the random play quit the game:\n"
                                                                 << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
  std::vector<std::pair<double, long>> samples;
  const std::regex line(R"(memory ([0-9.]+) s: ([0-9]+) kB)");
  for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it)
    samples.emplace_back(std::stod((*it)[1]), std::stol((*it)[2]));
  ASSERT_EQ(samples.size(), 36u);
  // A screen open at the moment of a sample holds its pictures for a while; what stays is the
  // floor of each hour, the least it needed.
  std::vector<long> floor(6, 0);
  for (const auto& [at, kb] : samples) {
    long& f = floor[std::min<size_t>(size_t(at / 3600.0 - 1e-9), 5)];
    f = f ? std::min(f, kb) : kb;
  }
  std::string all;
  for (const auto& [at, kb] : samples) all += " " + std::to_string(long(at)) + "s:" + std::to_string(kb);
  for (size_t hour = 2; hour < 6; ++hour) EXPECT_LE(floor[hour], floor[1] * 11 / 10) << "hour " << hour + 1 << ";" << all;
}

}  // namespace
}  // namespace bamboo
