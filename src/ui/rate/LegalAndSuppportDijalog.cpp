/*
 * Handles the taps of the legal and support dialog: close, go on to the about dialog, or send the
 * host a command looked up in kKomande. Showing and hiding the dialog also block and release the
 * name input field, and the two calls have to stay paired.
 */
#include "ui/rate/LegalAndSuppportDijalog.h"

#include <string_view>

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(LegalAndSuppportDijalog);

namespace {
struct Komanda {
  std::string_view dugme, komanda;
};
constexpr Komanda kKomande[] = {{"PrivacyDugme", "PrivacyPolicy"},
                                {"CreditsDugme", "Credits"},
                                {"FAQDugme", "CallFAQ"},
                                {"DisableAdsDugme", "OtvoriGoogleAdsSettings"}};
}  // namespace

// The base class binds its own fields first; this adds the three objects that Prikazan arranges.
void LegalAndSuppportDijalog::Bind(FieldBinder& b) {
  ModalniDijalog::Bind(b);
  b("naslov", naslov)("interestBasedButt", interestBasedButt)("faqButt", faqButt);
}

void LegalAndSuppportDijalog::Prikazan() {
  // Undone in Sakriven; without that the field would stay blocked after the dialog closes.
  if (kontrolaProtoka) kontrolaProtoka->ZabraniKlikNaInputField(true);
  if (naslov) naslov->transform().setLocalPosition({0, 0.37f, 0});
  if (interestBasedButt) interestBasedButt->SetActive(false);
  if (faqButt) faqButt->SetActive(false);
}

void LegalAndSuppportDijalog::Sakriven() {
  if (kontrolaProtoka) kontrolaProtoka->ZabraniKlikNaInputField(false);
}

void LegalAndSuppportDijalog::KlikNa2DObjekat(std::string imeObjekta) {
  if (imeObjekta == "xDugmeLegal") {
    Klik();
    ZatvoriSveBezAnimacije();
  } else if (imeObjekta == "AboutDeveloperDugme") {
    Klik();
    if (kontrolaProtoka) kontrolaProtoka->UpaliAboutDeveloperDijalog();
  } else {
    // The loop runs on after a match, but the table's names are distinct, so one tap sends at most
    // one command.
    for (const Komanda& k : kKomande)
      if (imeObjekta == k.dugme) {
        Klik();
        PorukaMostu("RazneFunkcije", std::string(k.komanda));
      }
  }
}

}  // namespace bamboo
