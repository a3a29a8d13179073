/*
 * Looks up a store product by its key and pays its amount in coins or diamonds. The product table
 * ties each key to a currency and an index into that currency's shop table. Payment goes through
 * the wallet component when the scene has one, otherwise directly into the stored balance.
 */
#include "bridge/store/InAppProizvodi.h"

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/state/CoinsKontroler.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "economy/dialogs/RewardDijalogController.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"

namespace bamboo {

namespace {

using V = InAppProizvodi::Valuta;
// Element 0 is the special offer and packs 1 to 5 use elements 2 to 6, so both shop tables need at
// least seven entries; no product pays element 1.
const InAppProizvodi::Proizvod kProizvodi[] = {
    {"SpecialOfferKoini", V::Koini, 0, &Konstante::cenaSpecialOfferC, nullptr},
    {"PaketKoini1", V::Koini, 2, &Konstante::paketC1, nullptr},
    {"PaketKoini2", V::Koini, 3, &Konstante::paketC2, nullptr},
    {"PaketKoini3", V::Koini, 4, &Konstante::paketC3, nullptr},
    {"PaketKoini4", V::Koini, 5, &Konstante::paketC4, nullptr},
    {"PaketKoini5", V::Koini, 6, &Konstante::paketC5, nullptr},
    {"SpecialOfferDijamanti", V::Dijamanti, 0, &Konstante::cenaSpecialOfferD, "Inapp_750_diamonds_sp_4_99_purchased"},
    {"PaketDijamanti1", V::Dijamanti, 2, &Konstante::paketD1, "Inapp_100_d_1_99_purchased"},
    {"PaketDijamanti2", V::Dijamanti, 3, &Konstante::paketD2, "Inapp_300_d_4_99_purchased"},
    {"PaketDijamanti3", V::Dijamanti, 4, &Konstante::paketD3, "Inapp_580_d_9_99_purchased"},
    {"PaketDijamanti4", V::Dijamanti, 5, &Konstante::paketD4, "Inapp_1500_d_19_99_purchased"},
    {"PaketDijamanti5", V::Dijamanti, 6, &Konstante::paketD5, "Inapp_5000_d_49_99_purchased"},
};

// The stored balance when no wallet is in the scene: the wallet's own reading of a missing key,
// the credit, the cap, and the mirror in the global state.
void KredituUSkladiste(V valuta, int iznos) {
  const bool koini = valuta == V::Koini;
  const char* kljuc = koini ? "brojKoina" : "brojDijamanata";
  // The new balance is computed once and goes to both the key store and the global state, so the
  // two agree.
  int staro = CoinsKontroler::StoredBalance(koini);
  int novo = CoinsKontroler::Credit(staro, iznos);
  KeyStore::SetInt(kljuc, novo);
  KeyStore::Save();
  (koini ? Konstante::brojKoina : Konstante::brojDijamanata) = novo;
  Log::Info(std::string("kupovina bez novcanika: ") + kljuc + " = " + std::to_string(novo));
}

}  // namespace

// The result points into the static table, so it stays valid and must not be freed; an unknown key
// gives null.
const InAppProizvodi::Proizvod* InAppProizvodi::Nadji(std::string_view kljuc) {
  for (const auto& p : kProizvodi)
    if (kljuc == p.kljuc) return &p;
  return nullptr;
}

int InAppProizvodi::Iznos(const Proizvod& p) {
  const auto& tabela = p.valuta == Valuta::Koini ? Konstante::dobitakCoinShop : Konstante::dobitakDiamondsShop;
  return tabela[p.element];
}

void InAppProizvodi::Kredituj(Engine& engine, const Proizvod& p) {
  // Read once, so the dialog and the balance get the same amount.
  const int iznos = Iznos(p);
  // The currency is set first because the dialog call below passes only the number.
  RewardDijalogController::IsplacenoU(p.valuta == Valuta::Koini ? RewardDijalogController::Valuta::Koini
                                                                 : RewardDijalogController::Valuta::Dijamanti);
  if (GameObject* o = engine.Find(KontrolaProtokaKrozEkrane::kObjectName))
    if (auto* hub = o->GetComponent<KontrolaProtokaKrozEkrane>()) hub->PodesiRewardDijalog(iznos);
  CoinsKontroler* wallet = nullptr;
  if (GameObject* o = engine.Find(CoinsKontroler::kObjectName)) wallet = o->GetComponent<CoinsKontroler>();
  // Null when either the wallet object or its component is absent; both cases take the stored
  // balance.
  if (!wallet) {
    KredituUSkladiste(p.valuta, iznos);
  } else if (p.valuta == Valuta::Koini) {
    wallet->PovecajBrojKoina(iznos);
  } else {
    wallet->PovecajBrojDijamanata(iznos);
  }
}

}  // namespace bamboo
