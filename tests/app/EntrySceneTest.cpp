#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/RunBamboo.h"

namespace {

using bamboo::test::RunBamboo;

// The real entry scene, headless: its button answers a scripted tap and a screenshot shows it.
TEST(EntryScene, TapOnTheButtonIsLoggedAndTheScreenshotShowsTheScene) {
  auto dir = std::filesystem::temp_directory_path() / "bamboo-entry-scene";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  auto shot = dir / "shots" / "entry.png";
  auto script = dir / "script.txt";
  std::ofstream(script) << "0.5 tap PlaceholderDugme\n"
                           "1 press 20 20\n"
                           "1.1 release 20 20\n"
                           "1.5 screenshot " << shot.string() << "\n";
  int status = 0;
  std::string out = RunBamboo("--headless --data-dir " + (dir / "data").string() + " --seconds 2 --script " + script.string(), &status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("tap: PlaceholderDugme"), std::string::npos) << out;
  size_t taps = 0;
  for (size_t at = out.find("tap: "); at != std::string::npos; at = out.find("tap: ", at + 1)) ++taps;
  EXPECT_EQ(taps, 1u) << "a tap on the background hits nothing\n" << out;

  SDL_Surface* png = IMG_Load(shot.c_str());
  ASSERT_NE(png, nullptr) << out;
  EXPECT_EQ(png->w, 540);
  EXPECT_EQ(png->h, 960);
  // The corner shows the soft background, not black: the camera fills the portrait screen.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
  Uint32 corner = static_cast<Uint32*>(argb->pixels)[argb->pitch / 4 * 950 + 10];
  EXPECT_GT((corner >> 16) & 255, 200u);
  SDL_FreeSurface(argb);
  SDL_FreeSurface(png);
}

}  // namespace
