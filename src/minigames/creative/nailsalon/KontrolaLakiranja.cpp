#include "minigames/creative/nailsalon/KontrolaLakiranja.h"

#include <cmath>

namespace bamboo {

void KontrolaLakiranja::Upali(std::string_view bojaTekst, int indeksLaka) {
  if (auto b = MainMenuManikir::hexToColor(bojaTekst)) bojaDecal = *b;
  glitterUkljucen = MainMenuManikir::JeSjajniLak(indeksLaka);
}

void KontrolaLakiranja::PodesiCetkicu() {
  switch (tipCetkice) {
    case 0: scaleDecal = 1.0f; threshold = 0.001f; break;
    case 1: scaleDecal = 0.5f; threshold = 0.001f; break;
    case 2: scaleDecal = 0.25f; threshold = 0.00001f; break;
    case 3: scaleDecal = 0.5f; threshold = 1.0f; break;
    default: break;
  }
}

void KontrolaLakiranja::Pritisak(std::optional<Vec2> uv) {
  poceoLakiranje_ = true;
  crtaj_ = false;
  if (!uv) return;  // a stroke that began off the nails makes no stamps until the finger lifts
  lastPos_ = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  PodesiCetkicu();
  crtaj_ = true;
}

void KontrolaLakiranja::Pomeraj(std::optional<Vec2> uv, float vreme) {
  if (!poceoLakiranje_ || !crtaj_ || !uv) return;
  const Vec2 t = TackaPlatna(*uv);
  if (vreme <= vremeInstanciranja_ + kVremeIzmedju) return;
  // The last point starts at the largest float: the first stamp of a stroke always passes.
  const double dx = double(t.x) - lastPos_.x, dy = double(t.y) - lastPos_.y;
  if (std::sqrt(dx * dx + dy * dy) <= threshold) return;
  lastPos_ = t;
  vremeInstanciranja_ = vreme;
  pecati.push_back({t.x, t.y, scaleDecal, bojaDecal, !glitterUkljucen});
}

bool KontrolaLakiranja::Pustanje() {
  if (!poceoLakiranje_) return false;
  poceoLakiranje_ = false;
  crtaj_ = false;
  return true;
}

}  // namespace bamboo
