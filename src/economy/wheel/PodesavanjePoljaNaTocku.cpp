/*
 * Stores a field's prize kind and amount and switches its child looks and label to match.
 */
#include "economy/wheel/PodesavanjePoljaNaTocku.h"

#include <nlohmann/json.hpp>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/render/Text.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PodesavanjePoljaNaTocku);

void PodesavanjePoljaNaTocku::Bind(FieldBinder& b) {
  b("nagradeKoini", nagradeKoini)("nagradeDijamanti", nagradeDijamanti)("dobitak", dobitak);
}

void PodesavanjePoljaNaTocku::InspectExtra(nlohmann::json& entry) const {
  entry["trenutniTip"] = trenutniTip == Koini ? "Koini" : "Dijamanti";
}

// The prize is stored even when a child or label is missing. tocakSrece pays from these stored
// values, not from the label, so a prize must be changed through this method to keep the two
// equal.
void PodesavanjePoljaNaTocku::PodesiStanjePolja(TipPoljaNagrade tip, int kolicina) {
  trenutniTip = tip;
  dobitak = kolicina;
  const bool koini = tip == Koini;
  const auto& deca = gameObject()->children();
  if (deca.size() > 0) deca[0]->SetActive(koini);
  if (deca.size() > 1) deca[1]->SetActive(!koini);
  if (TextMesh* t = koini ? nagradeKoini : nagradeDijamanti) t->text = "+" + std::to_string(kolicina);
}

}  // namespace bamboo
