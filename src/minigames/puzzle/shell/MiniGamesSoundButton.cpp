/*
 * Flips one stored sound setting and redraws the switch from it. The look and the next press both
 * read the setting back from KeyStore, so the stored number decides, while the listener's volume
 * and Konstante::muzika are only set to match it. A pause screen's press goes through the object
 * registered in Start and ends in the same SoundButtonClicked.
 */
#include "minigames/puzzle/shell/MiniGamesSoundButton.h"

#include "bridge/HostSettings.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(MiniGamesSoundButton);

// The second argument is the value used when nothing is stored yet, so a new player starts with
// the sound on. A stored number other than 1 reads as off.
bool MiniGamesSoundButton::ZvukUkljucen() { return KeyStore::GetInt(kKljuc, kUkljucen) == kUkljucen; }

void MiniGamesSoundButton::Start() { instance_ = gameObject(); }

void MiniGamesSoundButton::OnEnable() { SetUpButtonLook(); }

void MiniGamesSoundButton::SoundButtonClicked() {
  const bool ukljuci = !ZvukUkljucen();
  // Must be stored before SetUpButtonLook, which reads the setting again. With 1 stored, a press
  // stores 2, sets the volume to 0 and muzika to false.
  KeyStore::SetInt(kKljuc, ukljuci ? kUkljucen : kIskljucen);
  PostaviJacinuSlusaoca(engine(), ukljuci ? 1.0f : 0.0f);
  Konstante::muzika = ukljuci;
  SetUpButtonLook();
}

void MiniGamesSoundButton::SetUpButtonLook() {
  const bool ukljucen = ZvukUkljucen();
  if (noviSoundOn) {
    if (musicOn) musicOn->SetActive(!ukljucen);
    if (musicOff) musicOff->SetActive(ukljucen);
    return;
  }
  if (SoundOFFLabel) SoundOFFLabel->SetActive(!ukljucen);
  GameObject* roditelj = gameObject()->parent();
  if (roditelj && !roditelj->children().empty()) roditelj->children().front()->SetActive(ukljucen);
}

bool MiniGamesSoundButton::PritisniRegistrovani() {
  GameObject* o = soundButtonInstance();
  if (!o) return false;
  auto* prekidac = o->GetComponent<MiniGamesSoundButton>();
  if (!prekidac) return false;
  prekidac->SoundButtonClicked();
  return true;
}

}  // namespace bamboo
