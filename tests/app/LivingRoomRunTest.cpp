// The living room in the running game, driven by a runner script: a meter set in the stored state
// shows on its room button's bar, a quick tap on the belly plays the belly reaction, a stroke of more
// than 5 s ends with record 43, and the kitchen button opens the kitchen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "support/InspectLine.h"
#include "support/Png.h"
#include "support/RunBamboo.h"
#include "support/RunHouse.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;

// The inspect line of the object whose path ends with `name`.
std::string Linija(const std::string& out, const std::string& name) {
  const auto at = out.find(name + "\",\"position\"");
  if (at == std::string::npos) return "";
  const auto start = out.rfind('\n', at) + 1;
  return out.substr(start, out.find('\n', at) - start);
}

// The first number after "key": in a line (inside a list: the first element).
double Broj(const std::string& linija, const std::string& key) {
  std::smatch m;
  if (!std::regex_search(linija, m, std::regex("\"" + key + "\":\\[?(-?[0-9.e+-]+)"))) return -1;
  return std::stod(m[1]);
}

TEST(LivingRoomRun, TheNeedBarsTheBellyAndTheStroke) {
  test::TempDir dir("living-run");
  const fs::path data = dir / "data", script = dir / "script.txt";
  // The first start goes to the tutorial; the second one to the house.
  ASSERT_NO_FATAL_FAILURE(test::PrviStart(data, script));
  int status = 0;
  // The belly is at (270, 684) of the screen.
  std::ofstream(script) << "2 prefs-set int EnergijaKuhinja 6\n2 prefs-set int EnergijaSobaIgra 100\n8 tap OkDugme\n"
                        << "13 inspect KuhinjaSobaDugmeProgres\n13 inspect DnevnaSobaDugmeTalas\n"
                        << "13 screenshot " << (dir / "dnevna.png").string() << "\n"
                        << "14 tap StomakKol\n"
                        << "17 press 270 684\n17.5 move 278 684\n18.5 move 262 684\n19.5 move 274 690\n"
                        << "20.5 move 266 680\n21.5 move 278 684\n22.5 move 270 688\n23 release 270 688\n"
                        << "25 tap KuhinjaSobaDugme\n25.5 inspect 1Kuhinja3d\n";
  const std::string out = test::RunBamboo("--headless --data-dir " + data.string() +
                                              " --seconds 26 --seed 1 --clock 2026-03-03T10:01:00 --script " +
                                              script.string(),
                                          &status);
  ASSERT_EQ(status, 0) << out;
  // Food 6, less the minute away: a nearly empty kitchen bar; fun full, the wave near the top.
  const double kuhinja = Broj(Linija(out, "KuhinjaSobaDugmeProgres"), "fillAmount");
  EXPECT_GE(kuhinja, 0.0) << out;
  EXPECT_LE(kuhinja, 0.06);
  const std::string talas = Linija(out, "DnevnaSobaDugmeTalas");
  const std::string x = "\"position\":[0.0001878738,";
  const auto y = talas.find(x);
  ASSERT_NE(y, std::string::npos) << talas;
  EXPECT_GT(std::stod(talas.substr(y + x.size())), 165);
  auto posle = [&](const std::string& a, const std::string& b) {
    auto p = out.find(a);
    return p != std::string::npos && out.find(b, p) != std::string::npos;
  };
  // The quick tap on the belly: one of its two reactions.
  EXPECT_TRUE(out.find("Pustam animaciju  33\n") != std::string::npos ||
              out.find("Pustam animaciju  34\n") != std::string::npos)
      << out;
  EXPECT_TRUE(posle("Pustam animaciju  41", "Pustam animaciju  43")) << out;
  EXPECT_NE(Linija(out, "Sobe3D/1Kuhinja3d").find("\"activeInHierarchy\":true"), std::string::npos);
  // On the room bar: the living room's button full of orange, the kitchen's nearly empty (a red
  // sliver at its foot).
  const std::string slika = (dir / "dnevna.png").string();
  EXPECT_GT(test::CountRgb(slika, {36, 870, 96, 930}, 0xF08A5D), 1800);
  EXPECT_LT(test::CountRgb(slika, {138, 870, 198, 925}, 0xE06852, 12), 30);
  EXPECT_GT(test::CountRgb(slika, {138, 925, 198, 945}, 0xE06852, 12), 100);
}

}  // namespace
}  // namespace bamboo

namespace bamboo {
namespace {

// A data folder past the first start (which goes to the tutorial), so that the next run opens the house.
fs::path PosleTutorijala(const test::TempDir& dir) {
  const fs::path data = dir / "data";
  test::PrviStart(data, dir / "prvi.txt");
  return data;
}

// Every button of the living room's HUD answers a real tap: the room logs the tap, and what follows
// it is what the button opened (for the openers that are empty on this platform, the tap sound).
TEST(LivingRoomRun, EveryHudButtonReachesItsHandler) {
  test::TempDir dir("living-hud");
  const fs::path data = PosleTutorijala(dir), script = dir / "script.txt";
  struct Dugme {
    double kada;
    const char* ime;
    const char* posledica;  // a log line the tap brings
    bool naKartici = false;  // a button of the options card, which shuts as one of its buttons acts
  };
  const Dugme dugmad[] = {
      {10, "CoinsHolderDugme", "PustiZvukInterface------------------------ 0"},
      {10.5, "DiamondsHolderDugme", "PustiZvukInterface------------------------ 0"},
      {11, "LevelDugme", "UpaliDrawer"},
      {12.2, "MisijeNotifikacija", "Ugasi sve sobe kontrola protoka"},  // the missions screen
      {13, "OptionsDugme", "UgasiSveBubblesZaSpavacu"},  // the thought bubbles go, the drop-down opens
      {14, "DovovadAzaredDugme", "Pustam animaciju  52"},    // then its sharing screen, closed at 19 s
      {20, "SettingsDugme", "UpaliDrawer", true},
      {22, "WatchVideosDugme", "PustiZvukInterface------------------------ 0", true},
      {23, "FreeShopDugme", "PustiZvukInterface------------------------ 0", true},
      {24, "SnimanjeDugme", "PustiZvukInterface------------------------ 0", true},
      {25, "tuvo2Dugme", "host call: OtvoriLink(\"market://details?id=com.tuvohome.two\")", true},
      {26, "barloDugme", "host call: OtvoriLink(\"market://details?id=com.barlohome.app\")", true},
      {27, "pirounaDugme", "host call: OtvoriLink(\"market://details?id=com.pirounahome.app\")", true},
      {28, "dorskDugme", "host call: OtvoriLink(\"market://details?id=com.dorskhome.app\")", true},
      {29, "wrenHoundDugme", "host call: OtvoriLink(\"market://details?id=com.wrenhoundhome.app\")", true},
      {30, "FacebookEkranDugme", "\"prikazan\":true", true},  // the friends drawer, inspected at 30.5 s
      {32.5, "FidgetDugme", "UpaliSobuFidget", true},
  };
  // The platform records the screen, so that the drop-down holds the recording button; Back closes
  // the settings drawer (twice), the missions and the fortune cookie's screens and the friends drawer.
  // The card is opened again half a second before each of its buttons after the first.
  std::ofstream s(script);
  s << "1 host ProverioSnimanje podrzano\n8 tap OkDugme\n11.6 key back\n12.7 key back\n19 key back\n20.6 key back\n"
    << "30.5 inspect FacebookEkran\n31.5 key back\n"
    << "11.4 inspect LevelTraka\n11.4 inspect 0SettingsEkran\n20.4 inspect LevelTraka\n20.4 inspect 0SettingsEkran\n";
  for (const Dugme& d : dugmad) {
    if (d.naKartici) s << d.kada - 0.5 << " tap OptionsDugme\n";
    s << d.kada << " tap " << d.ime << "\n";
  }
  s.close();
  int status = 0;
  const std::string out = test::RunBamboo("--headless --data-dir " + data.string() + " --seconds 33.5" +
                                              " --clock 2026-03-03T10:01:00 --script " + script.string(),
                                          &status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_EQ(out.find("no active collider"), std::string::npos) << out;
  // The level button and the settings button each slid the drawer out under the level bar.
  for (int n : {0, 1}) {
    SCOPED_TRACE(n);
    const auto nosac = test::ComponentOf(test::InspectLine(out, "LevelTraka", n), "Animator");
    ASSERT_TRUE(nosac.is_object()) << out;
    EXPECT_EQ(nosac["parameters"].value("param", -1), 1);
    EXPECT_TRUE(nosac.value("state", "") == "Otvaranje" || nosac.value("state", "") == "Otvorena") << nosac;
    EXPECT_TRUE(test::InspectLine(out, "0SettingsEkran", n).value("activeInHierarchy", false));
  }
  for (const Dugme& d : dugmad) {
    SCOPED_TRACE(d.ime);
    const auto tap = out.find(std::string("DnevnaSoba: KlikNa2DObjekat ") + d.ime + "\n");
    ASSERT_NE(tap, std::string::npos) << out;
    const auto sledeci = out.find("DnevnaSoba: KlikNa2DObjekat", tap + 1);
    const auto posledica = out.find(d.posledica, tap);
    EXPECT_TRUE(posledica != std::string::npos && posledica < sledeci) << out.substr(tap, 600);
  }
}

// The gift box in the running game: the room shown again at 11 s asks at 12, 15 and 18 s; a video
// reported after the last check brings the box at 19 s, where it stays; a tap offers the video.
TEST(LivingRoomRun, TheGiftBoxDropsInWithAVideoAndOffersIt) {
  test::TempDir dir("living-box");
  const fs::path data = PosleTutorijala(dir), script = dir / "script.txt";
  std::ofstream(script) << "8 tap OkDugme\n10 tap KuhinjaSobaDugme\n11 tap DnevnaSobaDugme\n"
                        << "14 inspect KutijaVideoDnevna\n18.5 host UcitanaVideoReklama x\n"
                        << "19.5 screenshot " << (dir / "pada.png").string() << "\n"
                        << "21 screenshot " << (dir / "pala.png").string() << "\n21 inspect KutijaVideoDnevna\n"
                        << "20.5 inspect Box_animacija\n22 tap Box_animacija\n23 inspect 37.WatchVideoAwesome\n";
  int status = 0;
  const std::string out = test::RunBamboo("--headless --data-dir " + data.string() +
                                              " --seconds 24 --clock 2026-03-03T10:01:00 --script " + script.string(),
                                          &status);
  ASSERT_EQ(status, 0) << out;
  const auto prvi = out.find("\"kovcegPrikazan\":false");
  const auto drugi = out.find("\"kovcegPrikazan\":true");
  EXPECT_TRUE(prvi != std::string::npos && drugi != std::string::npos && prvi < drugi) << out;
  EXPECT_NE(Linija(out, "Box_animacija").find("\"BrojAnimacijeKutija\":1"), std::string::npos) << Linija(out, "Box_animacija");
  EXPECT_NE(Linija(out, "37.WatchVideoAwesome").find("\"activeInHierarchy\":true"), std::string::npos) << out;
  // The falling box and the landed one are different pictures.
  const auto pada = test::ReadPng((dir / "pada.png").string()), pala = test::ReadPng((dir / "pala.png").string());
  ASSERT_TRUE(pada && pala);
  EXPECT_NE(pada->pixels(), pala->pixels());
}

}  // namespace
}  // namespace bamboo
