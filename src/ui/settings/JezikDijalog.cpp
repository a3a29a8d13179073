/*
 * Turns a tap on a flag into a stored language. The number parsed from the button's name indexes
 * the language table and the flag pictures alike, so both keep one order. Each showing first marks
 * the current language; a tap on another flag then moves the mark, stores the key and only after
 * that has the settings and the potions drawer refresh.
 */
#include "ui/settings/JezikDijalog.h"

#include <charconv>

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/state/KeyStore.h"
#include "core/text/Jezici.h"
#include "core/text/TekstoviFajla.h"
#include "core/text/xmlParser.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/render/Renderer.h"
#include "ui/settings/SettingsScreenController.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(JezikDijalog);

const std::array<std::string_view, 26> JezikDijalog::ImenaLok = kJezici;

void JezikDijalog::Bind(FieldBinder& b) {
  ModalniDijalog::Bind(b);
  b("settingsScreenController", settingsScreenController)("zastaveDrzava", zastaveDrzava)("Obelezivac", Obelezivac);
  b("Providna", Providna)("Neprovidna", Neprovidna)("prethodniJezik", prethodniJezik);
}

int JezikDijalog::BrojIzImena(std::string_view ime) {
  // The prefix is only skipped here, not compared, so the caller checks it first.
  if (ime.size() <= kPrefiks.size()) return -1;
  std::string_view broj = ime.substr(kPrefiks.size());
  int n = -1;
  auto [kraj, greska] = std::from_chars(broj.data(), broj.data() + broj.size(), n);
  // All of the rest must be the number: "JezikDugme7" gives 7, while "JezikDugme7a" stops before
  // the end, and "JezikDugme26" lies past the last index, 25; both give -1.
  if (greska != std::errc() || kraj != broj.data() + broj.size() || n < 0 || n >= static_cast<int>(ImenaLok.size()))
    return -1;
  return n;
}

void JezikDijalog::Prikazan() {
  if (kontrolaProtoka) kontrolaProtoka->ZabraniKlikNaInputField(true);
  ProveriJezik();
}

void JezikDijalog::Sakriven() {
  if (kontrolaProtoka) kontrolaProtoka->ZabraniKlikNaInputField(false);
}

void JezikDijalog::Oboji(int izabrana) {
  for (size_t i = 0; i < zastaveDrzava.size(); ++i) {
    GameObject* z = zastaveDrzava[i];
    if (!z) continue;
    if (auto* s = z->GetComponent<SpriteRenderer>()) s->color = static_cast<int>(i) == izabrana ? Neprovidna : Providna;
  }
}

void JezikDijalog::ProveriJezik() {
  const std::string jezik = lokalizacija::TrenutniJezik();
  int izabrana = -1;
  for (size_t i = 0; i < ImenaLok.size(); ++i)
    if (ImenaLok[i] == jezik) izabrana = static_cast<int>(i);
  Oboji(izabrana);
  if (izabrana >= 0 && static_cast<size_t>(izabrana) < zastaveDrzava.size() && zastaveDrzava[izabrana] && Obelezivac) {
    // Reparenting comes before the placing, so the world position set next holds whatever the new
    // parent's own transform is.
    Obelezivac->SetParent(zastaveDrzava[izabrana]);
    Obelezivac->transform().setPosition(zastaveDrzava[izabrana]->transform().position());
  }
  // A language outside the table leaves this empty, so a tap on any flag then counts as a change.
  prethodniJezik = izabrana >= 0 ? jezik : "";
}

void JezikDijalog::PromeniJezik(int jezikBroj) {
  if (jezikBroj < 0 || jezikBroj >= static_cast<int>(ImenaLok.size())) return;
  Oboji(jezikBroj);
  if (static_cast<size_t>(jezikBroj) < zastaveDrzava.size() && zastaveDrzava[jezikBroj] && Obelezivac)
    Obelezivac->transform().setPosition(zastaveDrzava[jezikBroj]->transform().position());
  KeyStore::SetString("jezik", std::string(ImenaLok[jezikBroj]));
  // The dialog's own title follows at once, as the settings under it do.
  if (auto* tekstovi = GetComponent<xmlParser>()) tekstovi->PromeniJezik();
  if (settingsScreenController) settingsScreenController->OsveziPosleLoad();
  // The potions drawer of the living room re-localises its texts.
  if (GameObject* potions = engine().Find("PotionsDijalog"))
    potions->SendMessage("PromeniJezik", {}, SendMessageOptions::DontRequireReceiver);
}

void JezikDijalog::KlikNa2DObjekat(std::string imeObjekta) {
  if (imeObjekta == "xDugme") {
    Klik();
    ZatvoriSveBezAnimacije();
    return;
  }
  // The prefix anywhere in the name is enough for the click sound; the number is read only when
  // the name starts with it.
  if (imeObjekta.find(kPrefiks) == std::string::npos) return;
  Klik();
  // Only the flags' own names carry a number; anything else is a scene slip.
  const int n = imeObjekta.rfind(kPrefiks, 0) == 0 ? BrojIzImena(imeObjekta) : -1;
  if (n < 0) {
    Log::Warning("JezikDijalog: no language for the button '" + imeObjekta + "'");
    return;
  }
  if (ImenaLok[n] == prethodniJezik) return;
  prethodniJezik = std::string(ImenaLok[n]);
  PromeniJezik(n);
}

}  // namespace bamboo
