/*
 * Holds the spinner's arithmetic as functions without state: Jacina makes a strength, Baci applies
 * it through Dodatak, and Uspori wears the speed down.
 */
#include "minigames/puzzle/fidget/FidgetBrzina.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bamboo::fidget {

float Dodatak(float v, float s) {
  if (std::isnan(s)) return 0;
  // Strength 10 adds 250 at speed 1800, but 750 at -1800, since a fling against the turn gains.
  return s * 50 * (1 - v / kNajvecaBrzina);
}

float Baci(float v, float s) {
  if (std::isnan(s) || s == 0) return v;
  // Handled before Dodatak, where infinity times 0 at full speed would give NaN.
  if (std::isinf(s)) return s > 0 ? kNajvecaBrzina : -kNajvecaBrzina;
  const float nova = v + Dodatak(v, s);
  if (!std::isfinite(nova)) return nova > 0 ? kNajvecaBrzina : -kNajvecaBrzina;
  return std::clamp(nova, -kNajvecaBrzina, kNajvecaBrzina);
}

float Uspori(float v) {
  // kStaje is above kTrenje, so a step can't cross zero: 15 becomes 10, then 0.
  if (std::fabs(v) > kStaje) return v > 0 ? v - kTrenje : v + kTrenje;
  return 0;
}

std::string Tekst(float v) {
  const float m = std::isfinite(v) ? std::fabs(v) / 10 : 0;
  return std::to_string(static_cast<long>(std::nearbyint(m))) + "/min";
}

float Visina(float v) { return std::isfinite(v) ? std::fabs(v) / 1200 : 0; }

float Jacina(float kolicina, float vreme) {
  if (vreme > 0) return kolicina / vreme;
  if (kolicina == 0 || std::isnan(kolicina)) return 0;
  return kolicina > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
}

}  // namespace bamboo::fidget
