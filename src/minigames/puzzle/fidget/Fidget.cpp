/*
 * Turns presses, drags and releases into spinner motion. Update names the collider under a press
 * and from it starts either a hold, which turns the part directly, or a swipe on the base. Both
 * end in AutoMoveAndRotate::NoviSpin, which owns the speed, while this class writes only the angle
 * and keeps a short history of it.
 */
#include "minigames/puzzle/fidget/Fidget.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/input/Physics.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Math.h"
#include "engine/kernel/Time.h"
#include "engine/render/Camera.h"
#include "minigames/puzzle/fidget/AutoMoveAndRotate.h"
#include "minigames/puzzle/fidget/FidgetBrzina.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(Fidget);

namespace {

// The signed shortest turn from a to b, in -180 to 180 degrees.
float Razlika(float a, float b) {
  // The remainder lies between -360 and 360, so one correction is enough: from 350 to 10 it is
  // -340, which becomes 20.
  float d = std::fmod(b - a, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

}  // namespace

void Fidget::Bind(FieldBinder& b) {
  b("HudCamera", HudCamera)("centarFidget", centarFidget)("autoMove", autoMove)("rez2dKamera", rez2dKamera);
  b("vremePocetka", vremePocetka)("pocetniUgao", pocetniUgao)("pocetniQuaternion", pocetniQuaternion)("lokalniQuaternion", lokalniQuaternion);
  b("prethodniQuat", prethodniQuat)("praprethodniQuat", praprethodniQuat)("prapraprethodniQuat", prapraprethodniQuat);
  b("prstNaFidget", prstNaFidget)("poceoSwipe", poceoSwipe)("enableFingerSwipe", enableFingerSwipe);
}

Vec3 Fidget::TackaSveta() const {
  const Vec3 ekran = Input::Of(engine()).mousePosition();
  // Without any camera the raw screen position is returned, z included.
  Camera* k = HudCamera ? HudCamera : Camera::Main(engine());
  if (!k) return ekran;
  Vec3 t = k->ScreenToWorldPoint(ekran);
  t.z = 0;
  return t;
}

float Fidget::Ugao(Vec3 tacka) const {
  const Vec3 c = centarFidget ? centarFidget->transform().position() : Vec3{0, 0, 0};
  // 57.3 turns radians into degrees, so the result runs from about -180 to 180.
  return std::atan2(tacka.y - c.y, tacka.x - c.x) * 57.3f;
}

float Fidget::UgaoDela() const { return centarFidget ? centarFidget->transform().localEulerAngles().z : 0; }

void Fidget::PostaviUgao(float z) {
  if (!centarFidget) return;
  Vec3 r = centarFidget->transform().localEulerAngles();
  centarFidget->transform().setLocalEulerAngles({r.x, r.y, z});
}

void Fidget::Update() {
  Input& input = Input::Of(engine());
  const double sada = time().time();
  const float dt = static_cast<float>(time().deltaTime());
  if (input.GetMouseButtonDown(0)) {
    Camera* glavna = Camera::Main(engine());
    const Vec3 ekran = input.mousePosition();
    Collider2D* pogodak = nullptr;
    if (glavna) {
      const Vec3 t = glavna->ScreenToWorldPoint(ekran);
      // The hit test looks through the main camera, while the points used for angles and distances
      // come from TackaSveta, which prefers HudCamera.
      pogodak = Physics2D::OverlapPoint(engine(), {t.x, t.y});
    }
    rez2dKamera = pogodak ? pogodak->gameObject()->name() : "";
    mouseDownPos = mouseDownPos2 = TackaSveta();
    if (rez2dKamera == "fidget") {
      // The whole history starts at the current angle, so a quick release can't pick up angles
      // from an earlier hold.
      prethodniQuat = praprethodniQuat = prapraprethodniQuat = lokalniQuaternion = UgaoDela();
      // The old speed must go first, or the physics steps would keep turning the part under the
      // finger.
      if (autoMove) autoMove->Zaustavi();
      vremePocetka = sada;
      prstNaFidget = true;
      pocetniUgao = Ugao(mouseDownPos);
      pocetniQuaternion = pocetniUgao;
    } else if (rez2dKamera == "postoljeZaSpin") {
      vremePocetka = sada;
      poceoSwipe = true;
    }
  }
  if (input.GetMouseButton(0) && prstNaFidget) {
    mouseDownPos = TackaSveta();
    const float a = Ugao(mouseDownPos);
    // The part follows the change of the finger's angle, so it doesn't jump to the finger: held at
    // 30 with the finger at 100, it stands at 50 once the finger reaches 120.
    const float novi = lokalniQuaternion + (a - pocetniQuaternion);
    // Shifted from the oldest on, or one angle would fill all three places. The newest is read
    // before PostaviUgao, so it is the angle from before this frame's turn.
    prapraprethodniQuat = praprethodniQuat;
    praprethodniQuat = prethodniQuat;
    prethodniQuat = UgaoDela();
    PostaviUgao(novi);
    // A turn of 12 degrees across the history with a dt of 0.02 gives 600, and kFaktor makes that
    // a strength of 3.6.
    if (autoMove) autoMove->PodesiBrzinuDokDrzis(fidget::Jacina(std::fabs(Razlika(prapraprethodniQuat, novi)), dt) * kFaktor);
  }
  if (input.GetMouseButtonUp(0)) {
    if (prstNaFidget) {
      prstNaFidget = false;
      mouseUpPos = TackaSveta();
      // Measured from mouseDownPos2, which keeps the press point; mouseDownPos has followed the
      // finger during the hold.
      const Vec3 d{mouseUpPos.x - mouseDownPos2.x, mouseUpPos.y - mouseDownPos2.y, 0};
      if (std::sqrt(d.x * d.x + d.y * d.y) > kNajkraciPotez && enableFingerSwipe && autoMove)
        autoMove->NoviSpin(fidget::Jacina(Razlika(prapraprethodniQuat, UgaoDela()), dt) * kFaktor);
    } else if (poceoSwipe) {
      poceoSwipe = false;
      mouseUpPos = TackaSveta();
      // In a swipe the hold branch doesn't run, so mouseDownPos is still the press point.
      FidgetSpin(mouseDownPos, mouseUpPos, static_cast<float>(sada - vremePocetka));
    }
  }
}

void Fidget::FidgetSpin(Vec3 startPos, Vec3 stopPos, float t) {
  // From x 1 to x 3 in 0.5 s the strength is 4; a leftward swipe gives a negative one and flings
  // the other way.
  if (autoMove) autoMove->NoviSpin(fidget::Jacina(stopPos.x - startPos.x, t));
}

}  // namespace bamboo
