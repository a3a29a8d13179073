/*
 * Maps the names of tapped buttons to host commands or configured addresses through two constant
 * tables, and arranges the buttons each time the dialog is shown. KlikNa2DObjekat tries the close
 * button, then the commands, then the pages; a name found in none of them does nothing and makes
 * no sound.
 */
#include "ui/rate/AboutDeveloper.h"

#include <string_view>

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/state/KeyStore.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "ui/Linkovi.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(AboutDeveloper);

namespace {
// The buttons that send a command to the host, and the command.
struct Komanda {
  // Views onto string literals, which live as long as the program; a std::string is built only
  // when a command is sent.
  std::string_view dugme, komanda;
};
// Several buttons may share a command: "RateUsDugme" and "UpdateDugme" both send "RateUS".
constexpr Komanda kKomande[] = {
    {"PlayStoreDugme", "MoreGames"}, {"MoreGamesDugme", "MoreGames"}, {"MailDugme", "ContactUs"},
    {"RateUsDugme", "RateUS"},       {"UpdateDugme", "RateUS"},       {"ShareDugme", "DefaultShareSlikeIzSharePonude"},
};
// The buttons whose address is configured (the maker's site, stores and social pages).
constexpr std::string_view kStranice[] = {"WebDugme",      "AppStoreDugme", "WindowsStoreDugme", "AmazonDugme",
                                          "FacebookDugme", "TwitterDugme",  "LinkedInDugme",     "InstagramDugme",
                                          "YoutubeDugme",  "GooglePlusDugme", "BehanceDugme"};
}  // namespace

void AboutDeveloper::Bind(FieldBinder& b) {
  ModalniDijalog::Bind(b);
  b("MoreGamesDugme", MoreGamesDugme)("rateUsDugme", rateUsDugme);
  b("updateDugmeDostupno", updateDugmeDostupno)("updateDugmeNeDostupno", updateDugmeNeDostupno);
  b("adrese", adrese);
}

void AboutDeveloper::PodesiDugmice() {
  // Only the key's presence counts, not its value.
  const bool rejtovao = KeyStore::HasKey("Rejtovao");
  if (rateUsDugme) rateUsDugme->SetActive(!rejtovao);
  // Sits at x = 1.335 beside the rate button, or at 0 when that button is hidden.
  if (MoreGamesDugme) MoreGamesDugme->transform().setLocalPosition({rejtovao ? 0.0f : 1.335f, -0.026f, 0});
  if (updateDugmeDostupno) updateDugmeDostupno->SetActive(false);
  if (updateDugmeNeDostupno) updateDugmeNeDostupno->SetActive(true);
}

void AboutDeveloper::Nazad() {
  if (kontrolaProtoka) kontrolaProtoka->LegalSupportDijalog();
}

void AboutDeveloper::KlikNa2DObjekat(std::string imeObjekta) {
  // Names are compared exactly, so the doubled g has to match the object's name.
  if (imeObjekta == "CloseDuggme") {
    Klik();
    Nazad();
    return;
  }
  for (const Komanda& k : kKomande)
    if (imeObjekta == k.dugme) {
      Klik();
      PorukaMostu("RazneFunkcije", std::string(k.komanda));
      return;
    }
  for (std::string_view s : kStranice)
    if (imeObjekta == s) {
      Klik();
      // The click sounds even when no address is configured for the button; if several entries
      // carry its name, each one is opened.
      for (const Adresa& a : adrese)
        if (a.dugme == imeObjekta) linkovi::OtvoriAdresu(engine(), a.adresa);
      return;
    }
}

}  // namespace bamboo
