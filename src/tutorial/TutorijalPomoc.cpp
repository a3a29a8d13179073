/*
 * Free functions with no state of their own. A null camera, sound table, flow or object is let
 * through quietly, so the rooms can pass their scene references on without checking them. The
 * bridge is looked up by name on each use and messaged without requiring a receiver.
 */
#include "tutorial/TutorijalPomoc.h"

#include "core/screen/ClickGate.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/Konstante.h"
#include "engine/input/Input.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Log.h"
#include "engine/render/Camera.h"
#include "tutorial/KontrolaProtokaKrozEkraneTut.h"

namespace bamboo::tutorijal {

std::string ImeIspod(const Camera* kamera, Vec2 ekran) {
  return kamera ? ClickGate::ImeObjektaKamere(*kamera, ekran) : "";
}

Vec2 Prst(Engine& engine) {
  Vec3 p = Input::Of(engine).mousePosition();
  return {p.x, p.y};
}

void Dogadjaj(Engine& engine, std::string_view ime) {
  if (GameObject* most = engine.Find("Komunikacija"))
    most->SendMessage("LogujFlurryDogadjaj", std::string(ime), SendMessageOptions::DontRequireReceiver);
}

void ZvukInterfejs(KontrolaZvuka* zvuk, int n) {
  if (zvuk)
    zvuk->PustiZvukInterface(n);
  else
    Log::Info(Log::Cat("tutorial: no sound table for sound ", n));
}

void NazadPreskace(Engine& engine, KontrolaProtokaKrozEkraneTut* flow) {
  if (!Input::Of(engine).BackPressed()) return;
  // The advert is tested first so that one Back press only asks for its removal: the return holds
  // even without a bridge object, and neither the dialog test nor the skip is reached.
  if (Konstante::Chartboost) {
    if (GameObject* most = engine.Find("Komunikacija"))
      most->SendMessage("SkloniChartboost", {}, SendMessageOptions::DontRequireReceiver);
    return;
  }
  if (Konstante::dialogActive) return;
  if (flow) flow->PreskociTutorijal();
}

void Prikazi(GameObject* o, bool da) {
  if (o) o->SetActive(da);
}

}  // namespace bamboo::tutorijal
