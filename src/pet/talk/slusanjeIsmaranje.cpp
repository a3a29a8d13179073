/*
 * Runs the pet's half of a talk-back, from the game object being switched on until it is switched
 * off. Enabling starts the microphone check through MicControlC. ProverioSlushanje takes the
 * heard-or-not verdict, Pushtam starts the routine that spans the playback, and Update moves the
 * mouth while Prica is set. Endings go through deactivation, so OnDisable closes the mouth and
 * asks for idle unless idleVecPusten_ says that was already done.
 */
#include "pet/talk/slusanjeIsmaranje.h"

#include <algorithm>
#include <cmath>

#include "core/sound/KontrolaZvuka.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "pet/anim/KontrolaAnimacija.h"
#include "pet/talk/MicControlC.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(slusanjeIsmaranje);

void slusanjeIsmaranje::Bind(FieldBinder& b) {
  b("AvatarAnimator", AvatarAnimator)("KontrolaZvuka", zvuk)("KontrolaAnimacija", animacije);
  b("MikrofonSkripta", MikrofonSkripta)("Prica", Prica)("curValues", curValues)("OtvaranjeUsta", OtvaranjeUsta);
  b("drugipom", drugipom);
  // Update writes kBrojPojaseva floats through curValues.data(), so a scene that stored another
  // number of bands is brought back to 8 here; otherwise that write could run past the vector.
  if (b.reading() && curValues.size() != size_t(kBrojPojaseva)) curValues.resize(size_t(kBrojPojaseva));
}

void slusanjeIsmaranje::Awake() {
  if (!MikrofonSkripta) MikrofonSkripta = GetComponent<MicControlC>();
  drugipom = 0;
}

bool slusanjeIsmaranje::ImaMikrofon() const {
  std::vector<std::string> uredjaji = AudioSystem::Of(engine()).microphone().devices();
  return !uredjaji.empty() && !uredjaji.front().empty();
}

void slusanjeIsmaranje::OnEnable() {
  idleVecPusten_ = false;
  if (!ImaMikrofon() || !MikrofonSkripta) {
    Log::Info("slusanje: no microphone");
    Ugasi();
    return;
  }
  MikrofonSkripta->ProveriSlushanje();
}

void slusanjeIsmaranje::Start() {
  if (!ImaMikrofon()) Ugasi();
}

void slusanjeIsmaranje::OnDisable() {
  // Whatever ended the talk-back (a tap, a pause, its own end), the mouth closes with it.
  ZatvoriUsta();
  // Idle is asked for only if listening or talking was the last animation played; if something
  // else has taken over since, it is left to run.
  if (idleVecPusten_ || !animacije) return;
  int zadnja = animacije->ZadnjaPustenaAnimacija();
  if (zadnja == kAnimSlusanje || zadnja == kAnimPricanje) animacije->PustiIdle("izslushanje");
}

void slusanjeIsmaranje::OnApplicationPause(bool paused) {
  if (!paused || !isActiveAndEnabled()) return;
  if (animacije) {
    // Set before PustiIdle, because that call can switch this object off and run OnDisable before
    // it returns; with the mark still false, idle would be requested twice.
    idleVecPusten_ = true;
    animacije->PustiIdle("izslushanjeOnApplicationPause");
  }
  Ugasi();
}

void slusanjeIsmaranje::Ugasi() {
  if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

void slusanjeIsmaranje::PosaljiAnimaciji(const char* metoda) {
  // The records are played by the animation controller; a controller without them is logged.
  GameObject* o = animacije ? animacije->gameObject() : engine().Find(KontrolaAnimacija::kObjectName);
  if (o)
    o->SendMessage(metoda);
  else
    Log::Warning(Log::Cat("slusanje: no ", KontrolaAnimacija::kObjectName, " for ", metoda));
}

void slusanjeIsmaranje::ProverioSlushanje(bool cuo) {
  if (!cuo) {
    Ugasi();
    return;
  }
  if (MikrofonSkripta) MikrofonSkripta->Snimaj();
  PosaljiAnimaciji("PustiAnimSlusanje");
}

void slusanjeIsmaranje::Pushtam(float sekunde) { StartRoutine("CekajGovor", CekajGovor(sekunde)); }

void slusanjeIsmaranje::PrekiniSlushanje() { Ugasi(); }

Routine slusanjeIsmaranje::CekajGovor(float sekunde) {
  if (KontrolaZvuka* z = zvuk ? zvuk : KontrolaZvuka::kontrolaZvuka) z->ZaustaviSveZvuke();
  Prica = true;
  PosaljiAnimaciji("PustiAnimPricanje");
  co_await Wait(sekunde);
  Prica = false;
  ZatvoriUsta();
  Log::Info(Log::Cat("slusanje: talked for ", sekunde, " s"));
  // The idle machine switches this object off as its first step; that is the end of the
  // talk-back, and the idle machine must not be asked twice.
  idleVecPusten_ = true;
  if (animacije) animacije->PustiIdle("izslushanje");
  Ugasi();
}

void slusanjeIsmaranje::ZatvoriUsta() {
  Prica = false;
  drugipom = 0;
  if (AvatarAnimator && AvatarAnimator->HasParameter(kParametarUsta)) AvatarAnimator->SetFloat(kParametarUsta, 0);
}

// k runs on from band to band, so the bands cover indices 0-1, 2-5, 6-13 and so on; eight of them
// use 510 of the 1024 values. With spectrum[0] = 0.1 and spectrum[1] = 0.2 the first band is 10 x
// (0.1 x 1 + 0.2 x 2) / 2 = 2.5.
void slusanjeIsmaranje::Pojasevi(const float* spectrum, float* bands, int count) {
  int k = 0;
  for (int b = 0; b < count; ++b) {
    const int width = 2 << b, n = k + width;
    double sum = 0;
    for (; k < n; ++k) sum += double(spectrum[k]) * (k + 1);
    bands[b] = float(10.0 * sum / n);
  }
}

// Rising covers 79% of the gap in one call: p = 0, m = 1 gives x = 0.3 and y = 0.3 + 0.7 x 0.7 =
// 0.79. Falling leaves 9% of it: p = 1, m = 0 gives x = 0.3 and y = 0.09. The target may exceed 1,
// hence the clamp.
float slusanjeIsmaranje::PratiUsta(float p, float m) {
  float x = std::min(p, m) + 0.3f * std::fabs(m - p);
  float y = x + 0.7f * (m - x);
  return std::clamp(y, 0.0f, 1.0f);
}

void slusanjeIsmaranje::Update() {
  if (!Prica) return;
  AudioSystem::Of(engine()).GetSpectrumData(samples.data(), kBrojUzoraka, 0);
  Pojasevi(samples.data(), curValues.data(), kBrojPojaseva);
  drugipom = PratiUsta(drugipom, CiljUsta(curValues.data(), OtvaranjeUsta));
  if (!AvatarAnimator) return;
  if (AvatarAnimator->HasParameter(kParametarUsta)) {
    AvatarAnimator->SetFloat(kParametarUsta, drugipom);
  } else if (!rekaoZaUsta_) {
    rekaoZaUsta_ = true;
    Log::Warning(Log::Cat("slusanje: the pet's animator has no float '", kParametarUsta, "': the mouth stays as it is"));
  }
}

}  // namespace bamboo
