/*
 * Runs the game in an SDL window. Open must succeed before Run: it starts SDL video, creates the
 * window and hands a drawing device to the engine, keeping a plain pointer to it. Each turn of
 * Run's loop queues input through HandleEvents, steps the engine by the real time passed, draws,
 * and sleeps until the next frame is due. The destructor undoes whatever part of Open was reached.
 */
#include "platform/GameWindow.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>
#include <string>

#include "engine/kernel/Engine.h"
#include "engine/input/Input.h"
#include "engine/kernel/Log.h"
#include "engine/render/Presentation.h"
#include "platform/SdlFonts.h"
#include "platform/SdlGraphics.h"

namespace bamboo {

namespace {

// The game's name of a key; empty for keys the game does not know.
std::string KeyName(const SDL_Keysym& k) {
  if (k.scancode == SDL_SCANCODE_AC_BACK || k.sym == SDLK_ESCAPE) return "escape";
  // SDL's letter and digit key codes are consecutive like ASCII, so SDLK_c lies 2 past SDLK_a and
  // gives "c".
  if (k.sym >= SDLK_a && k.sym <= SDLK_z) return std::string(1, static_cast<char>('a' + (k.sym - SDLK_a)));
  if (k.sym >= SDLK_0 && k.sym <= SDLK_9) return std::string(1, static_cast<char>('0' + (k.sym - SDLK_0)));
  switch (k.sym) {
    case SDLK_SPACE: return "space";
    case SDLK_RETURN: return "return";
    case SDLK_BACKSPACE: return "backspace";
    case SDLK_TAB: return "tab";
    case SDLK_LEFT: return "left";
    case SDLK_RIGHT: return "right";
    case SDLK_UP: return "up";
    case SDLK_DOWN: return "down";
    default: return {};
  }
}

}  // namespace

GameWindow::GameWindow(Engine& engine) : engine_(engine) {}

GameWindow::~GameWindow() {
  // The renderer goes before its window.
  if (device_) engine_.SetService<GraphicsDevice>(std::unique_ptr<GraphicsDevice>());
  // window_ is still null if Open stopped early, and the subsystems are shut down only if they
  // were started.
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool GameWindow::Open() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::cerr << "bamboo: cannot open a window; run with --headless (" << SDL_GetError() << ")\n";
    return false;
  }
  // Set right after the start, so that the destructor shuts SDL video down even when a later step
  // of Open fails.
  videoStarted_ = true;
  // With no display SDL falls back to drawing nowhere; unless asked for by name, that is no window.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    std::cerr << "bamboo: cannot open a window; run with --headless\n";
    return false;
  }
  window_ = SDL_CreateWindow("Bamboo House", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kDefaultWidth,
                             kDefaultHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    std::cerr << "bamboo: cannot open a window; run with --headless (" << SDL_GetError() << ")\n";
    return false;
  }
  // Fonts already installed are reused; the same library then serves the window and the offscreen
  // surfaces.
  SdlFonts* fonts = dynamic_cast<SdlFonts*>(engine_.Service<FontLibrary>());
  if (!fonts) fonts = InstallFonts(engine_);
  auto dev = SdlGraphics::ForWindow(window_, fonts, engine_.resourceRoot());
  if (!dev) {
    std::cerr << "bamboo: cannot draw in the window (" << SDL_GetError() << ")\n";
    return false;
  }
  // The pointer is taken before ownership moves to the engine. It stays usable only while this
  // device remains the installed GraphicsDevice.
  device_ = dev.get();
  engine_.SetService<GraphicsDevice>(std::move(dev));
  InstallOffscreenSurfaces(engine_, fonts);
  Presentation::Of(engine_).SetScreenSize(device_->width(), device_->height());
  return true;
}

void GameWindow::HandleEvents() {
  Input& input = Input::Of(engine_);
  // Window coordinates to game screen pixels: drawable pixels (high-DPI screens have more of
  // them than window units), y up from the bottom.
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  const float dw = static_cast<float>(device_->width()), dh = static_cast<float>(device_->height());
  auto fromWindow = [&](float x, float y) {
    // With a 540 x 960 window and 1080 x 1920 drawable pixels, a click at (135, 240) becomes x =
    // 270 and y = 1920 - 480 = 1440. The max keeps a zero window size from dividing by zero.
    return Vec2{x * dw / std::max(1, ww), dh - y * dh / std::max(1, wh)};
  };
  // SDL gives finger positions as fractions from 0 to 1 of the window, so they scale by the
  // drawable size alone: x = 0.5 of 1080 is 540.
  auto fromFinger = [&](float x, float y) { return Vec2{x * dw, dh - y * dh}; };

  // Typed text flows only while a text field has focus (on a phone that is the on-screen keyboard).
  if (input.textInputWanted() != textInputOn_) {
    // The last state is remembered so that SDL is told only when the wish changes.
    textInputOn_ = input.textInputWanted();
    if (textInputOn_)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  }

  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        engine_.Quit();
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED) device_->Expose();
        break;
      case SDL_MOUSEBUTTONDOWN:
        // SDL also turns touches into mouse events, marked with SDL_TOUCH_MOUSEID. Skipping them
        // here and in the two cases below keeps a touch from being queued twice.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          input.QueuePointerDown(fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          input.QueuePointerUp(fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
          input.QueuePointerMove(fromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        break;
      case SDL_FINGERDOWN: {
        const auto sdlId = static_cast<long long>(e.tfinger.fingerId);
        // A repeated press of a finger already down is ignored, so it keeps its number until it is
        // lifted.
        if (fingers_.contains(sdlId)) break;
        auto taken = [this](int n) {
          for (const auto& [sdl, ours] : fingers_)
            if (ours == n) return true;
          return false;
        };
        // With fingers 0 and 1 down, lifting 0 frees that number and the next press takes it,
        // while the other finger stays 1.
        int id = 0;
        while (taken(id)) ++id;
        fingers_[sdlId] = id;
        input.QueueTouchDown(id, fromFinger(e.tfinger.x, e.tfinger.y));
        break;
      }
      case SDL_FINGERMOTION:
        // Movement of a finger whose press was not recorded has no number to report and is
        // dropped.
        if (auto it = fingers_.find(static_cast<long long>(e.tfinger.fingerId)); it != fingers_.end())
          input.QueueTouchMove(it->second, fromFinger(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_FINGERUP:
        if (auto it = fingers_.find(static_cast<long long>(e.tfinger.fingerId)); it != fingers_.end()) {
          input.QueueTouchUp(it->second, fromFinger(e.tfinger.x, e.tfinger.y));
          fingers_.erase(it);
        }
        break;
      case SDL_TEXTINPUT:
        if (textInputOn_) input.QueueText(e.text.text);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // A held key repeats its press in SDL; dropping the repeats gives the game one down and
        // one up.
        if (e.key.repeat) break;
        if (std::string name = KeyName(e.key.keysym); !name.empty()) {
          if (e.type == SDL_KEYDOWN) input.QueueKeyDown(name);
          else input.QueueKeyUp(name);
        }
        break;
      default:
        break;
    }
  }
}

int GameWindow::Run(double seconds, std::chrono::steady_clock::time_point started) {
  if (!window_ || !device_) return 1;
  Presentation& presentation = Presentation::Of(engine_);
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  double next = 0;  // when the next frame is due, seconds on the performance counter
  bool screenSaverOff = false;
  while (!engine_.quitRequested()) {
    HandleEvents();
    // Closing the window is seen inside HandleEvents, and leaving here avoids stepping and drawing
    // one more frame.
    if (engine_.quitRequested()) break;
    if (presentation.keepScreenOn != screenSaverOff) {
      screenSaverOff = presentation.keepScreenOn;
      if (screenSaverOff)
        SDL_DisableScreenSaver();
      else
        SDL_EnableScreenSaver();
    }
    Uint64 now = SDL_GetPerformanceCounter();
    engine_.Step(static_cast<double>(now - last) / frequency);
    // last takes the moment before the step, so time spent stepping, drawing and sleeping all
    // counts towards the next frame's delta.
    last = now;
    device_->FitWindow();
    presentation.Render(device_);
    device_->Present();
    // A zero time point means nothing to log. It is reset to that after the first frame, so the
    // message appears once.
    if (started != std::chrono::steady_clock::time_point{}) {
      const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
      Log::Info(Log::Cat("window: first frame shown ", ms.count(), " ms after the start"));
      started = {};
    }
    // Tested after the frame is presented, which is why a limit of 0 still shows one frame. A
    // negative limit never ends the run.
    if (seconds >= 0 && engine_.time().realtimeSinceStartup() >= seconds) break;

    // Pacing: nothing in the game moves faster than 60 frames a second, whatever rate it asks for,
    // and the time left of a frame is slept, not spun. A frame that ran late moves the schedule
    // on rather than rushing the next ones.
    int fps = presentation.targetFrameRate > 0 ? std::min(presentation.targetFrameRate, kMaxFrameRate) : kMaxFrameRate;
    // A target of 0 or less gives 60, and 120 is cut to 60. At 60, with a frame due at 10.000 s,
    // work ending at 10.005 sets the next to about 10.017 and sleeps 11 ms; work ending at 10.050
    // moves next to 10.050 with no sleep.
    const double frame = 1.0 / std::max(fps, 1);
    const double at = static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
    next = std::max(next + frame, at);
    // The delay is cut to whole milliseconds, so the request itself does not overshoot the
    // schedule; less than one millisecond is not slept.
    if (next - at >= 0.001) SDL_Delay(static_cast<Uint32>((next - at) * 1000));
  }
  engine_.Quit();
  return 0;
}

}  // namespace bamboo
