// Decorating in the running game, from the one catalogue of each room: a living-room or kitchen
// style bought with coins is delivered after its wait, applied with the select button and still on
// the room after a restart; in the bedroom and the bathroom diamonds end a running delivery and the
// style goes on at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/RunHouse.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;

// Two runs share one data folder. The first buys at 12 s, moves the clock on by 600 s at 14 s and
// puts the style on at 17 s with the same button that bought it; the second buys and applies
// nothing, so what it shows must come from the stored data.
TEST(DecorRun, ALivingRoomStyleBoughtWithCoinsIsDeliveredAppliedAndKept) {
  test::TempDir dir("decor-run");
  const fs::path data = dir / "data", script = dir / "script.txt";
  // Gets the first start out of the way, so that the run below opens the house and its taps find
  // the room's buttons.
  test::PrviStart(data, script);
  // Bought, then the child leaves while it is on its way and comes back when it has arrived.
  const std::string kupovina = test::RunHouse(data, script,
                                              "10 prefs-get int brojKoina\n"
                                              "10 tap DecorDugme\n11 tap btnRight\n12 tap btnSelect\n"
                                              "13 prefs-get int brojKoina\n13 inspect TajmerVreme\n13 tap btnExit\n"
                                              "14 advance-clock 600\n15 tap DecorDugme\n16 tap btnRight\n"
                                              "16.5 inspect 4DecorDnevna2d\n17 tap btnSelect\n18 tap btnExit\n"
                                              "19 prefs-get int dnevnaActive0\n19 inspect 0DnevnaSoba3dZidUzorak\n",
                                              20);
  const auto koini = test::PrefsValues(kupovina, "brojKoina");
  // The script reads the coins twice, at 10 s and at 13 s; a missing reading stops the test here,
  // before the indexing below.
  ASSERT_EQ(koini.size(), 2u) << kupovina;
  // The second reading comes before the clock jump, so the 150 coins must be gone at the purchase
  // and not at the arrival.
  EXPECT_EQ(std::stoll(koini[0]) - std::stoll(koini[1]), 150) << kupovina;
  // The countdown showed the ten minutes of the delivery.
  EXPECT_TRUE(test::Has(kupovina, "SetCurrentElementTempBought: 1")) << kupovina;
  // The label is read about a second after the purchase, so the countdown may or may not have made
  // its first step; both texts are accepted.
  EXPECT_TRUE(test::Has(kupovina, "\"string\":\"10m 00s\"") || test::Has(kupovina, "\"string\":\"09m 59s\"")) << kupovina;
  // Back on the screen the arrived style shows the button that puts it on.
  EXPECT_TRUE(test::Has(kupovina, "\"stanje\":2")) << kupovina;
  // Comparing the whole list also checks that the key was printed exactly once. One step right is
  // stored as 1, while the look it puts on the wall is number 2, so the two numbers are not
  // interchangeable.
  EXPECT_EQ(test::PrefsValues(kupovina, "dnevnaActive0"), std::vector<std::string>{"1"}) << kupovina;
  EXPECT_TRUE(test::Has(kupovina, "\"izgled\":\"MenjanjeSoba/ZidoviDnevna/2\"")) << kupovina;

  // No tap on the decorating button here: the wall is inspected as the restarted house built it.
  const std::string ponovo = test::RunHouse(data, script,
                                            "12 inspect 0DnevnaSoba3dZidUzorak\n12 inspect DecorDnevna\n"
                                            "12 prefs-get string boughtDnevna0\n12 prefs-get int dnevnaActive0\n",
                                            13);
  EXPECT_TRUE(test::Has(ponovo, "\"izgled\":\"MenjanjeSoba/ZidoviDnevna/2\"")) << ponovo;
  EXPECT_EQ(test::PrefsValues(ponovo, "dnevnaActive0"), std::vector<std::string>{"1"}) << ponovo;
  // Checks that one value was printed for the key, not what it says.
  EXPECT_EQ(test::PrefsValues(ponovo, "boughtDnevna0").size(), 1u) << ponovo;
}

// The clock is never moved here. The tap at 13 s starts the delivery and the tap on the same
// button at 14 s pays to end it; no third tap follows, so the style has to go on by itself.
TEST(DecorRun, DiamondsEndABedroomDeliveryAndTheStyleGoesOn) {
  test::TempDir dir("decor-run-bedroom");
  const fs::path data = dir / "data", script = dir / "script.txt";
  test::PrviStart(data, script);
  const std::string out = test::RunHouse(data, script,
                                         "10 tap SpavacaSobaDugme\n11 prefs-get int brojDijamanata\n"
                                         "11 tap DecorDugme\n12 tap btnRight\n13 tap btnSelect\n"
                                         "14 tap btnSelect\n15 prefs-get int brojDijamanata\n16 tap btnExit\n"
                                         "17 prefs-get int spavacaActive0\n17 inspect 3SobaSpavaca3dZidUzorak\n",
                                         18);
  const auto dijamanti = test::PrefsValues(out, "brojDijamanata");
  ASSERT_EQ(dijamanti.size(), 2u) << out;
  // The readings at 11 s and 15 s enclose both taps, so 2 diamonds is the cost of the whole
  // purchase, the first tap included.
  EXPECT_EQ(std::stoll(dijamanti[0]) - std::stoll(dijamanti[1]), 2) << out;
  EXPECT_TRUE(test::Has(out, "kupio za dijamante")) << out;
  EXPECT_EQ(test::PrefsValues(out, "spavacaActive0"), std::vector<std::string>{"1"}) << out;
  // Inspected at 17 s, after the screen was left at 16 s, so this is the look of the room's own
  // wall.
  EXPECT_TRUE(test::Has(out, "\"izgled\":\"MenjanjeSoba/ZajednickiPaterniZid/5\"")) << out;
}

// Follows the living room's course, with the purchase at 13 s and a clock jump of 601 s at 15 s,
// which carries the ten-minute delivery past its end. One style changes several things in the
// kitchen, so the wall, the tablecloth and the bunting are each checked.
TEST(DecorRun, AKitchenStyleBoughtWithCoinsArrivesAfterItsWaitAndStays) {
  test::TempDir dir("decor-run-kitchen");
  const fs::path data = dir / "data", script = dir / "script.txt";
  test::PrviStart(data, script);
  const std::string kupovina = test::RunHouse(data, script,
                                              "10 tap KuhinjaSobaDugme\n10.5 prefs-get int brojKoina\n"
                                              "11 tap DecorDugme\n12 tap btnRight\n13 tap btnSelect\n"
                                              "14 prefs-get int brojKoina\n14 inspect TajmerVreme\n14 tap btnExit\n"
                                              "15 advance-clock 601\n16 tap DecorDugme\n17 tap btnRight\n"
                                              "17.5 inspect 5DecorKuhinja2d\n18 tap btnSelect\n19 tap btnExit\n"
                                              "20 prefs-get int kuhinjaActive0\n20 inspect 1Kuhinja3dZidUzorak\n"
                                              "20 inspect StolnjakUzorak\n",
                                              21, "--seed 43");
  const auto koini = test::PrefsValues(kupovina, "brojKoina");
  ASSERT_EQ(koini.size(), 2u) << kupovina;
  EXPECT_EQ(std::stoll(koini[0]) - std::stoll(koini[1]), 150) << kupovina;
  EXPECT_TRUE(test::Has(kupovina, "\"string\":\"10m 00s\"") || test::Has(kupovina, "\"string\":\"09m 59s\"")) << kupovina;
  EXPECT_TRUE(test::Has(kupovina, "\"stanje\":2")) << "arrived: the button puts it on\n" << kupovina;
  EXPECT_EQ(test::PrefsValues(kupovina, "kuhinjaActive0"), std::vector<std::string>{"1"}) << kupovina;
  EXPECT_TRUE(test::Has(kupovina, "\"izgled\":\"MenjanjeSoba/ZajednickiPaterniZid/4\"")) << kupovina;
  // The wall and the tablecloth both take look 4, but from different folders; the folder in the
  // path tells which of the two inspected objects matched.
  EXPECT_TRUE(test::Has(kupovina, "\"izgled\":\"MenjanjeSoba/PaterniStoljnaci/4\"")) << kupovina;

  // The kitchen has to be opened first, since the bunting is expected to be active in the
  // hierarchy and not just in itself.
  const std::string ponovo = test::RunHouse(data, script,
                                            "10 tap KuhinjaSobaDugme\n11 inspect 1Kuhinja3dZidUzorak\n"
                                            "11 inspect ZastaviceLimun\n11 prefs-get string boughtKuhinja0\n",
                                            12, "--seed 43");
  EXPECT_TRUE(test::Has(ponovo, "\"izgled\":\"MenjanjeSoba/ZajednickiPaterniZid/4\"")) << ponovo;
  // Matched as one unbroken piece from the flags to the path, so the flags are surely those of
  // this object and not of another inspected one. It therefore depends on the order of the keys in
  // the inspect line and on the object having no components.
  EXPECT_TRUE(test::Has(ponovo, "\"activeInHierarchy\":true,\"activeSelf\":true,\"components\":[],\"layer\":0,"
                                "\"path\":\"Sobe3D/1Kuhinja3d/UkrasiKuhinja/ZastaviceLimun\""))
      << "the style's bunting hangs in the kitchen\n" << ponovo;
  EXPECT_EQ(test::PrefsValues(ponovo, "boughtKuhinja0").size(), 1u) << ponovo;
}

// Same two taps on the select button as in the bedroom, but the stored choice is read at 15 s,
// while the decorating screen is still open; the exit follows at 16 s.
TEST(DecorRun, DiamondsEndABathroomDeliveryAndTheStyleGoesOnAtOnce) {
  test::TempDir dir("decor-run-bathroom");
  const fs::path data = dir / "data", script = dir / "script.txt";
  test::PrviStart(data, script);
  const std::string out = test::RunHouse(data, script,
                                         "10 tap KupatiloSobaDugme\n11 prefs-get int brojDijamanata\n"
                                         "11 tap DecorDugme\n12 tap btnRight\n13 tap btnSelect\n"
                                         "14 tap btnSelect\n15 prefs-get int brojDijamanata\n15 prefs-get int bathActive0\n"
                                         "16 tap btnExit\n17 inspect 2Kupatilo3dZidUzorak\n17 inspect Lavabo1\n",
                                         18, "--seed 79");
  const auto dijamanti = test::PrefsValues(out, "brojDijamanata");
  ASSERT_EQ(dijamanti.size(), 2u) << out;
  EXPECT_EQ(std::stoll(dijamanti[0]) - std::stoll(dijamanti[1]), 2) << out;
  EXPECT_TRUE(test::Has(out, "kupio za dijamante")) << out;
  EXPECT_EQ(test::PrefsValues(out, "bathActive0"), std::vector<std::string>{"1"}) << "stored before leaving\n" << out;
  EXPECT_TRUE(test::Has(out, "\"izgled\":\"MenjanjeSoba/ZajednickiPaterniZid/4\"")) << out;
  // The match begins at the object's own active flag, so its state in the hierarchy is not part of
  // this check; the path ties the flag to this one sink.
  EXPECT_TRUE(test::Has(out, "\"activeSelf\":true,\"components\":[],\"layer\":0,"
                             "\"path\":\"Sobe3D/2Kupatilo3d/Lavaboi_Ogledala/Lavabo1\""))
      << "the style's wooden sink stands in the bathroom\n" << out;
}

}  // namespace
}  // namespace bamboo
