/*
 * Asks for a star rating, logs the answer and branches to the host's rating page, the feedback
 * dialog or nothing further.
 */
#include "ui/rate/Rate2Dijalog.h"

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/sound/KontrolaZvuka.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/render/Text.h"
#include "ui/rate/RateTekst.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(Rate2Dijalog);

void Rate2Dijalog::Bind(FieldBinder& b) {
  ModalniDijalog::Bind(b);
  b("kojiZvuk", kontrolaZvuka)("textIgre", textIgre);
}

void Rate2Dijalog::Prikazan() {
  // Text 342 takes the placeholder's place in text 336.
  if (textIgre) textIgre->text = rate::Pitanje(engine(), 336, "[CHARACTER NAME]", 342);
}

void Rate2Dijalog::KlikNa2DObjekat(std::string imeObjekta) {
  Klik();
  if (imeObjekta == "5Stars_Button") {
    Dogadjaj("Rate_5_stars");
    PorukaMostu("RazneFunkcije", std::string("RateUS"));
    UgasiSebe();
  } else if (imeObjekta == "4OrLess_Button") {
    Dogadjaj("Rate_4_stars_or_less");
    // Switched off before the next dialog opens, as in Rate1Dijalog, so that lowering the dialog
    // flag does not undo the next one's raising it.
    UgasiSebe();
    if (kontrolaProtoka) kontrolaProtoka->UpaliTellUsWhyDijalog();
  } else if (imeObjekta == "iDontWantToSay_Button") {
    Dogadjaj("Rate_I_Dont_Want_To_Say");
    UgasiSebe();
  }
}

}  // namespace bamboo
