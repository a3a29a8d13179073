// The bathroom and the toilet in the running game: a pet that needs the toilet gets the pointing
// hand and the blinking sign, a tap on the sign opens the toilet, the door shuts and opens, and
// about 11 s later the house is back in the bathroom with the toilet meter filled and the next
// sequence stored; a tap on the sign without the need stays in the bathroom. A delivery notice
// asked for by a script slides in and a tap on it opens the bathroom's decorating.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "support/Png.h"
#include "support/RunHouse.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;

// The n-th inspect line of the object whose path is `ime` or ends with "/" + `ime`.
std::string Linija(const std::string& out, const std::string& ime, int n = 0) {
  std::istringstream in(out);
  for (std::string l; std::getline(in, l);) {
    const auto p = l.find("\"path\":\"");
    if (l.rfind("{", 0) != 0 || p == std::string::npos) continue;
    const auto od = p + 8, kraj = l.find('"', od);
    const std::string put = l.substr(od, kraj - od);
    const bool jeste = put == ime || (put.size() > ime.size() && put.ends_with("/" + ime));
    if (jeste && n-- == 0) return l;
  }
  return "";
}
bool Prikazano(const std::string& linija) { return linija.find("\"activeInHierarchy\":true") != std::string::npos; }
double Broj(const std::string& linija, const std::string& kljuc) {
  std::smatch m;
  if (!std::regex_search(linija, m, std::regex("\"" + kljuc + "\":(-?[0-9.e+-]+)"))) return -1;
  return std::stod(m[1]);
}

TEST(BathroomRun, TheToiletVisitEndsBackInTheBathroom) {
  test::TempDir dir("bathroom-run");
  const fs::path data = dir / "data", script = dir / "script.txt";
  const fs::path kupatilo = dir / "kupatilo.png", vrata = dir / "vrata.png";
  test::RunHouse(data, script, "", 12);
  const std::string koraci =
      "10 send KontrolaEnergija SmanjiEnergijuKupatilo int 100\n"
      "10.5 tap KupatiloSobaDugme\n"
      "12 inspect RukaNaWC\n"
      "12 inspect WC_Znak\n"
      "12.1 screenshot " + kupatilo.string() + "\n"
      "12.5 tap WC_Znak\n"
      "13 inspect 8SobaGdePisa3d\n"
      "17 inspect VrataWC\n"
      "17 screenshot " + vrata.string() + "\n"
      "23.5 inspect 8SobaGdePisa3d\n"
      "23.8 inspect 2Kupatilo3d\n"
      "23.8 inspect KontrolaEnergija\n"
      "24 pause\n"
      "24 prefs-get int ZadnjaNuzda\n"
      "24.5 resume\n"
      // Without the need the sign only plays its sound.
      "25 tap WC_Znak\n"
      "26 inspect 2Kupatilo3d\n"
      // A delivery notice for the bathroom, piece 3, due in 1 s; a tap on it opens the decorating.
      "26.5 send RoomFinished ZakaziNotifikaciju string 2:1:3\n"
      "26.6 prefs-get string upgrade2part3\n"
      "28 inspect RoomFinished\n"
      "28.2 tap SobaNotifikacija\n"
      "28.6 inspect 6DecorKupatilo2d\n";
  const std::string out = test::RunHouse(data, script, koraci, 29);
  EXPECT_TRUE(Prikazano(Linija(out, "RukaNaWC"))) << out;
  EXPECT_NE(Linija(out, "WC_Znak").find("\"TrepkajZnak\":true"), std::string::npos) << Linija(out, "WC_Znak");
  EXPECT_TRUE(Prikazano(Linija(out, "8SobaGdePisa3d")));
  EXPECT_NE(Linija(out, "8SobaGdePisa3d").find("\"sekvenca\":\"Sranje\""), std::string::npos);
  EXPECT_NE(Linija(out, "VrataWC").find("\"BrojAnimacije\":2"), std::string::npos) << Linija(out, "VrataWC");
  // Sequence A (the first visit) takes 11.1 s: still on the toilet at 11 s, back at 11.3 s.
  EXPECT_TRUE(Prikazano(Linija(out, "8SobaGdePisa3d", 1)));
  EXPECT_TRUE(Prikazano(Linija(out, "2Kupatilo3d"))) << out;
  // From 0 in 14 steps of 50 / 14.
  EXPECT_EQ(Broj(Linija(out, "KontrolaEnergija"), "energijaKupatiloSoba"), 42);
  EXPECT_TRUE(test::Has(out, "prefs ZadnjaNuzda = 1")) << out;
  EXPECT_TRUE(test::Has(out, "Proveri WC: False"));
  EXPECT_TRUE(Prikazano(Linija(out, "2Kupatilo3d", 1)));
  EXPECT_TRUE(test::Has(out, "prefs upgrade2part3 = aaa"));
  EXPECT_NE(Linija(out, "RoomFinished").find("\"state\":\"Spusta\""), std::string::npos) << Linija(out, "RoomFinished");
  EXPECT_TRUE(Prikazano(Linija(out, "6DecorKupatilo2d")));
  // The blue toilet sign with the hand pointing at it, then the closed toilet door.
  EXPECT_GT(test::CountRgb(kupatilo.string(), {135, 270, 195, 330}, 0x4A90D9), 1500);
  EXPECT_GT(test::CountRgb(kupatilo.string(), {140, 355, 190, 400}, 0xFFE0C2), 300);
  EXPECT_GT(test::CountRgb(vrata.string(), {140, 390, 400, 780}, 0xE6BC8E) +
                test::CountRgb(vrata.string(), {140, 390, 400, 780}, 0xD9A874),
            80000);
}

}  // namespace
}  // namespace bamboo
