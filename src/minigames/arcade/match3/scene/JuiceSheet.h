#pragma once
// The picture sheet of a fruit's explosion: six tiles in a row, each a round drop of one fruit's
// juice with a shine, drawn from shapes when the scene starts and given to the graphics device
// under one name. The explosion shows the tile of its fruit's colour.
#include <string_view>

namespace bamboo {
class Engine;
}

namespace bamboo::match3 {

class JuiceSheet {
 public:
  static constexpr std::string_view kName = "Connect3/Effects/JuiceSheet";
  static constexpr int kTiles = 6;

  // The tile of each fruit colour (red 3, orange 2, yellow 4, green 1, blue 0, purple 5); 0 for
  // any other colour.
  static int TileOf(int colour);
  // Draws the sheet and gives it to the engine's graphics device; false without a device that
  // holds pictures (the explosion then shows plain shapes).
  static bool Install(Engine& engine);
};

}  // namespace bamboo::match3
