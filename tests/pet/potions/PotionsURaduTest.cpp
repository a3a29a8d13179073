// The potions in the running game, seen from outside: the drawer sells by the diamonds held, each
// potion does its work once it has landed on the pet, the truth potion leads to the fortune teller
// (deaf to Back while the ball speaks) and the baby and adult potions go through their transition
// scenes to the house of their size.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/RunHouse.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;

// Whether the lines appear in this order (other log lines may come between them).
bool InOrder(const std::string& out, std::initializer_list<std::string> lines) {
  size_t at = 0;
  for (const std::string& l : lines) {
    at = out.find(l + "\n", at);
    if (at == std::string::npos) return false;
    at += l.size();
  }
  return true;
}

// Every line that holds `what`, in order.
std::vector<std::string> LinesWith(const std::string& out, const std::string& what) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string l; std::getline(in, l);)
    if (l.find(what) != std::string::npos) lines.push_back(l);
  return lines;
}

TEST(PotionsURadu, EachPotionDoesItsWorkOnceItHasLanded) {
  test::TempDir dir("potions-run");
  const fs::path data = dir / "data", script = dir / "script.txt";
  test::RunHouse(data, script, "", 12);  // the first start goes to the tutorial
  std::string out = test::RunHouse(data, script,
                                   // 2 diamonds: the hungry potion, paid when it lands
                                   "10 send CoinsControler SmanjiBrojDijamanata int 9998\n"
                                   "11 send PotionsDijalog PrikaziEkran\n12 tap DugmePotionHungry\n"
                                   "12.3 prefs-get int brojDijamanata\n14 prefs-get int brojDijamanata\n"
                                   "16 inspect KontrolaEnergija\n"
                                   // 0 diamonds: the bubbly potion (4) does not fall
                                   "17 send PotionsDijalog PrikaziEkran\n18 tap DugmePotionBubble\n"
                                   "18.2 inspect PotionsDijalog\n"
                                   // 506 diamonds: truth (6), then baby (250) and adult (250)
                                   "20 send CoinsControler PovecajBrojDijamanata int 506\n"
                                   "21 send PotionsDijalog PrikaziEkran\n22 tap DugmePotionTruth\n"
                                   "25 inspect 13FortuneSoba2d\n25.5 tap OKDugmeIntro\n26 tap MagicBallColl\n"
                                   "27 key back\n28 inspect 13FortuneSoba2d\n32 inspect TruthText\n33 key back\n"
                                   "34 send PotionsDijalog PrikaziEkran\n35 tap DugmePotionBaby\n"
                                   "45 prefs-get int velicinaModela\n45 prefs-get int brojDijamanata\n"
                                   "46 send PotionsDijalog PrikaziEkran\n47 tap DugmePotionAdult\n"
                                   "58 prefs-get int velicinaModela\n58 prefs-get string PopioJednomAdult\n"
                                   "58 prefs-get int brojDijamanata\n",
                                   60);
  ASSERT_TRUE(test::Has(out, "scene loaded: 2 2.House")) << out;
  EXPECT_TRUE(InOrder(out, {"prefs brojDijamanata = 2", "prefs brojDijamanata = 0"})) << out;
  auto energija = LinesWith(out, "\"path\":\"KontrolaEnergija\"");
  ASSERT_EQ(energija.size(), 1u) << out;
  EXPECT_TRUE(test::Has(energija[0], "\"energijaKuhinjaSoba\":0,")) << energija[0];
  auto fioka = LinesWith(out, "\"path\":\"HUD/PotionsDijalog\"");
  ASSERT_EQ(fioka.size(), 1u) << out;
  EXPECT_TRUE(test::Has(fioka[0], "\"padajuci\":0")) << fioka[0];
  auto soba = LinesWith(out, "\"path\":\"HUD/13FortuneSoba2d\"");
  ASSERT_EQ(soba.size(), 2u) << out;
  EXPECT_TRUE(test::Has(soba[0], "\"activeInHierarchy\":true")) << soba[0];
  // Back during the ball's sequence is ignored: the room is still shown a second later.
  EXPECT_TRUE(test::Has(soba[1], "\"activeInHierarchy\":true")) << soba[1];
  EXPECT_TRUE(test::Has(soba[1], "\"mozeKlik\":false")) << soba[1];
  auto tekst = LinesWith(out, "\"path\":\"HUD/13FortuneSoba2d/PorukaTruth/TruthText\"");
  ASSERT_EQ(tekst.size(), 1u) << out;
  EXPECT_FALSE(test::Has(tekst[0], "\"string\":\"\"")) << tekst[0];
  EXPECT_TRUE(InOrder(out, {"scene loaded: 16 16.TransitionSmallHouse", "scene loaded: 2 2.House",
                            "prefs velicinaModela = 1", "prefs brojDijamanata = 250",
                            "scene loaded: 17 17.TransitionBigHouse", "scene loaded: 18 18.HouseBigPet",
                            "prefs velicinaModela = 5", "prefs PopioJednomAdult = ssss", "prefs brojDijamanata = 0"}))
      << out;
}

}  // namespace
}  // namespace bamboo
