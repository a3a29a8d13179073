/*
 * Plays the drop-down's clips and keeps its state in spusteneOptions. The flag flips when a clip
 * starts, not when it ends, so a tap during the slide already asks for the opposite direction.
 */
#include "ui/settings/OptionsButton.h"

#include "core/state/Konstante.h"
#include "engine/anim/Animation.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(OptionsButton);

void OptionsButton::PodesiDugmeSnimanje() {
  if (dugmeSnimanje) dugmeSnimanje->SetActive(Konstante::podrzanoSnimanje);
}

void OptionsButton::OnDisable() {
  // A shut drop-down needs no clip. For an open one the flag is cleared with the clip, so the next
  // tap opens it instead of playing the closing.
  if (!spusteneOptions) return;
  spusteneOptions = false;
  if (padajuci) padajuci->Play("optionsDugmeIdle");
}

void OptionsButton::OtvoriZatvoriOptionsDugme(bool arg) {
  (OptionsDugme ? OptionsDugme : gameObject())->SetActive(true);
  const char* klip = Konstante::podrzanoSnimanje ? "optionsDugme" : "optionsDugmeKrace";
  if (!arg) {
    spusteneOptions = false;
    if (padajuci) padajuci->Play("optionsDugmeIdle");
  } else if (spusteneOptions) {
    spusteneOptions = false;
    if (padajuci) padajuci->PlayBackwards(klip);
  } else {
    // The recording button follows the platform's answer, which may have come after the showing.
    PodesiDugmeSnimanje();
    spusteneOptions = true;
    if (padajuci) padajuci->Play(klip);
  }
}

}  // namespace bamboo
