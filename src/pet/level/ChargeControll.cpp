#include "pet/level/ChargeControll.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "pet/level/LevelKontroler.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(ChargeControll);

void ChargeControll::Bind(FieldBinder& b) {
  b("scaleObj", scaleObj)("movingObj", movingObj)("star", star)("rotateSpeed", rotateSpeed);
}

void ChargeControll::SetProgress(float p) {
  if (scaleObj) scaleObj->transform().setLocalScale({kDuzinaPuneTrake * p, 1, 1});
  if (movingObj) movingObj->transform().setLocalPosition({kPutMarkera * p, 0, 0});
}

void ChargeControll::OnEnable() {
  // The level is told of changes by message, which a hidden bar never gets: shown again, the bar
  // reads the fill the level last gave it.
  GameObject* o = engine().Find(LevelKontroler::kObjectName);
  auto* k = o ? o->GetComponent<LevelKontroler>() : nullptr;
  if (k && k->chargeFill == gameObject()) SetProgress(k->PrikazaniBar());
}

void ChargeControll::StigaoEfekat() {
  rotateStar = true;
  CancelInvoke("ZaustaviOkret");
  Invoke("ZaustaviOkret", kTrajanjeOkreta);
}

void ChargeControll::Update() {
  if (!rotateStar || !star) return;
  Vec3 e = star->transform().localEulerAngles();
  star->transform().setLocalEulerAngles({e.x, e.y, e.z + rotateSpeed});
}

void ChargeControll::OnDisable() { rotateStar = false; }

}  // namespace bamboo
