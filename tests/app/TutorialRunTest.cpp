// The first-run tutorial in the running game on a fresh data folder: the age screen confirmed, the
// tutorial played to its end with taps, one drag and the typed name, and the house opened with the
// tutorial bonus (150 points: level 2) and the name stored; or skipped, and the house opened
// without it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/Png.h"
#include "support/RunHouse.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;
using test::Has;

// On the 540 x 960 screen: the burger on its plate and the pet's mouth in the kitchen.
constexpr const char* kNahrani =
    "19 press 270 735\n19.2 move 260 650\n19.4 move 246 577\n19.6 release 246 577\n";

TEST(TutorialRun, PlayedToItsEndTheHouseOpensWithTheBonusAndTheName) {
  test::TempDir dir("tutorial-run");
  const std::string skripta = std::string("12.8 screenshot ") + (dir / "dnevna.png").string() + "\n" +
                              "13 tap StomakKol\n"
                              "17 tap KuhinjaSobaDugme\n" +
                              kNahrani +
                              "23.5 tap KupatiloSobaDugme\n"
                              "25 tap WC_Znak\n"
                              "36.5 tap SpavacaSobaDugme\n"
                              "38 tap Lampe2\n"
                              "41.5 tap DijamantDugme\n"
                              "46 tap Lampe2\n"
                              "48 type Bamboo\n"
                              "48.5 tap OkDugme\n"
                              "58 prefs-get string imeAvatara\n"
                              "58 prefs-get int TrenutniLevel\n"
                              "58 prefs-get string OstavljenDaSpava\n";
  const std::string out = test::RunHouse(dir / "data", dir / "script.txt", skripta, 58.5, "--seed 5");
  EXPECT_TRUE(Has(out, "scene loaded: 13 13.Tutorial")) << out;
  for (const char* korak : {"Tutorijal_Step_01_TutorialStarted", "Tutorijal_Step_04_Nahranjena_Je",
                            "Tutorijal_Step_07_Zavrshila_Pishanje", "Tutorijal_Step_10_Skip_Sleep",
                            "Tutorijal_Step_12_Uneo_Je_ime"})
    EXPECT_TRUE(Has(out, std::string("analytics: ") + korak)) << korak << "\n" << out;
  EXPECT_FALSE(Has(out, "Tutorijal_Skip")) << out;
  EXPECT_TRUE(Has(out, "scene loaded: 2 2.House")) << out;
  EXPECT_TRUE(Has(out, "Konstante.omoguciLevelUpPosleTutorijala=true")) << out;
  EXPECT_TRUE(Has(out, "prefs imeAvatara = Bamboo")) << out;
  EXPECT_TRUE(Has(out, "prefs TrenutniLevel = 2")) << "150 points leave level 1\n" << out;
  EXPECT_TRUE(Has(out, "prefs OstavljenDaSpava = ne")) << out;
  size_t imena = 0;
  for (size_t p = out.find("Bamboo"); p != std::string::npos; p = out.find("Bamboo", p + 1)) ++imena;
  EXPECT_EQ(imena, 1u) << "the name is printed only by the runner's prefs-get\n" << out;

  // The first room: the thought bubble over the pet, white, and the ring of the living room's
  // orange button, the only room button shown yet (the kitchen's place is still empty).
  EXPECT_EQ(test::PixelRgb((dir / "dnevna.png").string(), 450, 240), 0xFFFFFFu);
  const uint32_t dugme = test::PixelRgb((dir / "dnevna.png").string(), 76, 900);
  EXPECT_GT(dugme >> 16, 0xE0u) << std::hex << dugme;
  EXPECT_LT(dugme & 0xFF, 0x80u) << std::hex << dugme;
  const uint32_t mesto = test::PixelRgb((dir / "dnevna.png").string(), 219, 900);
  EXPECT_LT(mesto & 0xFF, 0xF0u) << "a grey place, not a button: " << std::hex << mesto;
  EXPECT_GT(mesto & 0xFF, 0xC0u) << std::hex << mesto;
}

TEST(TutorialRun, SkippedTheHouseOpensWithoutTheBonus) {
  test::TempDir dir("tutorial-skip");
  const std::string out = test::RunHouse(dir / "data", dir / "script.txt",
                                         "13 tap SkipDugme\n"
                                         "22 prefs-get string NameYourPet\n"
                                         "22 prefs-get string imeAvatara\n"
                                         "22 prefs-get int TrenutniLevel\n"
                                         "22 prefs-get int TrenutniPoeni\n",
                                         22.5, "--seed 5");
  EXPECT_TRUE(Has(out, "analytics: Tutorijal_Skip\n")) << out;
  EXPECT_TRUE(Has(out, "analytics: Tutorijal_Skip_Step_01\n")) << out;
  EXPECT_TRUE(Has(out, "scene loaded: 2 2.House")) << out;
  EXPECT_FALSE(Has(out, "omoguciLevelUpPosleTutorijala=true")) << out;
  EXPECT_TRUE(Has(out, "prefs NameYourPet = ssss")) << out;
  EXPECT_TRUE(Has(out, "prefs imeAvatara missing")) << out;
  EXPECT_FALSE(Has(out, "prefs TrenutniLevel = 2")) << out;
  EXPECT_FALSE(Has(out, "prefs TrenutniPoeni = 150")) << out;
}

}  // namespace
}  // namespace bamboo
