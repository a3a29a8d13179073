#pragma once
// A bought bag that flies from its pack in the shop down into the album along a curve, and then
// goes away.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"

namespace bamboo {

class PadajKesico : public Component {
  BAMBOO_COMPONENT(PadajKesico)
 public:
  float BezierTime = 0;
  float StartX = 0, StartY = 0, ControllX = 0, ControllY = 0, EndX = 0, EndY = 0, CurveX = 0, CurveY = 0;
  float zPozicija = 0;
  float normalizacioni_koeficijent_u_odnosu_na_policu_sa_koje_skace = 1;
  bool skace = false;
  Vec3 Pocetna, krajnja_pozicija;

  void Bind(FieldBinder& b) override;
  void Start() override;
  void Update() override;
};

}  // namespace bamboo
