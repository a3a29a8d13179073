/*
 * Collects a written comment and passes it to FirebaseSve, treating an empty one as a cancel.
 * Prikazan resets the field and gives it the keyboard; sending and cancelling both log an event
 * and switch the dialog off.
 */
#include "ui/rate/Rate3Dijalog.h"

#include "bridge/friends/FirebaseSve.h"
#include "core/text/TekstoviFajla.h"
#include "core/sound/KontrolaZvuka.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/services/Host.h"
#include "engine/ui/InputField.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(Rate3Dijalog);

void Rate3Dijalog::Bind(FieldBinder& b) {
  ModalniDijalog::Bind(b);
  b("kojiZvuk", kontrolaZvuka)("inputField", inputField)("feedback", feedback);
}

void Rate3Dijalog::Prikazan() {
  // Replaces whatever was left from an earlier showing; typed text is not written back to
  // feedback.
  if (inputField) inputField->SetText(feedback);
  UpaliTastaturu();
}

void Rate3Dijalog::UpaliTastaturu() {
  if (inputField) inputField->ActivateInputField();
}

void Rate3Dijalog::Odustani() {
  Dogadjaj("Rate_feedback_canceled");
  UgasiSebe();
}

void Rate3Dijalog::KlikNa2DObjekat(std::string imeObjekta) {
  Klik();
  if (imeObjekta == "Send_button") {
    // A missing field reads as empty and so cancels too.
    const std::string tekst = inputField ? inputField->text : "";
    if (tekst.empty()) {
      Odustani();
      return;
    }
    Dogadjaj("Rate_feedback_sent");
    if (FirebaseSve* f = FirebaseSve::firebaseSve) {
      Host* host = engine().Service<Host>();
      // The device name is left empty when there is no host service.
      f->PosaljiFeedback(tekst, lokalizacija::TrenutniJezik(), host ? host->DeviceName() : "");
    }
    UgasiSebe();
  } else if (imeObjekta == "xDugme") {
    Odustani();
  }
}

}  // namespace bamboo
