/*
 * Moves a potion along a curve from where it stands to krajnja_pozicija and then destroys its
 * object. Start fixes the curve once, with a random bend; Update advances along it and ends either
 * through Sleti, which reports the landing to potions, or through the closed-room branch.
 */
#include "pet/potions/PadajPotion.h"

#include <cmath>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Random.h"
#include "engine/kernel/Time.h"
#include "pet/potions/PotionsDijalog.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PadajPotion);

void PadajPotion::Bind(FieldBinder& b) {
  b("potions", potions)("StartX", StartX)("StartY", StartY)("ControllX", ControllX)("ControllY", ControllY);
  b("EndX", EndX)("EndY", EndY)("CurveX", CurveX)("CurveY", CurveY)("BezierTime", BezierTime);
  b("zPozicija", zPozicija)("krajnja_pozicija", krajnja_pozicija)("skace", skace)("brzina", brzina);
}

Vec2 PadajPotion::KontrolnaTacka(Vec2 s, Vec2 e, float q) {
  // Start passes a negative q, so x moves toward the end: from 0 to 3 with q = -1.5 the control
  // point lies at 2.
  return {s.x + (s.x - e.x) / q, s.y + (s.y - e.y) / kVisinaKontrole};
}

Vec2 PadajPotion::Tacka(Vec2 s, Vec2 c, Vec2 e, float t) {
  float u = 1 - t;
  // A quadratic Bezier: t = 0 gives s, t = 1 gives e, and a larger t runs on past e.
  return s * (u * u) + c * (2 * t * u) + e * (t * t);
}

bool PadajPotion::Pao(Vec2 p, Vec2 e) {
  bool blizu = std::abs(p.x - e.x) < kBlizinaKraja && std::abs(p.y - e.y) < kBlizinaKraja;
  // The lower limit also ends a fall whose step jumps over the small area around the end.
  return blizu || p.y < kDonjaGranica;
}

void PadajPotion::Start() {
  Vec3 p = transform().localPosition();
  StartX = p.x;
  StartY = p.y;
  EndX = krajnja_pozicija.x;
  EndY = krajnja_pozicija.y;
  float q = GameRandom(engine()).Range(-1.7f, -1.3f);
  Vec2 c = KontrolnaTacka({StartX, StartY}, {EndX, EndY}, q);
  ControllX = c.x;
  ControllY = c.y;
  BezierTime = 0;
  skace = true;
}

void PadajPotion::Update() {
  if (!skace) return;
  if (potions && !potions->SobaOtvorena()) {
    // The child left the room before the potion arrived: it never lands and costs nothing.
    skace = false;
    potions->OdbacenPotion();
    gameObject()->SetActive(false);
    engine().Destroy(gameObject());
    return;
  }
  BezierTime += kBrzinaKrive * static_cast<float>(time().deltaTime()) * brzina;
  Vec2 p = Tacka({StartX, StartY}, {ControllX, ControllY}, {EndX, EndY}, BezierTime);
  CurveX = p.x;
  CurveY = p.y;
  transform().setLocalPosition({p.x, p.y, zPozicija});
  if (Pao(p, {EndX, EndY})) Sleti();
}

void PadajPotion::Sleti() {
  // Clearing skace keeps Update from landing the potion twice, should it run again before the
  // object is gone.
  skace = false;
  std::string ime = gameObject()->name();
  if (potions) potions->PaoPotion(ime);
  gameObject()->SetActive(false);
  engine().Destroy(gameObject());
}

}  // namespace bamboo
