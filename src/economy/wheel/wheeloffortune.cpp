/*
 * Moves the wheel through one spin and turns button taps into actions. OnEnable resets the state
 * and, after a short delay, Start01 sets okreciTocak; from then on FixedUpdate changes the speed
 * through Korak while Update applies it to the angle. vrtiTocak chooses between speeding up and
 * braking, and Zakoci clears it. When the speed reaches zero, Stao freezes the wheel and tells the
 * screen, which pays the prize.
 */
#include "economy/wheel/wheeloffortune.h"

#include <cmath>

#include "core/flow/ZvukIEkrani.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/DeveloperKeys.h"
#include "core/state/Konstante.h"
#include "economy/wheel/LampiceTocka.h"
#include "economy/wheel/tocakSrece.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Random.h"
#include "engine/kernel/Routine.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(wheeloffortune);
BAMBOO_REGISTER_COMPONENT(wheeloffortunePosebanShop);

namespace {
constexpr const char* kOkrece = "LampiceTocakSeOkrece";
constexpr const char* kNeOkrece = "LampiceTocakSeNeOkrece";
constexpr const char* kKolektuje = "LampiceKadTrebaKolektuje";
constexpr const char* kKolektuje2 = "LampiceKadTrebaKolektuje2";

bool Sadrzi(const std::string& ime, const char* deo) { return ime.find(deo) != std::string::npos; }
}  // namespace

void wheeloffortune::Bind(FieldBinder& b) {
  b("HudCamera", HudCamera)("tocak", tocak)("okreciTocak", okreciTocak)("brzina", brzina)("ubrzanje", ubrzanje);
  b("strelica", strelica)("lampiceGore", lampiceGore)("lampiceDole", lampiceDole)("vrtiTocak", vrtiTocak);
  b("kliknuoStop", kliknuoStop)("animacijaUkljucena", animacijaUkljucena)("pokreniTocak", pokreniTocak);
  b("brzinaAnimacije", brzinaAnimacije)("stepeniPoSekundi", stepeniPoSekundi);
  if (posebanShop_) b("kontrolaZvuka", kontrolaZvuka);
}

KontrolaZvuka* wheeloffortune::Zvuci() const {
  return posebanShop_ && kontrolaZvuka ? kontrolaZvuka : KontrolaZvuka::kontrolaZvuka;
}

void wheeloffortune::OnEnable() {
  // A brake or delayed start left over from an earlier showing would otherwise act on the new
  // spin.
  CancelInvoke("AutomatskaKocnica");
  StopRoutine("Start01");
  okreciTocak = false;
  vrtiTocak = true;
  kliknuoStop = false;
  animacijaUkljucena = true;
  brzinaAnimacije = 1;
  pokreniTocak = false;
  LampiceAnimacija(1);
  // This call replaces the clips set by the one before, so the rows spin with kNeOkrece, the clip
  // whose speed Korak adjusts.
  LampiceAnimacija(2);
  StartRoutine("Start01", Start01());
  if (KontrolaZvuka* z = Zvuci()) z->PustiLoop(kZvukVrti);
  if (!posebanShop_) Invoke("AutomatskaKocnica", kAutoKocnica);
}

void wheeloffortune::OnDisable() {
  okreciTocak = false;
  // A wheel left before it braked takes its turning sound with it.
  if (KontrolaZvuka* z = Zvuci()) z->ZaustaviJedanZvuk(kZvukVrti);
}

Routine wheeloffortune::Start01() {
  co_await Wait(kKasnjenjeStarta);
  animacijaUkljucena = true;
  pokreniTocak = true;
  okreciTocak = true;
}

void wheeloffortune::OdgledaoJeVideo() {
  if (tocak) tocak->OdgledaoJeVideo();
}

void wheeloffortune::ProveriVideoReklame() {
  if (GameObject* most = engine().Find("Komunikacija"))
    most->SendMessage("ProveriVideoReklame", std::string("sss"), SendMessageOptions::DontRequireReceiver);
}

// Stops the clips of every state before choosing new ones, so a number other than 1, 2 or 3 leaves
// the rows with none of these clips playing.
void wheeloffortune::LampiceAnimacija(int stanje) {
  for (LampiceTocka* red : {lampiceGore, lampiceDole}) {
    if (!red) continue;
    red->Stop(kOkrece);
    red->Stop(kNeOkrece);
  }
  if (lampiceGore) lampiceGore->Stop(kKolektuje);
  if (lampiceDole) lampiceDole->Stop(kKolektuje2);
  const char* gore = nullptr;
  const char* dole = nullptr;
  switch (stanje) {
    case 1: gore = dole = kOkrece; break;
    case 2: gore = dole = kNeOkrece; break;
    case 3: gore = kKolektuje, dole = kKolektuje2; break;
    default: return;
  }
  if (lampiceGore) lampiceGore->Play(gore);
  if (lampiceDole) lampiceDole->Play(dole);
}

void wheeloffortune::AutomatskaKocnica() {
  if (kliknuoStop) return;
  ekrani::PustiZvukInterface(engine(), tocakSrece::kZvukDugme);
  if (okreciTocak && vrtiTocak) Zakoci();
}

void wheeloffortune::Zakoci() {
  // This only switches Korak to its braking branch; the wheel keeps turning until the speed runs
  // out. Callers first check that it is turning and not yet braking, so the brake sound plays once
  // a spin.
  vrtiTocak = false;
  if (tocak) tocak->PodesiDugmice(1);
  if (KontrolaZvuka* z = Zvuci()) {
    z->ZaustaviJedanZvuk(kZvukVrti);
    z->PustiZvuk(kZvukKoci);
  }
}

void wheeloffortune::Update() {
  // The Space key draws new fields without touching the wheel: a tool for whoever makes the game.
  Input& in = Input::Of(engine());
  if (DeveloperKeys::enabled && in.GetKeyDown("space") && tocak) tocak->PodesiPolja();
  if (HudCamera) taps_.Update(*HudCamera, [this](const std::string& n) { KlikNa2DObjekat(n); });
  // The wheel turns with the clip, frame by frame, at the speed the fixed steps set.
  if (animacijaUkljucena && pokreniTocak) {
    Vec3 e = transform().localEulerAngles();
    // Subtracting turns the wheel clockwise. At speed 10 and 72 degrees a second it covers 720
    // degrees, two full turns, each second.
    e.z = static_cast<float>(std::fmod(e.z - brzinaAnimacije * stepeniPoSekundi * time().deltaTime(), 360.0));
    transform().setLocalEulerAngles(e);
    // The pointer is kicked by every peg it passes (one at each field's edge and middle) and
    // falls back.
    const float korak = 22.5f;
    // With e.z at -30, deo is 7.5 / 22.5, a third, and the pointer stands at 12 of its 18 degrees.
    const float deo = std::fmod(-e.z, korak) / korak;  // 0 just after a peg
    if (strelica) strelica->transform().setLocalEulerAngles({0, 0, okreciTocak ? 18 * (1 - deo) : 0.f});
  }
}

void wheeloffortune::FixedUpdate() {
  if (okreciTocak) Korak(time().fixedDeltaTime());
}

void wheeloffortune::Korak(double dt) {
  const float s = brzinaAnimacije;
  if (vrtiTocak) {
    // The limit is tested before the step is added, so one step may end above kNajvecaBrzina; the
    // next one sets it to exactly that value.
    brzinaAnimacije = s < kNajvecaBrzina ? s + ubrzanje * static_cast<float>(dt) * brzina : kNajvecaBrzina;
    if (lampiceGore && lampiceGore->IsPlaying(kNeOkrece) && lampiceGore->Brzina(kNeOkrece) <= 2.4f)
      for (LampiceTocka* red : {lampiceGore, lampiceDole})
        if (red) red->PodesiBrzinu(kNeOkrece, red->Brzina(kNeOkrece) + brzinaAnimacije / 1000);
    return;
  }
  const float f = posebanShop_ ? GameRandom(engine()).Range(0.8f, 1.0f) : 1.f;
  // Braking is a fifth as strong as speeding up. With ubrzanje 200, brzina 10, a step of 0.02 s
  // and f at 1, each step takes off 8: the speed goes from 10 to 2, then to -6, which ends the
  // spin.
  brzinaAnimacije = s - ubrzanje * static_cast<float>(dt) * brzina * f / 5;
  // Read once before the loop, because the loop changes the upper row's speed and both rows must
  // take the same branch. Once that speed is no longer above 0, both go back to 1.
  const bool gasnu = lampiceGore && lampiceGore->Brzina(kNeOkrece) > 0;
  for (LampiceTocka* red : {lampiceGore, lampiceDole})
    if (red) red->PodesiBrzinu(kNeOkrece, gasnu ? red->Brzina(kNeOkrece) - brzinaAnimacije / 2500 : 1);
  if (brzinaAnimacije <= 0) Stao();
}

void wheeloffortune::Stao() {
  // Clearing okreciTocak keeps FixedUpdate from calling Korak again, so the prize is paid once.
  // Clearing animacijaUkljucena stops Update from turning the wheel away from the paid field.
  okreciTocak = false;
  brzinaAnimacije = 0;
  animacijaUkljucena = false;
  if (strelica) strelica->transform().setLocalEulerAngles({0, 0, 0});
  if (tocak) tocak->StaoJeTocak();
  LampiceAnimacija(3);
}

void wheeloffortune::KlikNa2DObjekat(std::string name) {
  if (name.empty()) return;
  // Names are matched by part, and the first match wins. A new round by video is refused while the
  // wheel turns or no video is ready; without the Komunikacija object the round starts at once.
  if (Sadrzi(name, "WatchDugme")) {
    if (okreciTocak || !Konstante::imaVideoReklame) return;
    if (GameObject* most = engine().Find("Komunikacija"))
      most->SendMessage("PustiVideoReklame", std::string("tocakSrece"), SendMessageOptions::DontRequireReceiver);
    else if (tocak)
      tocak->OdgledaoJeVideo();
  } else if (Sadrzi(name, "CloseDugme")) {
    // Close brakes a wheel at speed, does nothing while it is braking, and leaves the screen when
    // it is not turning.
    if (okreciTocak && vrtiTocak) {
      if (!posebanShop_) kliknuoStop = true;
      ekrani::PustiZvukInterface(engine(), tocakSrece::kZvukDugme);
      Zakoci();
    } else if (!okreciTocak && tocak) {
      ekrani::PustiZvukInterface(engine(), tocakSrece::kZvukDugme);
      // Collecting comes first because it sets mozeDaIzadje, without which IzadjiIzEkrana would do
      // nothing.
      tocak->SakupiNagradu();
      tocak->IzadjiIzEkrana();
    }
  } else if (Sadrzi(name, "StopDugme")) {
    if (!posebanShop_) kliknuoStop = true;
    if (KontrolaZvuka* z = Zvuci()) z->PustiZvukInterface(tocakSrece::kZvukDugme);
    if (okreciTocak && vrtiTocak) Zakoci();
  } else if (Sadrzi(name, "CollectDugme")) {
    if (!okreciTocak && tocak) tocak->SakupiNagradu();
  }
}

}  // namespace bamboo
