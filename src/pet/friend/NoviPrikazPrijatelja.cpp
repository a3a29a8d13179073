/*
 * Puts a look on the pet model part by part, in the fixed order of the part numbers. Obuci asks
 * Deo for each part's element number, from saved choices or from the shared FacebookSve::delovi,
 * and PrimeniDeo turns it into a call on the DressCharacter. FacebookSve::delovi and
 * Konstante::idPrikazanogPrijatelja must therefore be filled before the object is enabled.
 */
#include "pet/friend/NoviPrikazPrijatelja.h"

#include <algorithm>

#include "bridge/friends/CeoBroj.h"
#include "bridge/friends/FacebookSve.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "customisation/dress/DressCharacter.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Log.h"
#include "pet/friend/IzgledLjubimca.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(NoviPrikazPrijatelja);

void NoviPrikazPrijatelja::OnEnable() { Obuci(); }

std::optional<int> NoviPrikazPrijatelja::Deo(int k, bool svoj) const {
  // A choice never saved reads as element 0, so the player's own look has no failing part.
  if (svoj) return KeyStore::GetInt("characterActive" + std::to_string(k), 0);
  const auto& delovi = FacebookSve::delovi;
  if (static_cast<size_t>(k) >= delovi.size()) {
    Log::Error("the friend's look has no part " + std::to_string(k) + ": the rest of the look stays as it is");
    return std::nullopt;
  }
  const std::string& t = delovi[static_cast<size_t>(k)];
  std::optional<int> n = CeoBroj::Procitaj(t);
  if (!n) {
    // The text comes from outside, so only its first 32 bytes go to the log.
    Log::Error("the friend's look part " + std::to_string(k) + " \"" + t.substr(0, 32) +
               "\" is not a whole number: the rest of the look stays as it is");
    return std::nullopt;
  }
  return n;
}

int NoviPrikazPrijatelja::Obuci() {
  const std::string& id = Konstante::idPrikazanogPrijatelja;
  Log::Info("Konstante.idPrikazanogPrijatelja: " + id);
  for (size_t k = 0; k < FacebookSve::delovi.size(); ++k)
    Log::Info("deo " + std::to_string(k) + ": " + FacebookSve::delovi[k].substr(0, 32));
  bool svoj = id == FacebookSve::mojFBuserID;
  for (int k = 0; k < kBrojDelova; ++k) {
    std::optional<int> n = Deo(k, svoj);
    // Parts 0 to k-1 are done by now, so k is also the count: a bad part 3 returns 3.
    if (!n) return k;
    PrimeniDeo(k, *n);
  }
  return kBrojDelova;
}

void NoviPrikazPrijatelja::PrimeniDeo(int deo, int n) {
  static const char* const kImena[kBrojDelova] = {"PodesiOci",    "PodesiKrzna",   "PodesiKostime", "PodesiOutFite",
                                                  "PodesiNaocare", "PodesiKose", "PodesiFacePaint"};
  // This check guards the name table below as well as the switch.
  if (deo < 0 || deo >= kBrojDelova) return;
  Log::Info(std::string(kImena[deo]) + ": " + std::to_string(n));
  DressCharacter* d = logicDressUp;
  if (!d) return;
  // The colours come from look tables: a number outside its table is drawn as element 0.
  auto uTabeli = [&](int broj, const std::string& putanja) {
    // An empty or missing table gives -1, and the callers then leave that part undressed.
    return IzgledLjubimca::UOpsegu(broj, IzgledLjubimca::Boje(engine(), putanja).size(), putanja);
  };
  switch (deo) {
    case 0:
      if (int i = uTabeli(n, d->pathToResourcesEyes); i >= 0) d->PodesiOci(i);
      break;
    case 1:
      if (int i = uTabeli(n, d->pathToResourcesFursTelo); i >= 0) d->PodesiKrzna(i);
      break;
    case 2:
      // Parts 2 to 5 have no colour table to check against here, so the number is passed on as it
      // is.
      d->PodesiKostime(n);
      break;
    case 3:
      d->PodesiOutFite(n);
      break;
    case 4:
      d->PodesiNaocare(n);
      break;
    case 5:
      d->PodesiKose(n);
      break;
    // Zero skips the table lookup. An empty table's -1 is raised to 0, so face paint is always
    // set, if only to "none".
    case 6:
      // Element 0 of the face paints is "none".
      d->PodesiFacePaint(n == 0 ? 0 : std::max(uTabeli(n, d->pathToResourcesFacePaint), 0));
      break;
  }
}

}  // namespace bamboo
