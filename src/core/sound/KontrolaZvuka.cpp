#include "core/sound/KontrolaZvuka.h"

#include <cmath>
#include <exception>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Weak.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(KontrolaZvuka);

KontrolaZvuka* KontrolaZvuka::kontrolaZvuka = nullptr;

void KontrolaZvuka::Awake() {
  if (!preskociInicijalizaciju) kontrolaZvuka = this;
}

KontrolaZvuka::~KontrolaZvuka() {
  if (kontrolaZvuka == this) kontrolaZvuka = nullptr;
}

void KontrolaZvuka::OnDestroy() {
  // Callers reach the shared table between scenes too; they must find none rather than a dead one.
  if (kontrolaZvuka == this) kontrolaZvuka = nullptr;
}

KontrolaZvuka::Zvuci* KontrolaZvuka::Zapis(int n, const char* operation) {
  if (n >= 0 && static_cast<size_t>(n) < sviZvuci.size()) return &sviZvuci[n];
  Log::Warning(Log::Cat(operation, ": no sound ", n, " in the table of ", gameObject()->name(), " (", sviZvuci.size(),
                        " sounds)"));
  return nullptr;
}

void KontrolaZvuka::Pusti(AudioSource* source) {
  // A scene that closes takes the table's sources before what closes after them: a click asked for
  // then (a room's farewell as it is switched off) has nothing to sound on, and is no fault.
  if (source->destroyed() || (source->gameObject() && source->gameObject()->destroyed())) return;
  // A source that cannot play (switched off, or failing) must not end the caller's step.
  try {
    if (!source->isActiveAndEnabled()) throw std::runtime_error("the source is switched off");
    source->Play();
  } catch (const std::exception& e) {
    Log::Error(Log::Cat("bug sa pustanjem zvuka: ", e.what()));
  } catch (...) {
    Log::Error("bug sa pustanjem zvuka");
  }
}

void KontrolaZvuka::Sviraj(int n, const char* trace) {
  Log::Debug(Log::Cat(trace, n));
  Zvuci* z = Zapis(n, "PustiZvuk");
  if (!z) return;
  if (z->zaustaviOstaleZvuke)
    ZaustaviSveZvuke();
  else if (z->zaustaviJedanZvuk)
    ZaustaviJedanZvuk(z->kojiZvukZaustaviti);
  if (z->clip) Pusti(z->clip);
}

void KontrolaZvuka::PustiZvuk(int n) { Sviraj(n, "--------------------------PustiZvuk------------------------ "); }

void KontrolaZvuka::PustiZvukInterface(int n) {
  Sviraj(n, "--------------------------PustiZvukInterface------------------------ ");
}

void KontrolaZvuka::PustiLoop(int n) {
  Log::Debug(Log::Cat("-----------------------PustiLoop--------------------------- ", n));
  Zvuci* z = Zapis(n, "PustiLoop");
  if (!z) return;
  if (n == zadnjiZvukZaFadeOut) {
    if (!fade_.empty()) StopRoutine(fade_);
    if (z->clip) z->clip->setVolume(1);
  }
  if (z->clip && !z->clip->isPlaying()) Pusti(z->clip);
}

void KontrolaZvuka::ZaustaviJedanZvuk(int n) {
  Log::Debug("--------------------------ZaustaviJedanZvuk------------------------");
  Zvuci* z = Zapis(n, "ZaustaviJedanZvuk");
  if (!z) return;
  if (!z->clip) {
    Log::Debug(Log::Cat("!!!!!!!!!!!!! Nije dodat zvuk:  ", n));
    return;
  }
  try {
    z->clip->Stop();
  } catch (...) {
  }
}

void KontrolaZvuka::ZaustaviSveZvuke() {
  Log::Debug("------------------------Zaustavljam ZVUKE--------------------------");
  for (Zvuci& z : sviZvuci) {
    if (!z.clip) continue;
    try {
      z.clip->Stop();
    } catch (...) {
    }
  }
}

void KontrolaZvuka::PustiZvukSaKasnjenjemFunkcija(int n, float seconds) {
  // Each delayed play runs under a name of its own, so cancelling the latest leaves earlier ones.
  delayedPlay_ = Log::Cat("PustiZvukSaKasnjenjem#", ++started_);
  StartRoutine(delayedPlay_, PustiZvukSaKasnjenjem(n, seconds));
}

Routine KontrolaZvuka::PustiZvukSaKasnjenjem(int n, float seconds) {
  co_await Wait(seconds);
  PustiZvuk(n);
}

void KontrolaZvuka::StopirajKorutinu() {
  if (!delayedPlay_.empty()) StopRoutine(delayedPlay_);
}

void KontrolaZvuka::FadeOutZvuk(int n) {
  Zvuci* z = Zapis(n, "FadeOutZvuk");
  if (!z || !z->clip) return;
  zadnjiZvukZaFadeOut = n;
  fade_ = Log::Cat("FadeOut#", ++started_);
  StartRoutine(fade_, FadeOut(z->clip, z->clip->clipLength() / 3, false));
}

Routine KontrolaZvuka::FadeOut(AudioSource* target, float fadeTime, bool loop) {
  // The source may belong to an object that is destroyed while the fade runs.
  Weak<AudioSource> source(target);
  const float start = target->volume();
  while (source && source->volume() > 0) {
    float dt = static_cast<float>(source->time().deltaTime());
    source->setVolume(source->volume() - start * dt / fadeTime);
    co_await NextFrame();
  }
  if (!source) co_return;
  if (!loop) source->Stop();
  source->setVolume(start);
}

void KontrolaZvuka::PustiInterfaceZa(const Component& ko, int n) {
  if (kontrolaZvuka)
    kontrolaZvuka->PustiZvukInterface(n);
  else
    Log::Warning(Log::Cat(ko.TypeName(), " on ", ko.gameObject()->name(), ": there is no sound table"));
}

}  // namespace bamboo
