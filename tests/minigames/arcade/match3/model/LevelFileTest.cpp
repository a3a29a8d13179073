// Reading level files: the keywords, the two-digit cells, the values carried from one file to
// the next, the goal counts, and every way a file can be bad.
#include "minigames/arcade/match3/model/LevelFile.h"

#include <gtest/gtest.h>

namespace bamboo::match3 {
namespace {

// The order matters: a COLLECT ITEMS value is an index into this list, so 2 means the Mushroom.
const std::vector<CollectedIngredients> kCollectables = {
    {"Bamboo", "Bamboo", false, 0}, {"Acorn", "Acorn", false, 0}, {"Mushroom", "Mushroom", false, 0}};

// Reads a file that must be good. The starting settings are a copy, so the caller's stay unchanged
// and the result can be passed on as the level before.
LevelSettings Read(const std::string& text, LevelSettings start = {}) {
  std::string error;
  EXPECT_TRUE(LevelFile::Read(text, start, kCollectables, error)) << error;
  return start;
}

TEST(LevelFile, KeywordsSetTheirValues) {
  // The text also mixes line ends, a blank line, leading spaces and spaces round a slash, none of
  // which may change the values.
  LevelSettings l = Read(
      "MODE 4\r\nSIZE 4/2\n\n  LIMIT 1 / 90\nCOLOR LIMIT 4\nSTARS 100/200/300\nCAGE 5\nBOMBS 3/7\n"
      "10 10 10 10\n10 10 10 10\n");
  EXPECT_EQ(l.target, Target::CAGES);
  EXPECT_EQ(l.maxCols, 4);
  EXPECT_EQ(l.maxRows, 2);
  EXPECT_EQ(l.limitType, LIMIT::TIME);
  EXPECT_EQ(l.Limit, 90);
  EXPECT_EQ(l.colorLimit, 4);
  EXPECT_EQ(std::vector<int>({l.star1, l.star2, l.star3}), std::vector<int>({100, 200, 300}));
  EXPECT_EQ(l.cageHP, 5);
  EXPECT_EQ(l.bombsCollect, 3);
  EXPECT_EQ(l.bombTimer, 7);
}

TEST(LevelFile, CellsCountBlocksAndTheCagesThatAreBuilt) {
  // Plain, one block layer, two block layers under a cage, a thriving block; then a hole whose
  // solid obstacle is not built, and cages that stand on nothing (a hole, an unknown square).
  LevelSettings l = Read("MODE 3\nSIZE 4/2\n10 20 63 18\n04 03 93 13\n");
  // A cell keeps its two digits as they were written: the first in one field, the second in the
  // other.
  EXPECT_EQ(l.Cell(0, 0), (SquareBlocks{1, 0}));
  EXPECT_EQ(l.Cell(1, 0), (SquareBlocks{2, 0}));
  EXPECT_EQ(l.Cell(2, 0), (SquareBlocks{6, 3}));
  EXPECT_EQ(l.Cell(3, 0), (SquareBlocks{1, 8}));
  // The obstacle's digit is still stored for a hole. It is the building of the board that leaves
  // it out.
  EXPECT_EQ(l.Cell(0, 1), (SquareBlocks{0, 4}));
  // 20 counts one layer and 63 counts two, which makes 3.
  EXPECT_EQ(l.targetBlocks, 3);
  EXPECT_EQ(l.TargetCages, 2) << "the cage over the blocks and the one on a plain square; none on a hole or a 9";
}

TEST(LevelFile, CellsLeftOutArePlainSquares) {
  LevelSettings l = Read("MODE 3\nSIZE 3/3\n20 20 20\n");
  // Only the first of three rows is written. This square lies in the last one and gets the plain
  // cell 10.
  EXPECT_EQ(l.Cell(2, 2), (SquareBlocks{1, 0}));
  EXPECT_EQ(l.targetBlocks, 3);
}

TEST(LevelFile, ValuesLeftOutKeepThoseOfTheLevelBefore) {
  LevelSettings first = Read("MODE 0\nSIZE 3/3\nGETSTARS 2\n");
  EXPECT_EQ(first.Limit, 30) << "a first file without LIMIT plays 30 moves";
  EXPECT_EQ(first.limitType, LIMIT::MOVES);
  // LIMIT and CAGE change here, while GETSTARS is left out and has to come through from the first
  // file.
  LevelSettings second = Read("MODE 0\nSIZE 3/3\nLIMIT 1/45\nCAGE 4\n", first);
  LevelSettings third = Read("MODE 0\nSIZE 3/3\n", second);
  EXPECT_EQ(third.limitType, LIMIT::TIME);
  EXPECT_EQ(third.Limit, 45);
  EXPECT_EQ(third.cageHP, 4);
  // The value 2 was set two files earlier, so carried values pass through a file that does not
  // name them.
  EXPECT_EQ(third.starsTargetCount, CollectStars::STARS_2);
}

TEST(LevelFile, CollectGoalsNameCollectablesAndItemsGoalsNameColours) {
  // Four counts meet three collectables and two item values, so the entries end up counted, named
  // or only carried over.
  LevelSettings collect = Read("MODE 1\nSIZE 3/3\nCOLLECT COUNT 4/2/9/9\nCOLLECT ITEMS 2/2\n");
  ASSERT_EQ(collect.ingrTarget.size(), 3u) << "values past the scene's three collectables are ignored";
  EXPECT_EQ(collect.ingrTarget[0].name, "Mushroom");
  EXPECT_EQ(collect.ingrTarget[1].name, "Mushroom");
  EXPECT_TRUE(collect.ingrTarget[1].check);
  EXPECT_EQ(collect.ingrTarget[2].name, "Mushroom") << "an entry no COLLECT ITEMS value names keeps its own";
  // Only entries named by COLLECT ITEMS are checked, so the third one is no goal of this level.
  EXPECT_FALSE(collect.ingrTarget[2].check);
  EXPECT_EQ(collect.ingrTarget[0].count, 4);

  // The entries are the level's own: naming one collectable after another never renames the
  // scene's list (entry 0 becomes "Acorn", entry 1 keeps reading the list's "Bamboo").
  LevelSettings swapped = Read("MODE 1\nSIZE 3/3\nCOLLECT COUNT 1/1\nCOLLECT ITEMS 1/0\n");
  // Value 1 picks "Acorn" for entry 0 and value 0 picks "Bamboo" for entry 1. Were the list itself
  // renamed, entry 1 would read "Acorn" too.
  EXPECT_EQ(swapped.ingrTarget[0].name, "Acorn");
  EXPECT_EQ(swapped.ingrTarget[1].name, "Bamboo");
  EXPECT_EQ(kCollectables[0].name, "Bamboo");

  LevelSettings fruit = Read("MODE 2\nSIZE 3/3\nCOLLECT COUNT 10/12\nCOLLECT ITEMS 0/4\n");
  // Colours are stored one higher than in the file, 0 as 1 and 4 as 5, so that 0 can mean an
  // unused slot.
  EXPECT_EQ(fruit.collectItems[0], 1);
  EXPECT_EQ(fruit.collectItems[1], 5);
  EXPECT_EQ(fruit.collectItems[2], 0);
  EXPECT_EQ(fruit.ingrTarget.size(), 2u);
}

TEST(LevelFile, BadFilesAreRefusedAndChangeNothing) {
  // Each text breaks one rule, and the phrase beside it must appear somewhere in the error
  // message.
  struct Case {
    const char* text;
    const char* says;
  } cases[] = {
      {"MODE 3\n10 10\n", "before SIZE"},
      {"MODE x\nSIZE 3/3\n", "not a whole number"},
      {"MODE 3\nSIZE 3/3\nLIMIT 0/1.5\n", "not a whole number"},
      {"MODE 3\nSIZE 2/1\n1 10\n", "two digits"},
      {"MODE 3\nSIZE 2/1\n1a 10\n", "two digits"},
      {"MODE 3\nSIZE 2/1\n10 10 10\n", "more than 2 cells"},
      {"MODE 3\nSIZE 2/1\n10 10\n10 10\n", "more than 1 board rows"},
      {"MODE 9\nSIZE 3/3\n", "no goal"},
      {"MODE 3\nSIZE 0/3\n", "outside 1 to 12"},
      {"MODE 3\nSIZE 40/3\n", "outside 1 to 12"},
      {"MODE 3\nSIZE 3\n", "needs 2 values"},
      {"MODE 3\nSIZE 3/3\nLIMIT 2/10\n", "neither moves"},
      {"MODE 3\nSIZE 3/3\nLIMIT 0/0\n", "nothing to play"},
      {"MODE 3\nSIZE 3/3\nCOLOR LIMIT 7\n", "outside 1 to 6"},
      {"MODE 1\nSIZE 3/3\nCOLLECT COUNT 3\nCOLLECT ITEMS 5\n", "names no collectable"},
      {"MODE 2\nSIZE 3/3\nCOLLECT COUNT 1\nCOLLECT ITEMS 0/1/2/3/4/5/0\n", "more than 6"},
      {"MODE 2\nSIZE 3/3\nCOLLECT COUNT 1\nCOLLECT ITEMS 6\n", "no fruit colour"},
      {"MODE 0\nSIZE 3/3\nGETSTARS 4\n", "outside 1 to 3"},
      {"MODE 0\nSIZE 3/3\n", "needs GETSTARS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LevelSettings l;
    // A value no file here sets, so any write to the settings would show.
    l.cageHP = 77;
    std::string error;
    EXPECT_FALSE(LevelFile::Read(c.text, l, kCollectables, error));
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_EQ(l.cageHP, 77);
    // 7 is the width of fresh settings. Most texts hold a valid SIZE before or after the bad line,
    // so nothing may be stored until the whole file has passed.
    EXPECT_EQ(l.maxCols, 7);
  }
}

}  // namespace
}  // namespace bamboo::match3
