/*
 * Flies one star from where it was enabled to its target, then reports to the bar and removes
 * itself.
 */
#include "pet/levelup/ZvezdicaLevelEfekat.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Time.h"
#include "pet/level/ChargeControll.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(ZvezdicaLevelEfekat);

Vec3 ZvezdicaLevelEfekat::Bezier(Vec3 p0, Vec3 c, Vec3 p3, float t) {
  float u = 1 - t;
  // At t = 0.5 the weights are 0.125, 0.375, 0.375 and 0.125, so c alone counts for 0.75.
  return p0 * (u * u * u) + c * (3 * u * u * t) + c * (3 * u * t * t) + p3 * (t * t * t);
}

void ZvezdicaLevelEfekat::OnEnable() {
  startPosition = transform().position();
  targetTrans = engine().Find("zvezdaTarget");
  move = true;
}

void ZvezdicaLevelEfekat::Update() {
  if (!move) return;
  BezierTime += 2 * static_cast<float>(time().deltaTime());
  // Read anew each frame; without a target the curve ends where it began.
  Vec3 cilj = targetTrans ? targetTrans->transform().position() : startPosition;
  bool stigla = false;
  if (BezierTime < 1) {
    transform().setPosition(Bezier(startPosition, c1, cilj, BezierTime));
    Vec3 e = transform().localEulerAngles();
    transform().setLocalEulerAngles({e.x, e.y, e.z - 30});
    stigla = (transform().position() - cilj).Length() < 0.01f;
  }
  if (BezierTime >= 1 || stigla) {
    if (GameObject* p = gameObject()->parent())
      if (auto* bar = p->GetComponent<ChargeControll>()) bar->StigaoEfekat();
    // Cleared so that a further Update before the destruction cannot report the arrival twice.
    move = false;
    engine().Destroy(gameObject());
  }
}

}  // namespace bamboo
