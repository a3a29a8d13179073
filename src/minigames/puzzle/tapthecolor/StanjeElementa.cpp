/*
 * Animates and colours one frog by its picture, the first child, whose own children are addressed
 * by fixed index. Update works out the scale anew each frame from two start times, one for
 * breathing and one for the tap, and the tap takes precedence. Colours are set by separate calls
 * and do not follow from PodesiStanje, so a caller has to change both.
 */
#include "minigames/puzzle/tapthecolor/StanjeElementa.h"

#include <cmath>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Random.h"
#include "engine/kernel/Time.h"
#include "engine/render/Renderer.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(StanjeElementa);

namespace {

GameObject* Slika(GameObject* zaba) {
  return zaba->children().empty() ? nullptr : zaba->children().front();
}

}  // namespace

void StanjeElementa::OnEnable() {
  aktivanElement = true;
  // Each frog starts breathing on its own beat.
  pocetakDisanja_ = time().time() + GameRandom(engine()).Range(0.1f, 0.4f);
  // A negative start means no tap is running; this drops a squash cut short when the frog was
  // hidden.
  pocetakKlika_ = -1;
}

void StanjeElementa::OnDisable() { aktivanElement = false; }

void StanjeElementa::Update() {
  GameObject* slika = Slika(gameObject());
  if (!slika) return;
  const double t = time().time();
  float sx = 1, sy = 1;
  if (pocetakKlika_ >= 0 && t - pocetakKlika_ < kTrajanjeKlika) {
    // Down and up again: wide and flat, then back.
    const float k = static_cast<float>(std::sin((t - pocetakKlika_) / kTrajanjeKlika * 3.14159265));
    sx = 1 + 0.14f * k;
    sy = 1 - 0.18f * k;
  } else if (pocetakDisanja_ >= 0 && t >= pocetakDisanja_) {
    // One breath takes about 2.4 s, and the height moves between 0.97 and 1.03.
    const float k = static_cast<float>(std::sin((t - pocetakDisanja_) * 2.6));
    sx = 1 + 0.02f * k;
    sy = 1 + 0.03f * k;
  }
  slika->transform().setLocalScale({sx, sy, 1});
}

void StanjeElementa::PodesiStanje(std::string arg) {
  plavoStanje = arg == "plavo";
  crvenoStanje = !plavoStanje;
}

// Colours children from od up to, but not including, doIskljucivo. The range is cut at the number
// of children, and a child without a SpriteRenderer is passed over.
void StanjeElementa::Oboji(int od, int doIskljucivo, Color boja) {
  GameObject* slika = Slika(gameObject());
  if (!slika) return;
  const auto& deca = slika->children();
  for (int i = od; i < doIskljucivo && i < static_cast<int>(deca.size()); ++i)
    if (auto* s = deca[i]->GetComponent<SpriteRenderer>()) s->color = boja;
}

// Children 0 to 6, body and spots in one colour and without the delay.
void StanjeElementa::PodesiBojuElemntaNaPocetku(Color boja) { Oboji(0, 7, boja); }

void StanjeElementa::PodesiBojuMasne(Color bojaMasne) { Oboji(11, 12, bojaMasne); }

void StanjeElementa::PodesiBojuElemnta(Color boja, Color bojaFleka) {
  Oboji(3, 7, bojaFleka);
  // Without the stop, a second change within 0.2 s would leave two routines waiting, each painting
  // the body in turn.
  StopRoutine("BojaTela");
  StartRoutine("BojaTela", BojaTela(boja));
}

Routine StanjeElementa::BojaTela(Color boja) {
  co_await Wait(kKasnjenjeTela);
  Oboji(0, 3, boja);
}

void StanjeElementa::Klik() { pocetakKlika_ = time().time(); }

// Ends the squash early. The breathing start is untouched, so the frog rejoins its breath where it
// would have been by now.
void StanjeElementa::Idle() { pocetakKlika_ = -1; }

}  // namespace bamboo
