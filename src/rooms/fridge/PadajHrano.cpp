/*
 * Moves the copy made by InstancirajHranu along its curve. Start fixes the end and control points
 * from the copy's position and name, and Update advances BezierTime until the copy lands and
 * destroys itself.
 */
#include "rooms/fridge/PadajHrano.h"

#include <cmath>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Random.h"
#include "engine/kernel/Time.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PadajHrano);

float PadajHrano::Koeficijent(std::string_view ime) {
  struct Par {
    std::string_view ime;
    float k;
  };
  static constexpr Par kParovi[] = {
      {"Hrana0(Clone)", 1.5f}, {"Hrana1(Clone)", 1.5f}, {"Hrana2(Clone)", 1.6f}, {"Hrana3(Clone)", 1.6f},
      {"Hrana4(Clone)", 1.7f}, {"Hrana5(Clone)", 1.7f}, {"Hrana6(Clone)", 2.0f}, {"Hrana7(Clone)", 2.0f},
  };
  for (const Par& p : kParovi)
    if (p.ime == ime) return p.k;
  // Names outside the table, such as "Hrana8(Clone)", jump at the base speed.
  return 1;
}

Vec2 PadajHrano::Tacka(Vec2 s, Vec2 c, Vec2 e, float t) {
  float u = 1 - t;
  return {u * u * s.x + 2 * t * u * c.x + t * t * e.x, u * u * s.y + 2 * t * u * c.y + t * t * e.y};
}

void PadajHrano::Start() {
  Random& r = GameRandom(engine());
  Vec3 p = transform().localPosition();
  StartX = p.x;
  StartY = p.y;
  EndX = 100 + r.Range(-1.0f, 1.0f);
  EndY = r.Range(0.06f, 0.15f) - 6;
  krajnja_pozicija = {EndX, EndY, zPozicija};
  float r3 = r.Range(-1.7f, -1.3f);
  // r3 is negative, so the control point lies towards the end: from 97 to 100 with r3 = -1.5 it is
  // 99. Dividing by a positive 1.5 below puts it above the start, which makes the copy rise first.
  ControllX = StartX + (StartX - EndX) / r3;
  ControllY = StartY + (StartY - EndY) / 1.5f;
  normalizacioni_koeficijent_u_odnosu_na_policu_sa_koje_skace = Koeficijent(gameObject()->name());
  BezierTime = 0;
  skace = true;
}

void PadajHrano::Update() {
  if (!skace) return;
  // Factor 2 covers the curve in 1 / 1.6 = 0.625 s.
  BezierTime += normalizacioni_koeficijent_u_odnosu_na_policu_sa_koje_skace * static_cast<float>(time().deltaTime()) * 0.8f;
  Vec2 q = Tacka({StartX, StartY}, {ControllX, ControllY}, {EndX, EndY}, BezierTime);
  CurveX = q.x;
  CurveY = q.y;
  transform().setLocalPosition({CurveX, CurveY, zPozicija});
  // BezierTime is not clamped, so the height test also catches a long frame that steps past the
  // end.
  if ((std::abs(CurveX - EndX) < 0.15f && std::abs(CurveY - EndY) < 0.15f) || CurveY < -5.2f) {
    skace = false;
    transform().setLocalPosition(krajnja_pozicija);
    gameObject()->SetActive(false);
    engine().Destroy(gameObject());
  }
}

}  // namespace bamboo
