/*
 * Moves a bag along a quadratic Bezier curve from where it stands to a random landing point, then
 * destroys it. Start fixes the end points, the control point and the speed and raises skace;
 * Update does nothing until that flag is up and lowers it on landing.
 */
#include "album/bags/PadajKesico.h"

#include <cmath>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Random.h"
#include "engine/kernel/Time.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PadajKesico);

void PadajKesico::Bind(FieldBinder& b) {
  b("BezierTime", BezierTime)("StartX", StartX)("StartY", StartY)("ControllX", ControllX)("ControllY", ControllY);
  b("EndX", EndX)("EndY", EndY)("CurveX", CurveX)("CurveY", CurveY)("zPozicija", zPozicija);
  b("normalizacioni_koeficijent_u_odnosu_na_policu_sa_koje_skace",
    normalizacioni_koeficijent_u_odnosu_na_policu_sa_koje_skace);
  b("skace", skace)("Pocetna", Pocetna)("krajnja_pozicija", krajnja_pozicija);
}

void PadajKesico::Start() {
  Random& r = GameRandom(engine());
  Pocetna = transform().position();
  krajnja_pozicija = {r.Range(1.0f, 3.0f), r.Range(0.06f, 0.15f) - 4, 0};
  EndX = krajnja_pozicija.x;
  EndY = krajnja_pozicija.y;
  StartX = Pocetna.x;
  StartY = Pocetna.y;
  BezierTime = 0;
  const float k = r.Range(-1.7f, -1.3f);
  // k is negative and larger than 1 in size, so the control point lies between start and end: from
  // 0 to 2 with k = -1.6 it is 1.25.
  ControllX = StartX + (StartX - EndX) / k;
  // For a start above the end the control point is higher still, so the bag hops up before it
  // falls: from 2 to -4 it is 6.
  ControllY = StartY + (StartY - EndY) / 1.5f;
  const std::string& ime = gameObject()->name();
  if (ime == "Kesica1(Clone)")
    normalizacioni_koeficijent_u_odnosu_na_policu_sa_koje_skace = 1.4f;
  else if (ime == "Kesica2(Clone)")
    normalizacioni_koeficijent_u_odnosu_na_policu_sa_koje_skace = 1.5f;
  else if (ime == "Kesica3(Clone)")
    normalizacioni_koeficijent_u_odnosu_na_policu_sa_koje_skace = 2;
  skace = true;
}

void PadajKesico::Update() {
  if (!skace) return;
  BezierTime += normalizacioni_koeficijent_u_odnosu_na_policu_sa_koje_skace * static_cast<float>(time().deltaTime());
  const float t = BezierTime, u = 1 - t;
  CurveX = u * u * StartX + 2 * t * u * ControllX + t * t * EndX;
  CurveY = u * u * StartY + 2 * t * u * ControllY + t * t * EndY;
  transform().setPosition({CurveX, CurveY, zPozicija});
  // A long frame can step over the 0.15 window, so falling below -4 or passing t = 2 ends the
  // flight too.
  if ((std::abs(CurveX - EndX) < 0.15f && std::abs(CurveY - EndY) < 0.15f) || CurveY < -4 || t > 2) {
    skace = false;
    transform().setPosition({EndX, EndY, 0});
    gameObject()->SetActive(false);
    engine().Destroy(gameObject());
  }
}

}  // namespace bamboo
