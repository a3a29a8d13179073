// The wardrobe's data against the pet model and the look tables: every object an element names is on
// the pet of both houses, every pattern sprite belongs to a material that can colour it, every look
// has its table entry and its name in every language, a new player's house shows the look the
// catalogue marks worn, and the sticker album's page rewards name looks that exist.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/state/Konstante.h"
#include "core/text/TekstoviFajla.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Renderer.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kResources = BAMBOO_RESOURCE_DIR;

json Read(const fs::path& file) {
  std::ifstream in(file);
  return json::parse(in, nullptr, true, true);
}

// The DressCharacter component of the catalogue prefab.
json Katalog() {
  const json prefab = Read(kResources / "prefabs/controllers/DressCharacter.json");
  for (const json& c : prefab["objects"][0]["components"])
    if (c["type"] == "DressCharacter") return c;
  return {};
}

const json& Elementi(const json& katalog, int kategorija) { return katalog["catArray"][kategorija]["elements"]; }

// The entries of a look table: the resource folder less its last "/" plus ".json".
json Tabela(const std::string& putanja) {
  std::string ime = putanja;
  while (!ime.empty() && ime.back() == '/') ime.pop_back();
  return Read(kResources / (ime + ".json"))["elementi"];
}

// An object of the scene by a path from a root object's name, active or not.
GameObject* Nadji(Engine& engine, const std::string& putanja) {
  const size_t slash = putanja.find('/');
  for (GameObject* koren : engine.FindAllNamed(putanja.substr(0, slash))) {
    if (slash == std::string::npos) return koren;
    if (GameObject* o = koren->Find(putanja.substr(slash + 1))) return o;
  }
  return nullptr;
}

bool EndsWith(const std::string& s, const std::string& kraj) {
  return s.size() >= kraj.size() && s.compare(s.size() - kraj.size(), kraj.size(), kraj) == 0;
}

// Every material of the catalogue: the four of the component and each styled element's own.
std::vector<std::string> Materijali(const json& katalog) {
  std::vector<std::string> putanje;
  for (const char* polje : {"eyesMat", "avatarMatTelo", "avatarMatGlava", "facePaintMat"})
    for (const json& p : katalog[polje]) putanje.push_back(p);
  for (const json& kategorija : katalog["catArray"])
    for (const json& e : kategorija["elements"])
      for (const json& p : e.value("mat", json::array())) putanje.push_back(p);
  return putanje;
}

class WardrobeScene : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    Konstante::ResetToDefaults();
    ASSERT_TRUE(engine.scenes().LoadBuildTable());
    ASSERT_TRUE(engine.scenes().LoadSceneNow(GetParam())) << engine.scenes().lastError();
  }
  void TearDown() override { Konstante::ResetToDefaults(); }

  Engine engine{kResources};
  json katalog = Katalog();
};

TEST_P(WardrobeScene, EveryPartAndMaterialSpriteOfTheCatalogueIsOnThePet) {
  for (const json& kategorija : katalog["catArray"])
    for (const json& e : kategorija["elements"])
      for (const json& p : e.value("partsOfCostumes", json::array()))
        EXPECT_NE(Nadji(engine, p), nullptr) << e["elementName"] << ": " << p;
  for (const std::string& p : Materijali(katalog)) {
    GameObject* o = Nadji(engine, p);
    ASSERT_NE(o, nullptr) << p;
    EXPECT_NE(o->GetComponent<SpriteRenderer>(), nullptr) << p;
  }
  EXPECT_NE(Nadji(engine, katalog["projektorFacePaint"]), nullptr);
}

TEST_P(WardrobeScene, EveryPatternSpriteOfThePetBelongsToAMaterial) {
  // A pattern outside every material would never be coloured or shown by a look.
  std::set<GameObject*> uMaterijalu;
  for (const std::string& p : Materijali(katalog)) uMaterijalu.insert(Nadji(engine, p));
  GameObject* model = Nadji(engine, "Ljubimac/ModelPozicija/ModelVelicina/ModelRotacija/MainModelParrent");
  ASSERT_NE(model, nullptr);
  int uzoraka = 0;
  std::function<void(GameObject*)> obidji = [&](GameObject* o) {
    if (EndsWith(o->name(), "Uzorak")) {
      ++uzoraka;
      EXPECT_TRUE(uMaterijalu.count(o)) << o->name();
    }
    for (GameObject* c : o->children()) obidji(c);
  };
  obidji(model);
  EXPECT_GT(uzoraka, 0);
}

TEST_P(WardrobeScene, ANewPlayerSeesOnThePetTheLookTheCatalogueMarksWorn) {
  for (int c = 0; c < 7; ++c) {
    const json& elementi = Elementi(katalog, c);
    for (size_t i = 0; i < elementi.size(); ++i) {
      EXPECT_EQ(elementi[i].value("active", false), i == 0) << c << "/" << i;
      EXPECT_EQ(elementi[i].value("current", false), i == 0) << c << "/" << i;
    }
  }
  // The standard outfit, glasses and hair are on (no costume is "none"); every other element's
  // objects, and every pattern of fur and eyes, are off until a look switches them on.
  for (int c : {2, 3, 4, 5}) {
    const json& elementi = Elementi(katalog, c);
    std::set<std::string> nula;
    for (const json& p : elementi[0]["partsOfCostumes"]) {
      nula.insert(p);
      if (c != 2) {
        EXPECT_TRUE(Nadji(engine, p)->activeSelf()) << p;
      }
    }
    for (const json& e : elementi)
      for (const json& p : e["partsOfCostumes"])
        if (!nula.count(p)) {
          EXPECT_FALSE(Nadji(engine, p)->activeSelf()) << p;
        }
  }
  for (const char* polje : {"eyesMat", "avatarMatTelo", "avatarMatGlava"})
    for (const json& p : katalog[polje])
      if (EndsWith(p, "Uzorak")) {
        EXPECT_FALSE(Nadji(engine, p)->GetComponent<SpriteRenderer>()->enabled()) << p;
      }
  EXPECT_FALSE(Nadji(engine, katalog["projektorFacePaint"])->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(BothHouses, WardrobeScene, ::testing::Values(2, 18));

TEST(Wardrobe, EveryLookHasItsTableEntry) {
  const json katalog = Katalog();
  // Eyes, fur (small and big pet, body and head) and face paint are read by element number.
  const std::vector<std::pair<int, const char*>> poBroju = {
      {0, "pathToResourcesEyes"},     {1, "pathToResourcesFursTelo"},      {1, "pathToResourcesFursGlava"},
      {1, "pathToResourcesFursTeloAdult"}, {1, "pathToResourcesFursGlavaAdult"}, {6, "pathToResourcesFacePaint"}};
  for (const auto& [c, polje] : poBroju)
    EXPECT_GE(Tabela(katalog[polje]).size(), Elementi(katalog, c).size()) << polje;
  // Styled looks are read by materialID from their category's folder.
  const std::map<int, const char*> stilovi = {
      {2, "pathToResourcesCostumes"}, {3, "pathToResourcesOutFits"}, {5, "pathToResourcesHair"}};
  for (const auto& [c, polje] : stilovi)
    for (const json& e : Elementi(katalog, c))
      if (e.value("hasDiferentStyles", false)) {
        EXPECT_LT(e["materialID"].get<size_t>(), Tabela(katalog[polje]).size()) << e["elementName"];
        EXPECT_FALSE(e["mat"].empty()) << e["elementName"];
      }
}

TEST(Wardrobe, LooksThatShareTheirShapesAreToldApartByTheirStyles) {
  // Two looks on the same objects without styles would show each other's colours.
  const json katalog = Katalog();
  for (int c : {2, 3, 4, 5}) {
    std::map<std::string, std::vector<const json*>> poDelu;
    for (const json& e : Elementi(katalog, c))
      for (const json& p : e["partsOfCostumes"]) poDelu[p].push_back(&e);
    for (const auto& [deo, elementi] : poDelu) {
      if (elementi.size() < 2) continue;
      std::set<int> brojevi;
      for (const json* e : elementi) {
        EXPECT_TRUE(e->value("hasDiferentStyles", false)) << deo << ": " << (*e)["elementName"];
        brojevi.insert(e->value("materialID", -1));
      }
      EXPECT_EQ(brojevi.size(), elementi.size()) << deo;
    }
  }
}

TEST(Wardrobe, EveryLookIsNamedInEveryLanguage) {
  const json katalog = Katalog();
  int jezika = 0;
  for (const auto& f : fs::directory_iterator(kResources / "Lokalizacija/Items")) {
    std::stringstream xml;
    xml << std::ifstream(f.path()).rdbuf();
    const TekstoviFajla tekstovi = lokalizacija::Procitaj(xml.str(), f.path().string());
    ++jezika;
    for (const json& kategorija : katalog["catArray"])
      for (const json& e : kategorija["elements"])
        EXPECT_FALSE(tekstovi.Tekst(e["localizationIndex"]).empty())
            << f.path().filename() << ": " << e["elementName"] << " (" << e["localizationIndex"] << ")";
  }
  EXPECT_EQ(jezika, 26);
}

TEST(Wardrobe, TheStickerAlbumPagesRewardLooksThatExist) {
  // The album's pages give costumes 19 and 20, outfits 19 and 20 and hair 17: each is there, not sold
  // by level, and unlocked by its own page.
  const json katalog = Katalog();
  std::set<int> izvori;
  for (const auto& [c, i] : std::vector<std::pair<int, size_t>>{{2, 19}, {2, 20}, {3, 19}, {3, 20}, {5, 17}}) {
    ASSERT_LT(i, Elementi(katalog, c).size()) << c << "/" << i;
    const json& e = Elementi(katalog, c)[i];
    const int izvor = e.value("tipOtklj", 0);
    EXPECT_GE(izvor, 13) << e["elementName"];
    EXPECT_LE(izvor, 17) << e["elementName"];
    EXPECT_EQ(e.value("unlockAtLvl", -1), 0) << e["elementName"];
    izvori.insert(izvor);
  }
  EXPECT_EQ(izvori.size(), 5u);
}

TEST(Wardrobe, LooksFromAChestADayAPartnerAppOrAVideoAreNotSoldByLevel) {
  // A level on such a look would send it through the level tests first: its own button (the shop,
  // the calendar, the install, the video) would never show.
  const json katalog = Katalog();
  for (const json& kategorija : katalog["catArray"])
    for (const json& e : kategorija["elements"]) {
      const int izvor = e.value("tipOtklj", 0);
      if (izvor >= 1 && izvor <= 18) {
        EXPECT_EQ(e.value("unlockAtLvl", -1), 0) << e["elementName"];
      }
    }
}

}  // namespace
}  // namespace bamboo
