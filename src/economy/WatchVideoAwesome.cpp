/*
 * Confirms a rewarded video with the player before it is asked for. OnEnable chooses the text from
 * the static lokacijaVideo and raises the shared dialog flags; OnDisable lowers them again, so
 * they follow the object's active state however it gets hidden. Update hands taps to
 * KlikNa2DObjekat by object name, and a confirmed tap sends the placement to the bridge object
 * before the screen flow closes the dialog.
 */
#include "economy/WatchVideoAwesome.h"

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/flow/ZvukIEkrani.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(WatchVideoAwesome);

void WatchVideoAwesome::Bind(FieldBinder& b) {
  b("kontrolaProtoka", kontrolaProtoka)("kontrolaZvuka", kontrolaZvuka)("HudCamera", HudCamera);
  b("remindOn", remindOn)("remindObject", remindObject)("tekstovi", tekstovi);
}

void WatchVideoAwesome::OnEnable() {
  upaljenFrame_ = time().frameCount();
  remindOn = true;
  if (remindObject) remindObject->SetActive(true);
  Konstante::dialogActive = true;
  prikazanVideoAwesome = true;
  if (kontrolaProtoka) kontrolaProtoka->SkloniObeBubble();
  // For "dressup" TekstZa gives 2, so only tekstovi[2] is shown; an unlisted placement such as
  // "kutija" gives 0.
  const int prikazan = TekstZa(lokacijaVideo);
  for (int i = 0; i < static_cast<int>(tekstovi.size()); ++i)
    if (tekstovi[i]) tekstovi[i]->SetActive(i == prikazan);
}

void WatchVideoAwesome::OnDisable() {
  engine().time().setTimeScale(1);
  Konstante::dialogActive = false;
  prikazanVideoAwesome = false;
}

void WatchVideoAwesome::Update() {
  // Input from the frame that opened the dialog is skipped, so the opening tap cannot also press a
  // button here.
  if (time().frameCount() == upaljenFrame_) return;
  if (Input::Of(engine()).GetKeyDown(Input::kBackKey)) {
    ekrani::NazadNaDijalogu(engine(), kontrolaProtoka);
    return;
  }
  if (HudCamera) taps_.Update(*HudCamera, [this](const std::string& n) { KlikNa2DObjekat(n); });
}

void WatchVideoAwesome::ToggleRemind() {
  remindOn = !remindOn;
  if (remindObject) remindObject->SetActive(remindOn);
}

void WatchVideoAwesome::KlikNa2DObjekat(std::string name) {
  // Other names leave before the click sound, so a tap beside the buttons stays silent.
  if (name != "OKDugme" && name != "xDugmeWatchDijalog" && name != "ToggleRemind") return;
  if (kontrolaZvuka)
    kontrolaZvuka->PustiZvukInterface(0);
  else
    ekrani::PustiZvukInterface(engine(), 0);
  if (name == "ToggleRemind") {
    ToggleRemind();
    return;
  }
  if (name == "OKDugme") {
    const std::string placement = lokacijaVideo;
    if (remindOn) {
      // The key is separate for each placement: "food" is stored under "DontRemindVideofood".
      KeyStore::SetString(KljucNePodsecaj(placement), "aaaa");
      KeyStore::Save();
    }
    if (GameObject* most = engine().Find("Komunikacija"))
      most->SendMessage("PustiVideoReklame", placement, SendMessageOptions::DontRequireReceiver);
  }
  Zatvori();
}

void WatchVideoAwesome::Zatvori() {
  if (kontrolaProtoka) kontrolaProtoka->UgasiSveDijalogeBezPustanjeAnimcije();
}

}  // namespace bamboo
