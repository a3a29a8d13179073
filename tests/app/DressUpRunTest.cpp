// The dress-up room in the running game, driven by taps: opened from the living room, the glasses
// button and the arrows page to a new pair, the select button puts them on, and the pet still wears them in the
// living room and after a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/Png.h"
#include "support/RunHouse.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;

// Whether the n-th inspect line (0 first) of an object named `name` shows it in the scene, and
// that line's fields of one component type.
struct Pregled {
  bool nadjen = false, prikazan = false;
  nlohmann::json polja;
};
Pregled Pogledaj(const std::string& out, const std::string& name, int n, const std::string& tip = "") {
  std::istringstream in(out);
  for (std::string l; std::getline(in, l);) {
    if (l.empty() || l[0] != '{') continue;
    auto j = nlohmann::json::parse(l, nullptr, false);
    if (j.is_discarded()) continue;
    const std::string path = j.value("path", "");
    if (path != name && !path.ends_with("/" + name)) continue;
    if (n-- > 0) continue;
    Pregled p{true, j.value("activeInHierarchy", false), {}};
    for (const auto& c : j["components"])
      if (c.value("type", "") == tip) {
        p.polja = c["fields"];
        for (const auto& [k, v] : c.items())
          if (k != "fields") p.polja[k] = v;
      }
    return p;
  }
  return {};
}

TEST(DressUpRun, GlassesPutOnInTheDressUpRoomStayOnAfterARestart) {
  test::TempDir dir("dressup-run");
  const fs::path data = dir / "data", script = dir / "script.txt";
  const fs::path soba = dir / "soba.png", naocare = dir / "naocare.png", dnevna = dir / "dnevna.png";
  ASSERT_NO_FATAL_FAILURE(test::PrviStart(data, script));

  std::ostringstream s;
  s << "20 tap DressUpDugme\n"
    << "21 screenshot " << soba.string() << "\n"
    << "21.2 inspect 10ChangeDressUp\n"
    << "21.5 tap NaocareDuggmeKategorije\n"
    << "21.7 tap DressUpStrelicaDesno\n"
    << "21.9 tap DressUpStrelicaLevo\n"
    << "22 inspect 10ChangeDressUp\n"
    << "22.1 inspect DressUpIme\n"
    << "22.5 tap SelectButtonsDressUp\n"
    << "23 screenshot " << naocare.string() << "\n"
    << "23.1 inspect 10ChangeDressUp\n"
    << "23.5 tap DressUpIzlaz\n"
    << "24.5 inspect Naocare1\n"
    << "24.6 inspect Naocare0\n"
    << "24.7 inspect 0DnevnaSoba2d\n"
    << "24.8 screenshot " << dnevna.string() << "\n"
    << "25 prefs-get int characterActive4\n"
    << "25 prefs-get string PoslatoNaFirebase\n";
  const std::string out = test::RunHouse(data, script, s.str(), 26);

  EXPECT_TRUE(Pogledaj(out, "10ChangeDressUp", 0).prikazan) << out;
  EXPECT_EQ(Pogledaj(out, "10ChangeDressUp", 1, "DressUpSoba").polja.value("activeButtonIndex", -1), 4);
  EXPECT_FALSE(Pogledaj(out, "DressUpIme", 0, "TextMesh").polja.value("text", "").empty());
  EXPECT_EQ(Pogledaj(out, "10ChangeDressUp", 2, "DressUpSoba").polja.value("stanje", -1), 0) << "worn";
  EXPECT_TRUE(Pogledaj(out, "Naocare1", 0).prikazan) << "the pet wears the new glasses in the living room";
  EXPECT_FALSE(Pogledaj(out, "Naocare0", 0).prikazan);
  EXPECT_TRUE(Pogledaj(out, "0DnevnaSoba2d", 0).prikazan);
  EXPECT_EQ(test::PrefsValues(out, "characterActive4"), std::vector<std::string>{"1"});
  EXPECT_EQ(test::PrefsValues(out, "PoslatoNaFirebase").size(), 1u);
  EXPECT_TRUE(test::Has(out, "PosaljiNaFirebaseDresspUpPodatke: "));
  // The dress-up room's pink wall; the glasses category ringed in pink; back in the living room the
  // glasses' pale lenses over the pet's eyes.
  EXPECT_GT(test::CountRgb(soba.string(), {0, 300, 540, 700}, 0xFBE0EE), 30000);
  EXPECT_GT(test::CountRgb(naocare.string(), {280, 125, 365, 210}, 0xD9609B), 400);
  EXPECT_GT(test::CountRgb(dnevna.string(), {200, 480, 340, 540}, 0xDCEFFB), 1000);

  const std::string opet = test::RunHouse(data, script, "20 inspect Naocare1\n", 21);
  EXPECT_TRUE(Pogledaj(opet, "Naocare1", 0).prikazan) << "and after a restart";
}

}  // namespace
}  // namespace bamboo
