// The menus in the running game: the options card leads to the settings drawer, German chosen there
// is what the drawer and the mini-games menu show afterwards (and is stored); the mini-games menu
// starts every mini-game it lists, and Back from each (in draw lines, Back and the pause screen's
// door) leads to the house, which opens the menu again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/kernel/Log.h"
#include "support/InspectLine.h"
#include "support/Png.h"
#include "support/RunHouse.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;

std::string Tekst(const std::string& out, const std::string& path) {
  return test::ComponentOf(test::InspectLine(out, path), "TextMesh").value("string", "");
}

TEST(MenusRun, TheOptionsCardLeadsToTheSettingsWhereGermanIsChosenForTheHouse) {
  test::TempDir dir("menus-german");
  const fs::path data = dir / "data", drawer = dir / "drawer.png", menu = dir / "menu.png";
  test::PrviStart(data, dir / "first.txt");
  const std::string out = test::RunHouse(data, dir / "script.txt",
                                         "10 tap OptionsDugme\n"
                                         "11 tap SettingsDugme\n"
                                         "12 tap LanguageButton\n"
                                         "13 tap JezikDugme5\n"
                                         "14 tap xDugme\n"
                                         "15 screenshot " + drawer.string() + "\n"
                                         "15.1 inspect 0SettingsEkranNaslov\n"
                                         "15.1 inspect GalleryButtonNatpis\n"
                                         "15.1 inspect ImeJezika\n"
                                         "15.5 tap xButton\n"
                                         "16.5 tap MiniGamesDugme\n"
                                         "17.5 screenshot " + menu.string() + "\n"
                                         "17.6 inspect 4MiniGamesScreenControllerNaslov\n"
                                         "17.6 inspect MiniGamesIme1\n"
                                         "17.7 prefs-get string jezik\n",
                                         18);
  EXPECT_EQ(test::PrefsValues(out, "jezik"), std::vector<std::string>{"Nemacki"});
  EXPECT_EQ(Tekst(out, "0SettingsEkranNaslov"), "Einstellungen");
  EXPECT_EQ(Tekst(out, "GalleryButtonNatpis"), "Fotos");
  EXPECT_EQ(Tekst(out, "ImeJezika"), "DEUTSCH");
  EXPECT_EQ(Tekst(out, "4MiniGamesScreenControllerNaslov"), "Minispiele");
  EXPECT_EQ(Tekst(out, "MiniGamesIme1"), "Süße Reihen");
  // The flag of the language button is the German one: black, red and gold from the top.
  auto slika = test::ReadPng(drawer.string());
  ASSERT_TRUE(slika);
  const Rgba crna = slika->Get(339, 388), crvena = slika->Get(339, 402), zlatna = slika->Get(339, 416);
  EXPECT_TRUE(crna.r < 80 && crna.g < 80 && crna.b < 80);
  EXPECT_TRUE(crvena.r > 180 && crvena.g < 90 && crvena.b < 90);
  EXPECT_TRUE(zlatna.r > 200 && zlatna.g > 150 && zlatna.b < 90);
  EXPECT_TRUE(test::ReadPng(menu.string()));
}

TEST(MenusRun, TheMenuStartsEveryMiniGameAndBackLeadsToTheHouse) {
  test::TempDir dir("menus-games");
  const fs::path data = dir / "data";
  test::PrviStart(data, dir / "first.txt");
  const struct {
    int karta, scena;
  } igre[] = {{1, 4}, {2, 5}, {3, 6}, {4, 7}, {5, 8}, {6, 9}, {7, 14}};
  // Draw lines' how-to pages were read already.
  std::string script = "0 prefs-set string tutorijalDrawLines sss\n10 tap MiniGamesDugme\n";
  double t = 11;
  for (const auto& i : igre) {
    // The lower cards come up with a drag of the list.
    if (i.karta == 7) script += Log::Cat(t, " press 270 800\n", t + 0.1, " move 270 500\n", t + 0.2, " move 270 200\n",
                                          t + 0.3, " release 270 200\n"), t += 1;
    script += Log::Cat(t, " tap MiniGamesKarta", i.karta, "\n");
    // Tap the color opens on its how-to card, which a lifted finger puts away.
    if (i.scena == 8) script += Log::Cat(t + 0.7, " press 270 480\n", t + 0.75, " release 270 480\n");
    // Connect three takes Back once its level's popup is gone; its pause screen's house button leaves.
    if (i.scena == 4) script += Log::Cat(t + 3, " key back\n", t + 4, " tap ExitDugme\n");
    else script += Log::Cat(t + 1, " key back\n");
    // The monkeys' first Back puts their how-to card away; the next pauses.
    if (i.scena == 7) script += Log::Cat(t + 1.5, " key back\n");
    // The built games pause on Back, and the pause screen's house button leaves; the spinner's
    // scene is left by Back itself.
    // Tic-tac-toe's top bar has a house button of the same name under the card: its pause card's
    // house button is tapped where it is drawn.
    if (i.scena == 5) script += Log::Cat(t + 2, " press 408 636\n", t + 2.05, " release 408 636\n");
    if (i.scena == 7 || i.scena == 8 || i.scena == 9) script += Log::Cat(t + 2, " tap ExitDugme\n");
    t += 8;
  }
  script += Log::Cat(t, " inspect 4MiniGamesScreenController\n");
  const std::string out = test::RunHouse(data, dir / "script.txt", script, t + 1);
  size_t at = 0;
  for (const auto& i : igre) {
    SCOPED_TRACE(i.scena);
    at = out.find("scene loaded: " + std::to_string(i.scena) + " ", at);
    ASSERT_NE(at, std::string::npos) << out;
    at = out.find("scene loaded: 2 2.House", at);
    ASSERT_NE(at, std::string::npos) << "Back leads to the house";
  }
  EXPECT_EQ(out.find("no active collider"), std::string::npos) << out;
  EXPECT_TRUE(test::InspectLine(out, "4MiniGamesScreenController").value("activeInHierarchy", false))
      << "the house opens the menu again";
}

}  // namespace
}  // namespace bamboo
