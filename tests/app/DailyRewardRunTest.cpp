// The daily gift in the running game: a day after the first visit of the house, entering it opens
// the calendar on day 1; claiming it pays its coins, the card shows, and the screen lets the child
// go once the card has been seen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/RunBamboo.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;

std::string Pokreni(const fs::path& data, const fs::path& script, const std::string& linije, const char* sat, int sekundi) {
  std::ofstream(script) << "8 tap OkDugme\n" << linije;
  int status = 0;
  std::string out = test::RunBamboo("--headless --data-dir " + data.string() + " --seconds " + std::to_string(sekundi) +
                                        " --clock " + sat + " --script " + script.string(),
                                    &status);
  EXPECT_EQ(status, 0) << out;
  return out;
}

TEST(DailyRewardRun, ADayLaterTheHouseOpensTheCalendarAndTheClaimPays) {
  test::TempDir dir("daily-run");
  const fs::path data = dir / "data", script = dir / "script.txt";
  Pokreni(data, script, "", "2026-06-01T10:00:00", 12);  // the first start: age and tutorial
  const std::string prvi = Pokreni(data, script, "11 inspect 10.DnevneNagradeEkran\n", "2026-06-01T10:02:00", 12);
  EXPECT_NE(prvi.find("no active object"), std::string::npos) << "no gift on the first visit " << prvi;
  const std::string out = Pokreni(data, script,
                                  "12 inspect 10.DnevneNagradeEkran\n12 prefs-get int brojKoina\n13 tap ClaimDugme\n13.8 tap CloseDugmeDnevneNagrade\n"
                                  "14 tap ClaimDugme\n15 prefs-get int brojKoina\n15 tap CloseDugmeDnevneNagrade\n"
                                  "16 inspect 10.DnevneNagradeEkran\n16 prefs-get int kojiDanUsao\n",
                                  "2026-06-02T11:00:00", 17);
  EXPECT_NE(out.find("Upali dnevne nagrade"), std::string::npos) << out;
  EXPECT_NE(out.find("prefs brojKoina = 9999999\n"), std::string::npos) << out;
  EXPECT_NE(out.find("prefs brojKoina = 10000049\n"), std::string::npos) << out;
  EXPECT_NE(out.find("Ne mozes da izadjes dok ne kliknes na sve karte"), std::string::npos) << out;
  EXPECT_NE(out.find("prefs kojiDanUsao = 0\n"), std::string::npos) << out;
  const size_t otvoren = out.find("\"activeSelf\":true"), zatvoren = out.find("no active object");
  EXPECT_NE(otvoren, std::string::npos) << out;
  EXPECT_NE(zatvoren, std::string::npos) << "closed after the card " << out;
  EXPECT_LT(otvoren, zatvoren);
}

}  // namespace
}  // namespace bamboo
