#pragma once
// A headless run of the game that confirms the age screen and then plays `steps` (script lines),
// for `seconds` game seconds at a fixed clock; the second run of a data folder opens the house.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/RunBamboo.h"

namespace bamboo::test {

inline std::string RunHouse(const std::filesystem::path& data, const std::filesystem::path& script,
                            const std::string& steps, double seconds, const std::string& options = "") {
  std::ofstream(script) << "8 tap OkDugme\n" << steps;
  int status = 0;
  std::string out = RunBamboo("--headless " + options + " --data-dir " + data.string() +
                                  " --clock 2026-06-01T10:00:00 --seconds " + std::to_string(seconds) + " --script " +
                                  script.string(),
                              &status, "LC_ALL=C");
  EXPECT_EQ(status, 0) << out;
  return out;
}

// The first start of a data folder: the age screen confirmed, so the next start opens the house.
inline void PrviStart(const std::filesystem::path& data, const std::filesystem::path& script) {
  std::ofstream(script) << "8 tap OkDugme\n";
  int status = 0;
  RunBamboo("--headless --data-dir " + data.string() + " --seconds 12 --clock 2026-03-03T10:00:00 --script " +
                script.string(),
            &status);
  ASSERT_EQ(status, 0);
}

inline bool Has(const std::string& out, const std::string& s) { return out.find(s) != std::string::npos; }

// Every value a runner's "prefs KEY = VALUE" line reported for the key, in order.
inline std::vector<std::string> PrefsValues(const std::string& out, const std::string& key) {
  std::vector<std::string> v;
  const std::regex line("prefs " + key + " = (\\S+)");
  for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it)
    v.push_back((*it)[1]);
  return v;
}

}  // namespace bamboo::test
