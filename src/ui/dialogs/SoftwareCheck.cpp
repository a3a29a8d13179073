/*
 * Slides the update card in and out through one animator bool. Leaving has two stages: Skloni
 * starts the slide, and the routine UgasiDijalog closes the dialogs once it has had its time.
 */
#include "ui/dialogs/SoftwareCheck.h"

#include "engine/anim/Animator.h"
#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(SoftwareCheck);

void SoftwareCheck::Bind(FieldBinder& b) {
  ModalniDijalog::Bind(b);
  b("dijalogSlideAnim", dijalogSlideAnim);
}

void SoftwareCheck::ImaUpdate() {
  if (dijalogSlideAnim) dijalogSlideAnim->SetBool("DijalogSpusten", true);
}

void SoftwareCheck::KlikNa2DObjekat(std::string imeObjekta) {
  if (imeObjekta == "DugmeUpdateGame") {
    PorukaMostu("RazneFunkcije", std::string("RateUS"));
    Skloni();
  } else if (imeObjekta == "xDugmeUpdate") {
    Skloni();
  }
}

void SoftwareCheck::Skloni() {
  if (dijalogSlideAnim) dijalogSlideAnim->SetBool("DijalogSpusten", false);
  // A second tap during the slide restarts the wait, so two closes are not pending at once.
  StopRoutine("UgasiDijalog");
  StartRoutine("UgasiDijalog", UgasiDijalog());
}

Routine SoftwareCheck::UgasiDijalog() {
  co_await Wait(kTrajanjeKlizanja);
  ZatvoriSveBezAnimacije();
}

}  // namespace bamboo
