/*
 * Builds a level in two stages: Generate draws pairs joined by ready paths, then stretches the
 * pair ends over the cells still free. level.elementsPairs is the working state of both stages,
 * since GridUtil reads it to tell which cells are used, so a pair has to be stored before the next
 * path is looked for. The draws made here come from the Random passed in, and the two counters are
 * static, so a later call overwrites them.
 */
#include "minigames/puzzle/drawlines/model/RandomLevelGenerator.h"

#include "engine/kernel/Log.h"
#include "engine/kernel/Random.h"
#include "minigames/puzzle/drawlines/model/GridUtil.h"

namespace bamboo {

Color RandomLevelGenerator::GetRandomColor(Random& random) {
  return {random.Range(0, 255) / 255.0f, random.Range(0, 255) / 255.0f, random.Range(0, 255) / 255.0f, 1};
}

void RandomLevelGenerator::SetElementPairAttributes(Level::ElementsPair& pair, int index, const Izgled& izgled,
                                                    Random& random) {
  Color boja;
  std::string sprite = izgled.defaultSprite, connect = izgled.defaultSprite;
  if (!izgled.enableSequence || index < 0) {
    boja = GetRandomColor(random);
  } else {
    const size_t i = static_cast<size_t>(index);
    boja = i < izgled.colorsSequence.size() ? izgled.colorsSequence[i] : GetRandomColor(random);
    if (i < izgled.spritesSequence.size()) sprite = izgled.spritesSequence[i];
    if (i < izgled.connectSpritesSequence.size()) connect = izgled.connectSpritesSequence[i];
  }
  pair.color = boja;
  pair.lineColor = boja;
  // The number takes the complement of the dot's colour: red 0.2 gives 0.8.
  pair.numberColor = {1 - boja.r, 1 - boja.g, 1 - boja.b, 1};
  pair.sprite = sprite;
  pair.connectSprite = connect;
}

bool RandomLevelGenerator::Generate(Level& level, int rows, int columns, const Izgled& izgled, Random& random) {
  // The sides are tested one by one below because the product hides two negative ones: -2 x -3
  // gives 6.
  const int gridSize = rows * columns;
  poslednjiStartovi = 0;
  if (rows <= 0 || columns <= 0) {
    level.elementsPairs.clear();
    Log::Warning("draw lines: no level can be generated for a grid without cells");
    return false;
  }
  for (int start = 0; start < kNajviseStartova; ++start) {
    poslednjiStartovi = start + 1;
    // The upper bound is exclusive: 5x5 has 25 cells, so Range(8, 13) draws 8 to 12 pairs. A 1x1
    // grid gets Range(0, 1), thus no pairs, and fails after its last start.
    const int brojParova = random.Range(gridSize / 3, gridSize / 2 + 1);
    poslednjiBrojParova = brojParova;
    level.elementsPairs.clear();
    for (int k = 0; k < brojParova; ++k) {
      GridUtil::RandomPath veza = GridUtil::GetRandomPath(level, rows, columns, random);
      if (veza.path.empty()) break;
      Level::ElementsPair par;
      SetElementPairAttributes(par, k, izgled, random);
      par.firstElement.index = veza.firstIndex;
      par.secondElement.index = veza.secondIndex;
      par.helpPath = std::move(veza.path);
      level.elementsPairs.push_back(std::move(par));
    }
    // The stretching below indexes the pair nearest to a cell, so it needs at least one pair.
    if (level.elementsPairs.empty()) continue;
    // A shift changes the used cells at once, so later cells of the same pass already see it. A
    // cell refused now may be reached in a later pass from an end that has moved closer.
    for (int prolaz = 0; prolaz < gridSize; ++prolaz) {
      bool slobodnih = false;
      for (int c = 0; c < gridSize; ++c) {
        if (GridUtil::GridCellUsed(level.elementsPairs, c)) continue;
        GridUtil::ClosePair kraj = GridUtil::GetClosePairElement(c, level.elementsPairs, columns);
        Level::ElementsPair& par = level.elementsPairs[kraj.pair];
        const int od = kraj.first ? par.firstElement.index : par.secondElement.index;
        bool slobodanHod = true;
        // One used cell on the walk refuses the move; the path search below must succeed as well.
        for (int s : GridUtil::Walk(od, c, columns))
          if (GridUtil::GridCellUsed(level.elementsPairs, s)) slobodanHod = false;
        const bool imaPut =
            !GridUtil::GetGridPath(GridUtil::FindPath(level.elementsPairs, od, c, rows, columns), od, c).empty();
        if (slobodanHod && imaPut)
          GridUtil::ShiftToGridCell(par, kraj.first, c, columns);
        else
          slobodnih = true;
      }
      if (!slobodnih) return true;
    }
  }
  level.elementsPairs.clear();
  Log::Warning(Log::Cat("draw lines: no ", rows, "x", columns, " level after ", kNajviseStartova, " starts"));
  return false;
}

}  // namespace bamboo
