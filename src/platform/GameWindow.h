#pragma once
// The game in a window: SDL2, portrait 540 x 960 by default, resizable. Mouse and touch drive the
// pointer (the first finger only), keys reach the game, Escape and the phone's back key are the
// Back key. Frames are paced to the target frame rate, at most 60 a second (and to the display's
// refresh where a GPU draws them); closing the window quits the game.
#include <chrono>
#include <map>
#include <memory>

struct SDL_Window;

namespace bamboo {

class Engine;
class SdlGraphics;

class GameWindow {
 public:
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;
  // The most frames a second the window draws.
  static constexpr int kMaxFrameRate = 60;

  explicit GameWindow(Engine& engine);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Opens the window and installs its drawing device; false (with a message on stderr) when no
  // display can be reached. Open it before the first scene loads, so the screen size is known.
  bool Open();
  // Runs frames until the window is closed or the game quits, or (seconds >= 0) until that much game
  // time has been shown; 0 closes right after the first frame. Returns the exit status. The first
  // frame is logged with the time since `started` (the start of the program), to see how fast the
  // game comes up.
  int Run(double seconds = -1, std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now());

 private:
  void HandleEvents();

  Engine& engine_;
  SDL_Window* window_ = nullptr;
  SdlGraphics* device_ = nullptr;
  bool videoStarted_ = false;
  bool textInputOn_ = true;  // SDL starts with text input on; the first frame turns it off
  // The game's finger id of each SDL finger that is down: the lowest free one at its press, so the
  // first finger is 0 and drives the pointer.
  std::map<long long, int> fingers_;
};

}  // namespace bamboo
