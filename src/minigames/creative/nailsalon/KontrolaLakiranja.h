#pragma once
// Painting the nails with a finger: a stroke drops brush stamps at the nail-texture point under the
// finger, at most one every 0.05 s and only after the finger moved past the brush's smallest
// distance, one tinted with the polish and one on the sparkle mask. The stamps wait until the
// finger lifts; then they are baked into the two nail textures (BojenjeNoktijuSve).
#include <limits>
#include <optional>
#include <vector>

#include "engine/kernel/Math.h"
#include "minigames/creative/nailsalon/MainMenuManikir.h"

namespace bamboo {

// One brush dab on the painting canvas: its canvas point (the whole nail texture spans 10 units,
// from -h to 10 - h), its scale, the polish colour, and what the sparkle mask gets (white for a
// plain polish, nothing to say for a sparkling one: the brush's own colour).
struct PecatLaka {
  float x = 0, y = 0;
  float skala = 1;
  BojaManikir boja;
  bool maskaBela = false;
};

class KontrolaLakiranja {
 public:
  static constexpr float kVremeIzmedju = 0.05f;
  // The canvas camera's half-height: with 5 the canvas matches the texture.
  static constexpr float kPolaVisine = 5.0f;

  // The brush (0 to 3), set by the brush buttons; the last finger chosen for polish.
  static inline int tipCetkice = 0;
  static inline int kojiPrst = 1;

  BojaManikir bojaDecal{1, 0, 110 / 255.0f, 1};
  bool glitterUkljucen = true;
  float scaleDecal = 1;
  float threshold = 0.001f;

  // The switch-on: the polish's colour text (a bad one keeps the default) and its index.
  void Upali(std::string_view bojaTekst, int indeksLaka);
  // The brush's scale and smallest distance; an unknown type keeps the last ones.
  void PodesiCetkicu();

  // A press on the nails at texture point uv (nothing when the finger is not over a nail).
  void Pritisak(std::optional<Vec2> uv);
  // Every frame of a stroke, at game time `vreme`.
  void Pomeraj(std::optional<Vec2> uv, float vreme);
  // The finger lifts: true when a stroke ends (and the stamps are to be baked).
  bool Pustanje();

  bool PoceoLakiranje() const { return poceoLakiranje_; }
  // The stamps of the stroke so far; the bake takes them.
  std::vector<PecatLaka> pecati;

  static Vec2 TackaPlatna(Vec2 uv) { return {uv.x * 10 - kPolaVisine, uv.y * 10 - kPolaVisine}; }

 private:
  bool poceoLakiranje_ = false;
  bool crtaj_ = false;
  Vec2 lastPos_{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  float vremeInstanciranja_ = 0;
};

}  // namespace bamboo
