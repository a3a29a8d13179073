// A surface's look file that holds values of the wrong kind is refused by name and leaves the
// surface plain; it never throws out of play.
#include <gtest/gtest.h>

#include <fstream>

#include "customisation/catalogue/MaterialProps.h"
#include "customisation/decor/IzgledMaterijala.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Renderer.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

struct LosIzgled {
  const char* ime;
  const char* sadrzaj;
};
void PrintTo(const LosIzgled& c, std::ostream* os) { *os << c.ime; }

class IzgledMaterijalaTest : public ::testing::TestWithParam<LosIzgled> {};

TEST_P(IzgledMaterijalaTest, DamagedLookIsRefusedByNameAndTheSurfaceKeepsItsColour) {
  test::TempDir dir("izgled");
  std::ofstream(dir / "los.json") << GetParam().sadrzaj;
  std::ofstream(dir / "dobar.json") << R"({"boja": "#FF0000", "uzorak": "pruge"})";
  Engine engine(dir.path());
  GameObject* zid = engine.CreateObject("Zid");
  auto* sr = zid->AddComponent<SpriteRenderer>();
  sr->size = {4, 3};
  const Color izvorna{0.2f, 0.4f, 0.6f, 1};
  MaterialProps tiling;
  tiling.xTiling = 3;

  LogCapture log;
  EXPECT_FALSE(IzgledMaterijala::Primeni(engine, *zid, "los", tiling, izvorna));
  EXPECT_EQ(sr->color, izvorna);
  EXPECT_TRUE(log.Contains((dir / "los.json").string())) << testing::PrintToString(log.Lines());
  EXPECT_EQ(engine.scenes().failedLoads(), 1);
  // Asked again during play, the refused file is not named a second time.
  EXPECT_FALSE(IzgledMaterijala::Primeni(engine, *zid, "los", tiling, izvorna));
  EXPECT_EQ(log.Count((dir / "los.json").string()), 1u);
  // A sound look still reads.
  EXPECT_TRUE(IzgledMaterijala::Primeni(engine, *zid, "dobar", tiling, izvorna));
  EXPECT_EQ(sr->color, (Color{1, 0, 0, 1}));
}

INSTANTIATE_TEST_SUITE_P(Files, IzgledMaterijalaTest,
                         ::testing::Values(LosIzgled{"PatternNotAName", R"({"boja": "#FDE8C8", "uzorak": 7})"},
                                           LosIzgled{"PatternAList", R"({"uzorak": ["pruge"]})"},
                                           LosIzgled{"NumberBeyondRange", R"({"boja": "#FDE8C8", "uzorak": 1e999})"},
                                           LosIzgled{"NotAnObject", R"(["pruge"])"}),
                         [](const auto& info) { return std::string(info.param.ime); });

}  // namespace
}  // namespace bamboo
