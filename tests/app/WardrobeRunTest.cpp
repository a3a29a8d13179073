// The pet's wardrobe in the running game: a look worn through the catalogue shows on the house
// pet at once and again after a restart, with the fur colour of its look table.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/InspectLine.h"
#include "support/ReadJson.h"
#include "support/RunHouse.h"
#include "support/TempDir.h"
#include "engine/kernel/Engine.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The catalogue's data as the house loads it.
json Katalog() {
  // Takes the first component of type DressCharacter on the prefab's first object. Without one the
  // result is a null value, which the caller's is_object() check turns into a failure before
  // anything is indexed.
  const json prefab = test::ReadJson(fs::path(BAMBOO_RESOURCE_DIR) / "prefabs/controllers/DressCharacter.json");
  for (const json& c : prefab["objects"][0]["components"])
    if (c["type"] == "DressCharacter") return c;
  return {};
}

// "#RRGGBB" as the 0..255 channels an inspect line's colour rounds to.
std::vector<int> Kanali(const std::string& hex) {
  // Starts at 1 to step over the '#' and reads two hex digits at a time: "#FF8000" gives 255, 128,
  // 0.
  std::vector<int> k;
  for (size_t i = 1; i + 1 < hex.size(); i += 2) k.push_back(std::stoi(hex.substr(i, 2), nullptr, 16));
  return k;
}
// The same channels from an array of 0..1 numbers. It stops after three, so an alpha value takes
// no part in the comparison, and 0.5 becomes 128 (127.5 rounded up). Comparing whole channels
// keeps tiny float differences out of the test.
std::vector<int> Kanali(const json& boja) {
  std::vector<int> k;
  for (size_t i = 0; i < 3 && i < boja.size(); ++i) k.push_back(int(std::lround(boja[i].get<double>() * 255)));
  return k;
}

TEST(WardrobeRun, AWornLookShowsOnTheHousePetAndAfterARestart) {
  const json katalog = Katalog();
  ASSERT_TRUE(katalog.is_object());
  const json& kostimi = katalog["catArray"][2]["elements"];
  // Element 3 is read next, and operator[] on a const json array does no range check, so the size
  // is asserted first.
  ASSERT_GT(kostimi.size(), 3u);
  const std::string deoKostima = kostimi[3]["partsOfCostumes"][0];
  const std::string deoOutfita = katalog["catArray"][3]["elements"][0]["partsOfCostumes"][0];
  const std::string krzno = katalog["avatarMatTelo"][0];

  test::TempDir dir("wardrobe-run");
  const fs::path data = dir / "data", script = dir / "script.txt";
  test::PrviStart(data, script);
  // The first command carries no time because both runs put "15 " in front of it.
  const std::string pregled = "inspect " + deoKostima + "\n15 inspect " + deoOutfita + "\n15 inspect " + krzno +
                              "\n15 prefs-get int characterActive2\n15 prefs-get int characterActive3\n";
  // Element 3 of category 2 is the costume whose part was read above; element 2 of category 1
  // picks the fur colour compared at the end.
  const std::string obuceno = test::RunHouse(data, script,
                                             "14 send DressCharacter SetElement string 2,3\n"
                                             "14 send DressCharacter SetActiveDataForCategory int 2\n"
                                             "14 send DressCharacter SetElement string 1,2\n"
                                             "14 send DressCharacter SetActiveDataForCategory int 1\n"
                                             "15 " + pregled,
                                             16);
  // No sends this time: over the same data folder, the look has to come from what the first run
  // stored.
  const std::string posle = test::RunHouse(data, script, "15 " + pregled, 16);

  const std::string boja = test::ReadJson(fs::path(BAMBOO_RESOURCE_DIR) / "Avatar/Skinovi/Baby.json")["elementi"][2]["boja"];
  for (const std::string* out : {&obuceno, &posle}) {
    SCOPED_TRACE(out == &obuceno ? "dressed" : "after a restart");
    EXPECT_TRUE(test::InspectLine(*out, deoKostima).value("activeInHierarchy", false)) << "the costume shows";
    EXPECT_EQ(test::InspectLine(*out, deoOutfita).value("error", ""), "no active object") << "the costume covers the outfit";
    EXPECT_EQ(test::PrefsValues(*out, "characterActive2"), std::vector<std::string>{"3"});
    // The outfit choice is still element 0, the one deoOutfita belongs to, so that part is hidden
    // by the costume and not replaced by another outfit.
    EXPECT_EQ(test::PrefsValues(*out, "characterActive3"), std::vector<std::string>{"0"});
    const json fur = test::ComponentOf(test::InspectLine(*out, krzno), "SpriteRenderer");
    ASSERT_TRUE(fur.is_object());
    EXPECT_EQ(Kanali(fur["fields"]["color"]), Kanali(boja)) << "fur 2 of the small pet's table";
  }
}

}  // namespace
}  // namespace bamboo
