/*
 * Follows numbered undo steps kept as PNG files in a temporary folder. A step is saved by calling
 * Advance and then Store, which writes Undo/Photo<korak>.png; Undo reads the picture one number
 * lower, deletes the newer file and lowers the number. When no earlier picture can be read,
 * nothing moves, and Clear returns to step 0 without files.
 */
#include "minigames/creative/coloring/model/UndoSteps.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/kernel/Log.h"
#include "minigames/creative/coloring/model/FloodFill.h"
#include "platform/FileDataFolder.h"
#include "platform/PngImageCodec.h"
#include "support/TempDir.h"

namespace bamboo::coloring {
namespace {

TEST(UndoStepsTest, ThreeFillsAndThreeUndosGiveBackThePageAndAFourthFindsNoStep) {
  test::TempDir dir("undo");
  FileDataFolder folder(dir.path());
  PngImageCodec codec;
  UndoSteps undo(folder, codec);

  PagePixels art(8, 8);
  for (int y = 0; y < 8; ++y) art.At(4, y) = {0, 0, 0, 1};  // one line down the middle
  PagePixels picture = art;
  undo.Clear();
  // Step 0 is the untouched page and is stored without Advance; without it the third undo would
  // have nothing to return to.
  ASSERT_TRUE(undo.Store(picture.ToImage()));
  std::vector<Image> seen{picture.ToImage()};
  const Color colours[] = {{1, 0, 0, 1}, {0, 0, 1, 1}, {0, 1, 0, 1}};
  for (int n = 0; n < 3; ++n) {
    // Even n fills left of the line at column 4 and odd n right of it, so the third fill recolours
    // the first one's area.
    FloodFill::AddPixelsAreaToList(picture, art, n % 2 ? 6 : 1, 3, colours[n], PaintMode::Bucket);
    undo.Advance();
    ASSERT_TRUE(undo.Store(picture.ToImage()));
    seen.push_back(picture.ToImage());
  }
  EXPECT_EQ(undo.korak(), 3);
  for (int n = 2; n >= 0; --n) {
    auto back = undo.Undo();
    ASSERT_TRUE(back);
    // seen[n] is the page after n fills: the first undo goes from step 3 to 2 and must give
    // seen[2].
    EXPECT_EQ(*back, seen[size_t(n)]);
    EXPECT_FALSE(std::filesystem::exists(dir / ("Undo/Photo" + std::to_string(n + 1) + ".png")));
  }
  LogCapture log;
  EXPECT_FALSE(undo.Undo());
  EXPECT_TRUE(log.Contains("Nije Nasao taj korak -1"));
  EXPECT_EQ(undo.korak(), 0);
  EXPECT_TRUE(std::filesystem::exists(dir / "Undo/Photo0.png"));
}

TEST(UndoStepsTest, AMissingEarlierStepKeepsThePageAndTheStepNumber) {
  test::TempDir dir("undo-missing");
  FileDataFolder folder(dir.path());
  PngImageCodec codec;
  UndoSteps undo(folder, codec);
  undo.Clear();
  undo.Advance();
  ASSERT_TRUE(undo.Store(Image(4, 4, {1, 2, 3, 255})));
  // Advance came before the only Store, so Photo1 exists and Photo0 does not.
  EXPECT_FALSE(undo.Undo());
  EXPECT_EQ(undo.korak(), 1);
  EXPECT_TRUE(std::filesystem::exists(dir / "Undo/Photo1.png"));
}

TEST(UndoStepsTest, OpeningAPageAgainDeletesEveryStep) {
  test::TempDir dir("undo-clear");
  FileDataFolder folder(dir.path());
  PngImageCodec codec;
  UndoSteps undo(folder, codec);
  undo.Advance();
  ASSERT_TRUE(undo.Store(Image(4, 4)));
  undo.Clear();
  EXPECT_EQ(undo.korak(), 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "Undo"));
}

}  // namespace
}  // namespace bamboo::coloring
