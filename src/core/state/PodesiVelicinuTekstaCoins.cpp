/*
 * Sizes the coin text from the stored balance when the component is enabled, then follows
 * Konstante::brojKoina and resizes only when the amount differs from the last one applied.
 */
#include "core/state/PodesiVelicinuTekstaCoins.h"

#include <string>

#include "core/state/CoinsKontroler.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/render/Text.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PodesiVelicinuTekstaCoins);

// A minus sign counts as a character too. The longest int has 11 characters, which gives 0.025, so
// the size stays above zero.
float PodesiVelicinuTekstaCoins::VelicinaZa(int amount) {
  return 0.0525f - 0.0025f * float(std::to_string(amount).size());
}

void PodesiVelicinuTekstaCoins::Podesi(int amount) {
  trenutnibrojCoina = amount;
  if (TextMesh* text = GetComponent<TextMesh>()) text->characterSize = VelicinaZa(amount);
}

void PodesiVelicinuTekstaCoins::OnEnable() { Podesi(CoinsKontroler::StoredBalance(true)); }

void PodesiVelicinuTekstaCoins::Update() {
  if (Konstante::brojKoina != trenutnibrojCoina) Podesi(Konstante::brojKoina);
}

}  // namespace bamboo
