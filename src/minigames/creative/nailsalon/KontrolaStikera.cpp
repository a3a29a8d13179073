/*
 * Turns the release of a dragged sticker into a sound and, if a nail is near enough, the finger it
 * lands on.
 */
#include "minigames/creative/nailsalon/KontrolaStikera.h"

#include <cmath>

namespace bamboo {

KontrolaStikera::Spustanje KontrolaStikera::Spusti(Vec3 tacka, float visina, const std::array<Vec3, 4>& lokatori) {
  Spustanje s;
  if (!(visina > kNajnizaVisina)) return s;
  s.zvuk = true;
  int k = 0;
  float najbliza = INFINITY;
  for (int f = 0; f < 4; ++f) {
    const float dx = tacka.x - lokatori[f].x, dy = tacka.y - lokatori[f].y, dz = tacka.z - lokatori[f].z;
    const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (d < najbliza) {
      najbliza = d;
      k = f;
    }
  }
  // Too far from every nail, the drop keeps its sound but prst stays empty.
  if (najbliza < kNajvecaUdaljenost) s.prst = k;
  return s;
}

}  // namespace bamboo
