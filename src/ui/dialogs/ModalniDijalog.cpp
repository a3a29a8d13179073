/*
 * Runs the shared life of a dialog: enabling resets the tap state and raises the flag, updates
 * turn input into calls of KlikNa2DObjekat or Nazad, and disabling undoes the pressed look and
 * works the flag out again. A press stores its name twice, in rez2dKamera for the comparison on
 * release and in pom for undoing the look. Subclasses fill in the hooks and close through the
 * helpers at the end, which do nothing without kontrolaProtoka.
 */
#include "ui/dialogs/ModalniDijalog.h"

#include "core/flow/KontrolaDijaloga.h"
#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/screen/ClickGate.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/Konstante.h"
#include "engine/input/Input.h"
#include "engine/kernel/Engine.h"

namespace bamboo {

void ModalniDijalog::Bind(FieldBinder& b) {
  b("HudCamera", HudCamera)("kontrolaProtoka", kontrolaProtoka)("kontrolaZvuka", kontrolaZvuka);
}

void ModalniDijalog::OnEnable() {
  upaljenFrame_ = time().frameCount();
  // A release whose press came before this showing is compared with "", so it matches only when it
  // hits nothing.
  rez2dKamera.clear();
  pom.clear();
  if (PostavljaZastavicu()) Konstante::dialogActive = true;
  Prikazan();
}

void ModalniDijalog::OnDisable() {
  // A press still held when the dialog goes must not leave its button pressed.
  TapPattern::SetPressedFlag(engine(), pom, false);
  // A dialog shown beside another leaves the flag up for the one still on screen.
  if (PostavljaZastavicu()) Konstante::dialogActive = JosJedanDijalog();
  Sakriven();
}

// Skips this dialog's own object, so the answer does not hang on whether it still counts as active
// during OnDisable. Without a flow controller or its list the answer is false and the flag drops.
bool ModalniDijalog::JosJedanDijalog() const {
  const KontrolaDijaloga* d = kontrolaProtoka ? kontrolaProtoka->dijalozi : nullptr;
  if (!d) return false;
  for (const GameObject* o : d->dijaloziSvi)
    if (o && o != gameObject() && o->activeInHierarchy()) return true;
  return false;
}

void ModalniDijalog::Update() {
  if (time().frameCount() == upaljenFrame_) return;
  Input& input = Input::Of(engine());
  if (input.BackPressed() && PrimaNazad()) {
    if (Konstante::Chartboost)
      PorukaMostu("SkloniChartboost");
    else
      Nazad();
  }
  // Back may have switched this dialog off just above, so its state is tested again before the
  // finger is read.
  if (!isActiveAndEnabled() || !HudCamera) return;
  const Vec2 tacka{input.mousePosition().x, input.mousePosition().y};
  if (input.GetMouseButtonDown(0)) {
    rez2dKamera = RaycastFunct2DCamera(tacka);
    AnimacijaDugmeta(rez2dKamera, 0);
  }
  if (input.GetMouseButtonUp(0)) {
    const std::string ime = RaycastFunct2DCamera(tacka);
    if (ime == rez2dKamera) KlikNa2DObjekat(ime);
    // Works on pom, not on the name just hit, so a finger that slid off still releases the button
    // it pressed.
    AnimacijaDugmeta(pom, 1);
  }
}

std::string ModalniDijalog::RaycastFunct2DCamera(Vec2 tach) const {
  return HudCamera ? ClickGate::ImeObjekta(*HudCamera, tach) : "";
}

void ModalniDijalog::AnimacijaDugmeta(const std::string& arg, int on) {
  if (on == 0) {
    pom = arg;
    TapPattern::SetPressedFlag(engine(), pom, true);
  } else {
    TapPattern::SetPressedFlag(engine(), pom, false);
  }
}

void ModalniDijalog::Klik() const { PustiZvuk(0); }

void ModalniDijalog::PustiZvuk(int n) const {
  if (KontrolaZvuka* z = kontrolaZvuka ? kontrolaZvuka : KontrolaZvuka::kontrolaZvuka) z->PustiZvuk(n);
}

void ModalniDijalog::ZatvoriSve() const {
  if (kontrolaProtoka) kontrolaProtoka->UgasiSveDijaloge();
}

void ModalniDijalog::ZatvoriSveBezAnimacije() const {
  if (kontrolaProtoka) kontrolaProtoka->UgasiSveDijalogeBezPustanjeAnimcije();
}

void ModalniDijalog::UgasiSebe() { gameObject()->SetActive(false); }

void ModalniDijalog::PorukaMostu(const char* metoda, MessageArg arg) const {
  if (GameObject* k = engine().Find("Komunikacija")) k->SendMessage(metoda, std::move(arg), SendMessageOptions::DontRequireReceiver);
}

}  // namespace bamboo
