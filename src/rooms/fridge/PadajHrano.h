#pragma once
// The copy of a bought food that jumps off its shelf: it follows a quadratic curve from where the
// picture stood to a point near (100, -6) of its parent (the holder sits so that this is below the
// shelves), in the parent's space, faster from the lower shelves,
// and is destroyed when it arrives or falls below the screen.
#include <string_view>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"

namespace bamboo {

class PadajHrano : public Component {
  BAMBOO_COMPONENT(PadajHrano)
 public:
  float BezierTime = 0;
  float StartX = 0, StartY = 0, ControllX = 0, ControllY = 0, EndX = 0, EndY = 0, CurveX = 0, CurveY = 0;
  Vec3 krajnja_pozicija{};
  float zPozicija = 0;
  bool skace = false;
  float normalizacioni_koeficijent_u_odnosu_na_policu_sa_koje_skace = 1;

  void Bind(FieldBinder& b) override {
    b("BezierTime", BezierTime)("StartX", StartX)("StartY", StartY)("ControllX", ControllX)("ControllY", ControllY);
    b("EndX", EndX)("EndY", EndY)("CurveX", CurveX)("CurveY", CurveY)("krajnja_pozicija", krajnja_pozicija);
    b("zPozicija", zPozicija)("skace", skace);
    b("normalizacioni_koeficijent_u_odnosu_na_policu_sa_koje_skace", normalizacioni_koeficijent_u_odnosu_na_policu_sa_koje_skace);
  }
  void Start() override;
  void Update() override;

  // The speed factor of a copy by its name: the lower the shelf, the faster the jump.
  static float Koeficijent(std::string_view ime);
  // The point of the curve at t.
  static Vec2 Tacka(Vec2 s, Vec2 c, Vec2 e, float t);
};

}  // namespace bamboo
