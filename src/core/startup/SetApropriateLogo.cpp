/*
 * Places the logo and picks its variant anew each time the object is enabled, from the current
 * splash number and the stored language.
 */
#include "core/startup/SetApropriateLogo.h"

#include "core/state/KeyStore.h"
#include "core/flow/MedjuScenaLoader.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Log.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(SetApropriateLogo);

int SetApropriateLogo::VarijantaZaJezik(std::string_view jezik) {
  // The index in this table is the index of the child to show, so both orders must change
  // together: "Ruski" gives 8.
  static constexpr std::string_view kVarijante[] = {"",        "Arapski",     "Nemacki", "Spanski", "Francuski", "Indonezanski",
                                                    "Portugalski", "Rumunski", "Ruski",   "Turski",  "Kineski"};
  for (int i = 1; i < int(std::size(kVarijante)); ++i)
    if (jezik == kVarijante[i]) return i;
  return 0;
}

void SetApropriateLogo::OnEnable() {
  int splash = MedjuScenaLoader::numberForSplash;
  // Splash 1 to 3 maps to entries 0 to 2; another number leaves the position as it is.
  if (splash >= 1 && splash <= int(kPozicije.size())) transform().setLocalPosition(kPozicije[splash - 1]);

  // Read without a default: no stored language is the empty name, which takes the default logo.
  int varijanta = VarijantaZaJezik(KeyStore::GetString("jezik"));
  const auto& deca = gameObject()->children();
  // Hiding all children first keeps a variant from an earlier enable from staying visible.
  for (auto* dete : deca) dete->SetActive(false);
  if (varijanta < int(deca.size()))
    deca[varijanta]->SetActive(true);
  else
    Log::Warning(Log::Cat("logo: ", gameObject()->Path(), " has no variant ", varijanta));
}

}  // namespace bamboo
