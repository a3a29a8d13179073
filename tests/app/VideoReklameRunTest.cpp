// Adverts in the running game, with the runner playing the advert network's part.
#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "support/InspectLine.h"
#include "support/RunHouse.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

using test::Has;
using test::InspectLine;

nlohmann::json Most(const std::string& out, int n) {
  return test::ComponentOf(InspectLine(out, "Komunikacija", n), "Komunikacija");
}

// The first house of a launch on a host with adverts (a later start: the first one shows the
// cover in the tutorial): the tap-to-continue cover, an interstitial that stops the game, a video
// the host reports ready, a reward asked for on a closed screen (it waits), and a video with nothing
// else pending, which opens the wheel of fortune.
TEST(VideoReklameRun, TheHostsAdvertsReachTheHouseAndAFinishedVideoPays) {
  test::TempDir dir("video-run");
  test::PrviStart(dir / "data", dir / "script.txt");
  std::string out = test::RunHouse(dir / "data", dir / "script.txt",
                                   "1 host Adverts on\n"
                                   "18 inspect LazniLoader\n"
                                   "18 tap LazniLoaderDugme\n"
                                   "19.5 inspect LazniLoader\n"
                                   "20 host PrikazaoInterstitialReklamu x\n"
                                   "20.1 inspect Komunikacija\n"
                                   "21 host SklonioInterstitialReklamu x\n"
                                   "21.1 inspect Komunikacija\n"
                                   "22 host UcitanaVideoReklama x\n"
                                   "22.1 inspect Komunikacija\n"
                                   "23 send Komunikacija PustiVideoReklame string dressup\n"
                                   "24 host OdgledaoVideoReklame done\n"
                                   "24.1 inspect Komunikacija\n"
                                   // the wheel that video opened is left, so the next one opens it anew
                                   "24.5 send KontrolaProtokaKrozEkrane UpaliPrethodnuSobu\n"
                                   "25 send Komunikacija PustiVideoReklame string tocakDugme\n"
                                   "26 host OdgledaoVideoReklame done\n"
                                   "26.5 inspect FullScreenEkrani/13.TocakSreceEkran\n"
                                   "26.5 inspect Komunikacija\n",
                                   27);
  EXPECT_TRUE(Has(out, "scene loaded: 2 2.House")) << out;
  // The cover: there on arrival, an interstitial chance at its tap, gone a second later.
  EXPECT_EQ(InspectLine(out, "LazniLoader")["activeInHierarchy"], true) << out;
  EXPECT_TRUE(Has(out, "host call: Reklame(\"TapToContinue\")")) << out;
  EXPECT_EQ(InspectLine(out, "LazniLoader", 1).value("error", ""), "no active object") << out;

  // The interstitial stops game time and starts it again; it was on screen just now, so the
  // next interstitial chance has to wait.
  EXPECT_EQ(Most(out, 0)["timeScale"], 0) << out;
  EXPECT_EQ(Most(out, 1)["timeScale"], 1) << out;
  EXPECT_EQ(Most(out, 1)["VremenskaBlokadaReklama"], false) << out;
  EXPECT_EQ(Most(out, 2)["imaVideoReklame"], true) << out;

  // The dress-up screen that asked is not open: its reward waits, and the wheel does not open.
  EXPECT_TRUE(Has(out, "host call: PustiVideoReklame(\"dressup\")")) << out;
  EXPECT_TRUE(Has(out, "no screen takes the \"dressup\" reward")) << out;
  EXPECT_EQ(Most(out, 3)["pustenVideo"]["ZaDressUp"], true) << out;
  EXPECT_TRUE(Has(out, "analytics: rw_dress_up_done")) << out;

  // The wheel button's video, with only that waiting reward: the wheel of fortune opens.
  EXPECT_TRUE(Has(out, "host call: PustiVideoReklame(\"tocakDugme\")")) << out;
  EXPECT_TRUE(Has(out, "analytics: rw_wheelIcon_done")) << out;
  EXPECT_EQ(InspectLine(out, "FullScreenEkrani/13.TocakSreceEkran")["activeInHierarchy"], true) << out;
  EXPECT_EQ(Most(out, 4)["pustenVideo"]["WheelIcon"], false) << out;
  EXPECT_EQ(Most(out, 4)["pustenVideo"]["ZaDressUp"], true) << out;
}

// A desktop shows no adverts, so the house opens without the cover.
TEST(VideoReklameRun, WithoutAnAdvertNetworkTheHouseOpensUncovered) {
  test::TempDir dir("video-run-plain");
  std::string out = test::RunHouse(dir / "data", dir / "script.txt", "13 tap SkipDugme\n18 inspect LazniLoader\n", 18.5);
  EXPECT_TRUE(Has(out, "scene loaded: 2 2.House")) << out;
  EXPECT_TRUE(Has(out, "the host has no adverts; no tap-to-continue cover")) << out;
  EXPECT_EQ(InspectLine(out, "LazniLoader").value("error", ""), "no active object") << out;
}

}  // namespace
}  // namespace bamboo
