#pragma once
// The mini-games menu (full-screen screen 4), as far as the rest of the game needs it until its own
// chapter is built: a tile per game. A tile of a game inside this app starts that game's scene,
// remembering when and that a mini-game was played, so the next house entry reopens this menu and
// credits the time; while the pet is too tired it opens the too-tired dialog instead. A tile of a
// game of the maker's other apps carries a download badge, which the host's answer of installed
// apps (ProverioDonwload) shows or hides. The X and the Back key close it (PrivremeniEkran beside it).
#include <string>
#include <vector>

#include "core/flow/TapPattern.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Camera.h"

namespace bamboo {

class KontrolaProtokaKrozEkrane;

class MiniGamesScreenController : public Component {
  BAMBOO_COMPONENT(MiniGamesScreenController)
 public:
  static constexpr const char* kObjectName = "4MiniGamesScreenController";

  struct Igrica {
    std::string ime;               // the tile's object name
    int scena = -1;                // build index of a game inside the app; -1: an external game
    GameObject* bedz = nullptr;    // external games: the download badge
    void Bind(FieldBinder& b) { b("ime", ime)("scena", scena)("bedz", bedz); }
  };

  Camera* kamera = nullptr;
  KontrolaProtokaKrozEkrane* kontrolaProtoka = nullptr;
  std::vector<Igrica> igrice;  // in menu order

  void Bind(FieldBinder& b) override { b("kamera", kamera)("kontrolaProtoka", kontrolaProtoka)("igrice", igrice); }
  static void RegisterMethods(auto& t) {
    t.Add("KlikNa2DObjekat", &MiniGamesScreenController::KlikNa2DObjekat);
    t.Add("ProverioDonwload", &MiniGamesScreenController::ProverioDonwload);
  }

  void Update() override;
  void KlikNa2DObjekat(std::string name);
  // One letter per external game, in menu order: "i" (installed) hides its badge, any other letter
  // (or none, for a short answer) shows it.
  void ProverioDonwload(std::string result);

 private:
  void PokreniIgricu(const Igrica& igrica);
  TapPattern taps_;
};

}  // namespace bamboo
