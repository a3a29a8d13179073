#include "core/state/PodesiVelicinuTekstaCoins.h"

#include <string>

#include "core/state/CoinsKontroler.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PodesiVelicinuTekstaCoins);

float PodesiVelicinuTekstaCoins::VelicinaZa(int amount) {
  return 0.0525f - 0.0025f * float(std::to_string(amount).size());
}

void PodesiVelicinuTekstaCoins::OnEnable() {
  trenutnibrojCoina = KeyStore::GetInt("brojKoina", CoinsKontroler::kPocetniKoini);
  characterSize = VelicinaZa(trenutnibrojCoina);
}

void PodesiVelicinuTekstaCoins::Update() {
  if (Konstante::brojKoina == trenutnibrojCoina) return;
  trenutnibrojCoina = Konstante::brojKoina;
  characterSize = VelicinaZa(trenutnibrojCoina);
}

}  // namespace bamboo
