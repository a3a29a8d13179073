#pragma once
// The store's products: consumable packs of coins and diamonds, each named by its product key.
// The host reports a completed purchase by key; the amount is read from the shop tables of the
// global state at that moment, so a scene that changes the tables changes what a pack pays.
#include <string>
#include <string_view>

namespace bamboo {

class Engine;

class InAppProizvodi {
 public:
  enum class Valuta { Koini, Dijamanti };

  struct Proizvod {
    const char* kljuc;
    Valuta valuta;
    int element;            // of Konstante::dobitakCoinShop or dobitakDiamondsShop
    std::string* cena;      // the price text the host reports
    const char* dogadjaj;   // analytics event of the purchase; null for coin packs
  };

  // Exact match only: "paketdijamanti3" is no product.
  static const Proizvod* Nadji(std::string_view kljuc);
  static int Iznos(const Proizvod& p);

  // Shows the amount in the reward dialog when the house's screen flow is there, and adds it to
  // the wallet. Where no wallet exists (the loader scene, a side scene) the amount goes straight
  // into the stored balance, with the wallet's cap, so a purchase is never lost.
  static void Kredituj(Engine& engine, const Proizvod& p);
};

}  // namespace bamboo
