/*
 * Keeps prizes reported by the host in a map by code, and answers the dialog's lookups from it
 * after a delay. A report is checked in full before it is stored. A lookup runs as a routine that
 * finds the dialog only when the answer is due, then takes the prize out of the map as it pays.
 */
#include "economy/promo/PromoKodoviBaza.h"

#include <charconv>
#include <vector>

#include "economy/promo/vaucerDijalog.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Routine.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PromoKodoviBaza);

namespace {
constexpr int kNajveciDobitak = 1'000'000;

// Returns one part more than there are bars. "A||5" gives "A", "" and "5", and an empty text gives
// one empty part.
std::vector<std::string> Delovi(const std::string& s) {
  std::vector<std::string> out(1);
  for (char c : s) {
    if (c == '|')
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}
}  // namespace

bool PromoKodoviBaza::ProcitajDobitak(const std::string& izvestaj, std::string& kod, Dobitak& dobitak,
                                     std::string& razlog) {
  std::vector<std::string> d = Delovi(izvestaj);
  if (d.size() != 3) {
    razlog = "give CODE|koini|N or CODE|dijamanti|N";
    return false;
  }
  // The code must pass the dialog's own filter unchanged, or no lookup could match it: "AB 1"
  // would be sent as "AB1", so it is refused here.
  if (d[0].empty() || vaucerDijalog::KodZaSlanje(d[0]) != d[0]) {
    razlog = "a code is 1 to 32 characters of A-Z a-z 0-9 -";
    return false;
  }
  if (d[1] != "koini" && d[1] != "dijamanti") {
    razlog = "the prize is koini or dijamanti";
    return false;
  }
  int n = 0;
  auto [p, e] = std::from_chars(d[2].data(), d[2].data() + d[2].size(), n);
  // from_chars stops at the first character that is no digit, so "12x" leaves p short of the end.
  // A number too large for int sets e.
  if (e != std::errc() || p != d[2].data() + d[2].size() || n < 1 || n > kNajveciDobitak) {
    razlog = "the amount is a whole number from 1 to 1000000";
    return false;
  }
  kod = d[0];
  dobitak = {d[1] == "koini", n};
  return true;
}

void PromoKodoviBaza::Awake() { instanca = this; }

PromoKodoviBaza::~PromoKodoviBaza() {
  // Another instance may have taken the pointer since, and it must then stay.
  if (instanca == this) instanca = nullptr;
}

void PromoKodoviBaza::OnDestroy() {
  if (instanca == this) instanca = nullptr;
}

void PromoKodoviBaza::PromoKodDobitak(std::string izvestaj) {
  std::string kod, razlog;
  Dobitak d;
  if (!ProcitajDobitak(izvestaj, kod, d, razlog)) {
    Log::Warning("PromoKodDobitak refused (" + razlog + "): " + Log::Printable(izvestaj));
    return;
  }
  // A second report for the same code replaces the first; the amounts are not added.
  dobici_[kod] = d;
  Log::Info(Log::Cat("PromoKodDobitak: ", kod, d.koin ? " koini " : " dijamanti ", d.vrednost));
}

void PromoKodoviBaza::VratiSaFirebaseKodove(std::string kod) {
  Log::Info("VratiSaFirebaseKodove: " + Log::Printable(kod));
  StartRoutine("Odgovori", Odgovori(std::move(kod)));
}

Routine PromoKodoviBaza::Odgovori(std::string kod) {
  co_await WaitRealtime(kKasnjenjeOdgovora);
  GameObject* o = engine().Find("19.PromoCodesDijalog");
  vaucerDijalog* dijalog = o ? o->GetComponent<vaucerDijalog>() : nullptr;
  if (!dijalog) {
    Log::Info("VratiSaFirebaseKodove: the promo-code dialog is closed; the answer is dropped");
    co_return;
  }
  // The failure is answered before the code is looked up, so a stored prize survives it and pays
  // at the next try.
  if (sledecaGreska_) {
    sledecaGreska_ = false;
    dijalog->PodesiStanjeDijaloga("greska");
    co_return;
  }
  auto it = dobici_.find(kod);
  if (it == dobici_.end()) {
    dijalog->PodesiStanjeDijaloga("kodNijeUbazi");
    co_return;
  }
  // Copied first, because erase frees the entry that it points to.
  const Dobitak d = it->second;
  dobici_.erase(it);
  dijalog->PodesiDobitak(d.koin, d.vrednost);
}

}  // namespace bamboo
