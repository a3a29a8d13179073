/*
 * Runs the logo intro as two cooperating parts. Start launches the coroutine Animacija, which
 * keeps the time, fires the one-off events and advances the counter stanje from -1 up to 9. Update
 * reads that counter every frame and applies the continuous effect belonging to it, so moving an
 * increment in the coroutine also moves the animation. Scene objects left unset are skipped
 * without disturbing the timing.
 */
#include "core/startup/LogoVornhald.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/render/Presentation.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(LogoVornhald);

namespace {

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  Vec3 d = to - from;
  float len = d.Length();
  // Returning the target itself when the step would reach it prevents overshoot and keeps a zero
  // length out of the division below.
  if (len <= maxStep || len == 0) return to;
  return from + d * (maxStep / len);
}

Color Lerp(Color a, Color b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void LogoVornhald::Bind(FieldBinder& b) {
  b("Klip1", Klip1)("Klip2", Klip2)("Finalna", Finalna)("NarandzastaPoz", NarandzastaPoz);
  b("BelaPozadina", BelaPozadina)("Kockica", Kockica)("Prekriveno", Prekriveno);
  b("zvezdica1", zvezdica1)("zvezdica2", zvezdica2)("Linije", Linije);
  for (size_t i = 0; i < linije.size(); ++i) b("Linija" + std::to_string(i + 1), linije[i]);
  b("vornhaldAnimacijaGame", vornhaldAnimacijaGame)("godineIPolEkran", godineIPolEkran);
}

void LogoVornhald::Upali(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

void LogoVornhald::PustiKlip(GameObject* o, const char* clip) {
  if (!o) return;
  if (auto* a = o->GetComponent<Animation>()) a->Play(clip);
}

void LogoVornhald::Start() {
  Upali(vornhaldAnimacijaGame, true);
  Upali(godineIPolEkran, false);
  StartRoutine("Animacija", Animacija());
}

Routine LogoVornhald::Animacija() {
  co_await Wait(kCekanja[0]);
  ++stanje;
  Upali(Linije, true);
  Upali(Prekriveno, true);
  co_await Wait(kCekanja[1]);
  ++stanje;
  co_await Wait(kCekanja[2]);
  if (Klip1) Klip1->Play();
  co_await Wait(kCekanja[3]);
  Upali(BelaPozadina, true);
  Upali(Finalna, true);
  ++stanje;
  PustiKlip(Kockica, "Kockica");
  co_await Wait(kCekanja[4]);
  for (size_t i = 5; i <= 10; ++i) {
    ++stanje;
    co_await Wait(kCekanja[i]);
  }
  PustiKlip(NarandzastaPoz, "narHide");
  PustiKlip(Prekriveno, "sakrij");
  co_await Wait(kCekanja[11]);
  if (Klip2) Klip2->Play();
  co_await Wait(kCekanja[12]);
  ++stanje;
  co_await Wait(kCekanja[13]);
  Upali(vornhaldAnimacijaGame, false);
  Upali(godineIPolEkran, true);
}

void LogoVornhald::Update() {
  const float dt = static_cast<float>(time().deltaTime());
  if (stanje == 0) {
    Upali(zvezdica1, true);
  } else if (stanje == 1) {
    Upali(zvezdica2, true);
  } else if (stanje >= 2 && stanje <= 8) {
    // State 2 folds linije[0] and state 8 folds linije[6]; the range check above keeps the index
    // inside the seven entries.
    size_t i = static_cast<size_t>(stanje - 2);
    if (GameObject* l = linije[i]) {
      Transform& t = l->transform();
      t.setLocalScale(MoveTowards(t.localScale(), {1, 0, 1}, dt * kBrzineLinija[i]));
    }
  } else if (stanje == 9) {
    Presentation& p = Presentation::Of(engine());
    // Blending from the current light slows the fade as it nears black: at 60 frames per second
    // each frame removes about 1/15 of what is left.
    p.ambientLight = Lerp(p.ambientLight, {0, 0, 0, 1}, dt * kBrzinaMraka);
  }
}

void LogoVornhald::OnDestroy() { Presentation::Of(engine()).ambientLight = {1, 1, 1, 1}; }

}  // namespace bamboo
