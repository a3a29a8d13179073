/*
 * Runs the sliding settings drawer: it blocks clicks while the drawer moves, edits the avatar's
 * name and passes other taps to the settings controller on the same object. OnEnable starts the
 * opening delay and Update ends it. Exit stores the name and starts Zatvaranje, which plays the
 * closing animation and then switches the drawer off.
 */
#include "ui/settings/Drawer.h"

#include "core/flow/ZvukIEkrani.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/ui/InputField.h"
#include "ui/settings/SettingsScreenController.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(Drawer);

void Drawer::Bind(FieldBinder& b) {
  b("HUDCamera", HUDCamera)("OmogucenKlik", OmogucenKlik)("vreme", vreme)("trajanjeAnimacije", trajanjeAnimacije);
  b("canvasScroll", canvasScroll)("input", input);
}

void Drawer::Awake() {
  drawerInstance = this;
  settings_ = GetComponent<SettingsScreenController>();
}

InputField* Drawer::Polje() const { return input ? input->GetComponent<InputField>() : nullptr; }

void Drawer::OnEnable() {
  Konstante::drawerActive = true;
  drawerInstance = this;
  OmogucenKlik = false;
  // Clicks open when this time is reached: enabled at 10 s with a 0.5 s animation, that is 10.5 s.
  vreme = static_cast<float>(time().time()) + trajanjeAnimacije;
  rez2dKamera.clear();
  if (InputField* p = Polje()) p->SetText(KeyStore::GetString("imeAvatara", kPodrazumevanoIme));
}

void Drawer::OnDisable() {
  // The drawer may go off between press and release, so the pressed look is cleared here as well.
  TapPattern::SetPressedFlag(engine(), pom, false);
  Konstante::drawerActive = false;
}

void Drawer::Update() {
  const float sada = static_cast<float>(time().time());
  // While closing, OmogucenKlik is false and vreme may be long past; without the routine check the
  // next frame would allow clicks again.
  if (!OmogucenKlik && sada >= vreme && !IsRoutineRunning("Zatvaranje")) {
    OmogucenKlik = true;
    vreme = sada + trajanjeAnimacije;
    rez2dKamera.clear();
  }
  Input& in = Input::Of(engine());
  if (in.BackPressed()) {
    if (Konstante::Chartboost) {
      // Back belongs to Chartboost first, and the drawer stays open for that press.
      if (GameObject* k = engine().Find("Komunikacija")) k->SendMessage("SkloniChartboost");
    } else if (!Konstante::dialogActive && OmogucenKlik) {
      Exit();
    }
  }
  if (!HUDCamera || !isActiveAndEnabled()) return;
  if (in.GetMouseButtonDown(0)) {
    rez2dKamera = taps_.Press(*HUDCamera);
    // A press in the slide counts as none, so its release cannot tap either.
    if (!OmogucenKlik) rez2dKamera.clear();
    // Uses taps_.pressed() because rez2dKamera may have just been cleared and no longer names the
    // touched object.
    if (rez2dKamera.empty() || !OmogucenKlik) TapPattern::SetPressedFlag(engine(), taps_.pressed(), false);
    pom = rez2dKamera;
  }
  if (in.GetMouseButtonUp(0)) {
    if (!rez2dKamera.empty() && OmogucenKlik) {
      std::string ime;
      taps_.Release(*HUDCamera, ime);
      // Acts only when the release finds the same object as the press.
      if (ime == rez2dKamera) KlikNa2DObjekat(ime);
    }
    TapPattern::SetPressedFlag(engine(), pom, false);
  }
}

void Drawer::KlikNa2DObjekat(std::string imeObjekta) {
  if (imeObjekta == "IspredGlavneKamere" || imeObjekta == "xButton") {
    Exit();
  } else if (imeObjekta == "ChangeNameButton" || (input && imeObjekta == input->name())) {
    // The pencil and the field itself give the field the keyboard.
    if (InputField* p = Polje()) p->ActivateInputField();
  } else if (settings_) {
    // Names the drawer does not know go to the settings controller, if there is one.
    settings_->KlikNa2DObjekat(imeObjekta);
  }
}

void Drawer::Exit() {
  ekrani::Pozovi(engine().Find("AnimationKontroler"), "PustiIdle", std::string("fbClose"));
  if (InputField* p = Polje()) {
    p->DeactivateInputField();
    // An empty name is replaced in both the store and the field, so Exit never saves an empty one.
    if (p->text.empty()) {
      KeyStore::SetString("imeAvatara", kPodrazumevanoIme);
      p->SetText(kPodrazumevanoIme);
    } else {
      KeyStore::SetString("imeAvatara", p->text);
    }
  }
  // A second Exit restarts the closing wait instead of running two.
  StopRoutine("Zatvaranje");
  StartRoutine("Zatvaranje", Zatvaranje());
}

void Drawer::PostaviParam(int vrednost) {
  // The animator sits two levels above the drawer; a missing parent makes this do nothing.
  GameObject* nosac = gameObject()->parent() ? gameObject()->parent()->parent() : nullptr;
  if (Animator* a = nosac ? nosac->GetComponent<Animator>() : nullptr) a->SetInteger("param", vrednost);
}

Routine Drawer::Zatvaranje() {
  OmogucenKlik = false;
  PostaviParam(2);
  co_await Wait(trajanjeAnimacije);
  // Put back after the animation's time has passed, so the closing value 2 is not left set for the
  // next opening.
  PostaviParam(0);
  gameObject()->SetActive(false);
}

}  // namespace bamboo
