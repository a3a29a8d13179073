// The room bar in the running game: taps on the room buttons walk kitchen, bathroom, bedroom and
// back to the living room, each room's 3D part and bar showing in turn; the kitchen's bar is drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/Png.h"
#include "support/RunHouse.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;

// Whether the inspect line of the object whose path ends with `ime` says it is shown.
bool Prikazano(const std::string& out, const std::string& ime) {
  const auto at = out.find(ime + "\"");
  if (at == std::string::npos) return false;
  const auto start = out.rfind('\n', at) + 1;
  return out.substr(start, out.find('\n', at) - start).find("\"activeInHierarchy\":true") != std::string::npos;
}

TEST(RoomBarRun, TapsWalkTheRoomsAndTheKitchenBarIsDrawn) {
  test::TempDir dir("room-bar-run");
  const fs::path data = dir / "data", script = dir / "script.txt", slika = dir / "kuhinja.png";
  test::RunHouse(data, script, "", 12);
  struct Korak {
    const char* dugme;
    const char* soba3d;
    const char* soba2d;
  };
  const Korak koraci[] = {{"KuhinjaSobaDugme", "1Kuhinja3d", "1Kuhinja2d"},
                          {"KupatiloSobaDugme", "2Kupatilo3d", "2Kupatilo2d"},
                          {"SpavacaSobaDugme", "3SobaSpavaca3d", "3SobaSpavaca2d"},
                          {"DnevnaSobaDugme", "0DnevnaSoba3d", "0DnevnaSoba2d"}};
  std::string koraciSkripte;
  double t = 13;
  for (const Korak& k : koraci) {
    koraciSkripte += std::to_string(t) + " tap " + k.dugme + "\n";
    koraciSkripte += std::to_string(t + 0.5) + " inspect " + k.soba3d + "\n";
    koraciSkripte += std::to_string(t + 0.5) + " inspect " + k.soba2d + "\n";
    if (t == 13) koraciSkripte += std::to_string(t + 0.6) + " screenshot " + slika.string() + "\n";
    t += 1;
  }
  const std::string out = test::RunHouse(data, script, koraciSkripte, t + 1);
  for (const Korak& k : koraci) {
    EXPECT_TRUE(Prikazano(out, "/" + std::string(k.soba3d))) << k.dugme << "\n" << out;
    EXPECT_TRUE(Prikazano(out, "/" + std::string(k.soba2d))) << k.dugme;
  }
  // After the first tap the kitchen is shown: the green checks of its first style's tablecloth fill
  // the bottom of the screen, where the living room has its wooden floor.
  EXPECT_GT(test::CountRgb(slika.string(), {0, 700, 540, 840}, 0xABDBBF), 10000);
}

}  // namespace
}  // namespace bamboo
