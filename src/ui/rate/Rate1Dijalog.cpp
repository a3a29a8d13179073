/*
 * Asks whether the player likes the game and logs the answer, leading on to the second step only
 * after a yes. Each known button switches the dialog off.
 */
#include "ui/rate/Rate1Dijalog.h"

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/sound/KontrolaZvuka.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/render/Text.h"
#include "ui/rate/RateTekst.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(Rate1Dijalog);

void Rate1Dijalog::Bind(FieldBinder& b) {
  ModalniDijalog::Bind(b);
  b("kojiZvuk", kontrolaZvuka)("textIgre", textIgre);
}

void Rate1Dijalog::Prikazan() {
  Dogadjaj("Rate_Do_You_Like");
  // Built anew at each showing, so it follows the current language.
  if (textIgre) textIgre->text = rate::Pitanje(engine(), 335, "[GAME NAME]", 343);
}

void Rate1Dijalog::KlikNa2DObjekat(std::string imeObjekta) {
  Klik();
  if (imeObjekta == "YesDugme") {
    Dogadjaj("Rate_I_like");
    // Off first: switching off lowers the dialog flag, which the next step raises again.
    UgasiSebe();
    // Without a flow controller the dialog is already off and the funnel simply ends here.
    if (kontrolaProtoka) kontrolaProtoka->UpaliRate2Dijalog();
  } else if (imeObjekta == "NoDugme") {
    Dogadjaj("Rate_I_dont_like");
    UgasiSebe();
  } else if (imeObjekta == "xDugme") {
    UgasiSebe();
  }
}

}  // namespace bamboo
