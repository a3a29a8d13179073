/*
 * Turns the spinner's part and slows it down, with the speed kept in the z of
 * rotateDegreesPerSecond.value. FixedUpdate and NoviSpin both write that value through the rules
 * in FidgetBrzina, and brzina() reads it back.
 */
#include "minigames/puzzle/fidget/AutoMoveAndRotate.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Time.h"
#include "engine/render/Text.h"
#include "minigames/puzzle/fidget/FidgetBrzina.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(AutoMoveAndRotate);

void AutoMoveAndRotate::Bind(FieldBinder& b) {
  b("rotateDegreesPerSecond", rotateDegreesPerSecond)("moveUnitsPerSecond", moveUnitsPerSecond);
  b("ignoreTimescale", ignoreTimescale)("m_LastRealTime", m_LastRealTime);
  b("textBrzina", textBrzina)("zvukFidget", zvukFidget)("ruka", ruka)("brojSpinova", brojSpinova);
}

void AutoMoveAndRotate::Start() {
  // Taken here so that the first step that ignores the time scale measures from Start, not from a
  // stale mark.
  m_LastRealTime = time().realtimeSinceStartup();
  Prikazi(brzina());
}

void AutoMoveAndRotate::FixedUpdate() {
  double dt = time().fixedDeltaTime();
  if (ignoreTimescale) {
    const double sada = time().realtimeSinceStartup();
    dt = sada - m_LastRealTime;
    m_LastRealTime = sada;
  }
  float v = brzina();
  // Without a child nothing turns, yet friction, text and pitch below still run.
  if (!gameObject()->children().empty()) {
    Transform& deo = gameObject()->children().front()->transform();
    Vec3 r = deo.localEulerAngles();
    deo.setLocalEulerAngles({r.x, r.y, r.z + v * static_cast<float>(dt)});
  }
  // Friction comes after the turn, so this step still moved at the old speed: at 100 and a step of
  // 0.02 s the part turns 2 degrees, then the speed becomes 95.
  v = fidget::Uspori(v);
  rotateDegreesPerSecond.value = {0, 0, v};
  if (v == 0 && ruka && !ruka->activeSelf()) ruka->SetActive(true);
  Prikazi(v);
}

void AutoMoveAndRotate::Prikazi(float v) {
  if (textBrzina) textBrzina->text = fidget::Tekst(v);
  if (zvukFidget) zvukFidget->setPitch(fidget::Visina(v));
}

void AutoMoveAndRotate::NoviSpin(float speed) {
  if (ruka) ruka->SetActive(false);
  rotateDegreesPerSecond.value = {0, 0, fidget::Baci(brzina(), speed)};
  ++brojSpinova;
  // The count is raised first, so the message goes out at flings 10, 20, 30 and so on.
  if (brojSpinova % 10 == 0)
    if (GameObject* s = engine().Find("SkriptaFidgetScena")) s->SendMessage("PovecajCoine", {}, SendMessageOptions::DontRequireReceiver);
}

void AutoMoveAndRotate::PodesiBrzinuDokDrzis(float b) {
  // This is a preview only: the stored speed is untouched. An infinite strength, which Jacina
  // gives for a time of 0, previews as 0.
  const float w = std::isfinite(b) ? fidget::Dodatak(brzina(), b) : 0;
  if (textBrzina) textBrzina->text = fidget::Tekst(w);
  if (zvukFidget) zvukFidget->setPitch(fidget::Visina(w));
}

}  // namespace bamboo
