#pragma once
// Makes a complete random level for a grid: a random number of pairs (a third to a half of the
// cells), each joined by the first path found between two free cells, then passes that walk the
// nearest pair end out to every free cell until none is left. An extension that would cross a path
// is not taken; a level that cannot be finished in as many passes as cells is started again, and
// after 100 starts the generator gives up.
#include "minigames/puzzle/drawlines/model/Level.h"

namespace bamboo {

class Random;

struct RandomLevelGenerator {
  static constexpr int kNajviseStartova = 100;

  // Attributes of a pair by its position: colour and looks from the sequences, a random colour or
  // the default look past their ends (or for a negative position).
  struct Izgled {
    std::vector<Color> colorsSequence;
    std::vector<std::string> spritesSequence, connectSpritesSequence;
    std::string defaultSprite;
    bool enableSequence = true;
  };

  // True with the level filled in; false (logged, the level without pairs) when it gave up.
  static bool Generate(Level& level, int rows, int columns, const Izgled& izgled, Random& random);
  static void SetElementPairAttributes(Level::ElementsPair& pair, int index, const Izgled& izgled, Random& random);
  // Red, green and blue each a random whole number from 0 to 254 over 255; alpha 1.
  static Color GetRandomColor(Random& random);

  // How many starts the last Generate took, and how many pairs its last start drew (the pairs a
  // level gets are fewer when the grid runs out of free cells to join first).
  static inline int poslednjiStartovi = 0;
  static inline int poslednjiBrojParova = 0;
};

}  // namespace bamboo
