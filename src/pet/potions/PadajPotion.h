#pragma once
// A bought potion on its way from the drawer to the pet: a quadratic Bezier curve from where the
// bottle sat, over a control point thrown up and sideways, to the pet. It is added to the potion's
// clone at run time; when it lands it tells its drawer (PaoPotion with its object name), hides and
// is destroyed. A fall whose drawer's room is left before it lands is dropped without a landing,
// so nothing is paid for it.
//
// The curve runs in the clone's local coordinates, which are the drawer's interface pixels with the
// origin at the centre of the 540 x 960 screen (the drawer's fall frame): the end point
// (100, -4.2) sits on the pet.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"

namespace bamboo {

class PotionsDijalog;

class PadajPotion : public Component {
  BAMBOO_COMPONENT(PadajPotion)
 public:
  static constexpr float kBrzinaKrive = 1.3f;      // curve parameter per second
  static constexpr float kBlizinaKraja = 0.15f;    // lands within this of the end, in x and y
  static constexpr float kDonjaGranica = -2.5f;    // or once it is below this height
  static constexpr float kVisinaKontrole = 1.5f;   // the control point's height divisor

  PotionsDijalog* potions = nullptr;
  float StartX = 0, StartY = 0, ControllX = 0, ControllY = 0, EndX = 0, EndY = 0, CurveX = 0, CurveY = 0;
  float BezierTime = 0;
  float zPozicija = 0;
  Vec3 krajnja_pozicija{100, -4.2f, 0};
  bool skace = false;
  float brzina = 1;

  void Bind(FieldBinder& b) override;
  void Start() override;
  void Update() override;

  // The control point for a start S and end E, with q the sideways divisor (-1.7 to -1.3).
  static Vec2 KontrolnaTacka(Vec2 s, Vec2 e, float q);
  // The point of the curve S, C, E at parameter t.
  static Vec2 Tacka(Vec2 s, Vec2 c, Vec2 e, float t);
  // Whether a potion at p has landed on its way to e.
  static bool Pao(Vec2 p, Vec2 e);

 private:
  void Sleti();
};

}  // namespace bamboo
