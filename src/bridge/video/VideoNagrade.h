#pragma once
// What a rewarded video pays. A screen that offers a video asks the bridge for one with its
// placement name; the request raises the pending-reward flag of that placement, and when the host
// reports the video watched to the end, the dispatcher pays the first raised flag through its
// screen, by method name. A flag stays raised until its screen has taken the payout: a child who
// left the screen while the video played gets the reward the next time a video ends there.
// When no raised flag was paid, a finished video opens the wheel of fortune, and in a mini-game
// it pays that game's doubled coins through the game's own message.
#include <string>
#include <string_view>

namespace bamboo {

class Engine;
class GameObject;
class Komunikacija;

class VideoNagrade {
 public:
  // The pending-reward flag of Konstante a video placement raises; null for the placements whose
  // video pays what the scene pays by default (the wheel, a mini-game's doubled coins).
  static bool* ZastavicaZa(std::string_view placement);

  // The payout of a finished video, reported by the host with `arg` (only logged).
  static void Isplati(Engine& engine, Komunikacija& most, const std::string& arg);

  // True when the active object has a component that takes the message `metoda`.
  static bool ImaPrimaoca(const GameObject* o, std::string_view metoda);

  VideoNagrade() = delete;
};

}  // namespace bamboo
