/*
 * Moves the stock arrays between memory and the key store, and turns a category and slot into an
 * item name and back. Ucitaj pads short arrays, so code given its result can index any slot of a
 * category.
 */
#include "rooms/kitchen/ZalihaHrane.h"

#include <charconv>

#include "core/state/ArrayStore.h"
#include "core/state/KeyStore.h"

namespace bamboo {

ZalihaHrane::Nizovi ZalihaHrane::Ucitaj() {
  Nizovi n;
  for (int k = 0; k < kBrojKategorija; ++k) {
    n[k] = ArrayStore::ReadIntArray(kKategorije[k].kljuc, 0, kKategorije[k].duzina);
    if (int(n[k].size()) < kKategorije[k].duzina) n[k].resize(kKategorije[k].duzina, 0);
  }
  return n;
}

void ZalihaHrane::Sacuvaj(const Nizovi& nizovi) {
  for (int k = 0; k < kBrojKategorija; ++k) Sacuvaj(k, nizovi[k]);
}

void ZalihaHrane::Sacuvaj(int kategorija, const std::vector<int>& niz) {
  if (kategorija >= 0 && kategorija < kBrojKategorija) ArrayStore::WriteIntArray(kKategorije[kategorija].kljuc, niz);
}

bool ZalihaHrane::DodajPrviPut(Nizovi& nizovi) {
  if (KeyStore::HasKey(kPrviPut)) return false;
  KeyStore::SetString(kPrviPut, "aaaa");
  // Needs arrays that already have a slot 0, as Ucitaj returns them. The count is set to 1, not
  // raised by 1.
  for (int k : {0, 1, 2}) nizovi[k][0] = 1;
  // Stored with the flag: a run that ends before the kitchen is left must not lose the gift.
  Sacuvaj(nizovi);
  return true;
}

std::string ZalihaHrane::ImeStavke(int kategorija, int slot) {
  return kKategorije[kategorija].prefiks + std::to_string(slot);
}

std::optional<ZalihaHrane::Stavka> ZalihaHrane::Procitaj(std::string_view ime) {
  // The words in the order they are tried, with their categories.
  static constexpr std::pair<const char*, int> kReci[] = {
      {"Drinks", 0}, {"Fast", 1}, {"Meals", 3}, {"Fruits", 2}, {"Sweet", 4}, {"Veggies", 5}, {"Potions", 6}};
  for (const auto& [rec, k] : kReci) {
    if (ime.find(rec) == std::string_view::npos) continue;
    // The number is read from the prefix's length onward, wherever the word was found.
    // "HranaFruits3" has an 11-letter prefix, leaving "3".
    const size_t od = std::string_view(kKategorije[k].prefiks).size();
    int slot = -1;
    if (ime.size() <= od) return std::nullopt;
    auto [kraj, greska] = std::from_chars(ime.data() + od, ime.data() + ime.size(), slot);
    // The number must run to the end of the name, so "HranaFruits3x" is rejected.
    if (greska != std::errc() || kraj != ime.data() + ime.size()) return std::nullopt;
    if (slot < 0 || slot >= kKategorije[k].duzina) return std::nullopt;
    return Stavka{k, slot};
  }
  return std::nullopt;
}

}  // namespace bamboo
