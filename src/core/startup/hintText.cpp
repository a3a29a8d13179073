/*
 * Picks a random text index each time the component is enabled, looks it up in the current
 * language and puts the matching font and text into the bound Text. Update runs the same path
 * again after a developer key has stored another language, so the stored language, not brojPom,
 * decides what is shown.
 */
#include "core/startup/hintText.h"

#include <utility>

#include "core/state/DeveloperKeys.h"
#include "core/state/KeyStore.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/input/Input.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Random.h"
#include "engine/render/Text.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(hintText);

void hintText::OnEnable() { PostaviHint(); }

const std::string& hintText::FontZaJezik(std::string_view jezik) const {
  switch (FontKlasaZaJezik(jezik)) {
    case FontKlasa::Tajlandski: return thaiFont;
    case FontKlasa::Standardni: return StandardFont;
    case FontKlasa::Specijalni: break;
  }
  return specijalniFont;
}

std::string hintText::TekstHinta(std::string_view jezik, int n) const {
  const TekstoviFajla* fajl = lokalizacija::Ucitaj(engine(), pathToLocalizationFile, jezik);
  return fajl ? fajl->Prikaz(fajl->Tekst(n)) : std::string();
}

void hintText::PostaviHint() {
  if (indeksi.empty()) return;
  int n = indeksi[size_t(GameRandom(engine()).Range(0, int(indeksi.size())))];
  std::string jezik = lokalizacija::TrenutniJezik();
  Log::Debug("Jezik je : " + jezik);
  // The hint sits on one line under the splash.
  std::string tekst = lokalizacija::BezEntera(TekstHinta(jezik, n));
  // Without a bound Text the hint is dropped here, after the lookup and the log line have already
  // run.
  if (!hintTXT) return;
  hintTXT->font = FontZaJezik(jezik);
  hintTXT->text = std::move(tekst);
}

void hintText::Update() {
  if (!DeveloperKeys::enabled) return;
  const Input& input = Input::Of(engine());
  const int n = int(ImenaLok.size());
  for (auto [taster, korak] : {std::pair{"z", 1}, std::pair{"x", -1}}) {
    if (!input.GetKeyUp(taster)) continue;
    // Adding n keeps the left side of % from going negative: from 0, "x" gives (0 - 1 + 26) % 26 =
    // 25, and "z" from 25 gives 52 % 26 = 0.
    brojPom = (brojPom + korak + n) % n;
    KeyStore::SetString(kKljucJezik, ImenaLok[size_t(brojPom)]);
    PostaviHint();
  }
}

}  // namespace bamboo
