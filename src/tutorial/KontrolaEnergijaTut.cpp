/*
 * Keeps four integer meters that timed routines raise, while Update separately eases the displayed
 * floats towards them and passes those to the room buttons. The petting and food routines end by
 * calling the flow object, which reveals the next room's button. The methods that change the sleep
 * meter also run a check that messages the bedroom object to wake the pet at 100.
 */
#include "tutorial/KontrolaEnergijaTut.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/state/DeveloperKeys.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/ui/Interface.h"
#include "pet/living/DugmeSoba.h"
#include "tutorial/KontrolaProtokaKrozEkraneTut.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(KontrolaEnergijaTut);

namespace {

constexpr int kPun = 100;
// Waits in seconds: the kKorak values lie between two steps of a refill, the kKraj values between
// a full meter and the call into the flow.
constexpr double kKorakMazenja = 0.5, kKrajMazenja = 1;
constexpr double kHranaPuni = 1.5, kHranaKraj = 1;
constexpr double kKorakWC = 1;
constexpr double kKorakSpavanja = 2.9;
constexpr int kTasterDodaje = 5;

// Caps the top only; the lowering methods keep their own floor at 0.
int Do100(int v) { return std::min(v, kPun); }

}  // namespace

void KontrolaEnergijaTut::Bind(FieldBinder& b) {
  b("otvoriSobu", otvoriSobu)("brzinaLerpa", brzinaLerpa)("dnevnaDugme", dnevnaDugme)("kuhinjaDugme", kuhinjaDugme)(
      "kupatiloDugme", kupatiloDugme)("spavacaDugme", spavacaDugme);
}

void KontrolaEnergijaTut::InspectExtra(nlohmann::json& e) const {
  e["energijaDnevnaSoba"] = energijaDnevnaSoba;
  e["energijaKuhinjaSoba"] = energijaKuhinjaSoba;
  e["energijaKupatiloSoba"] = energijaKupatiloSoba;
  e["energijaSpavacaSoba"] = energijaSpavacaSoba;
  e["trenutnaVrednostCistoceZuba"] = trenutnaVrednostCistoceZuba;
  e["poceoMazenje"] = poceoMazenje;
  e["prikazano"] = {trenutnaVrednostDnevna, trenutnaVrednostKuhinja, trenutnaVrednostKupatilo, trenutnaVrednostSpavaca};
}

void KontrolaEnergijaTut::Start() {
  energijaDnevnaSoba = energijaKuhinjaSoba = energijaKupatiloSoba = energijaSpavacaSoba = kPocetak;
  trenutnaVrednostCistoceZuba = 0;
  for (DugmeSoba* d : {dnevnaDugme, kuhinjaDugme, spavacaDugme})
    if (d) d->PodesiProgress(kPocetak);
  // The bathroom button shows a sum, so the tooth value has to be zeroed first for it to open at
  // 10 like the others. OpraniZubi later sets that part to 25.
  if (kupatiloDugme)
    kupatiloDugme->PodesiProgress(static_cast<float>(energijaKupatiloSoba + trenutnaVrednostCistoceZuba));
  palimIgru = false;
}

// With brzinaLerpa at 0.1, a shown 10 heading for 32 goes to 12.2 and then 14.18. Within 0.01 of
// the target it stops, and the button is no longer called.
void KontrolaEnergijaTut::Pokazi(DugmeSoba* dugme, float& prikazano, float cilj) {
  if (std::fabs(prikazano - cilj) <= 0.01f) return;
  prikazano += (cilj - prikazano) * brzinaLerpa;
  if (dugme) dugme->PodesiProgress(prikazano);
}

void KontrolaEnergijaTut::Update() {
  if (DeveloperKeys::enabled) {
    Input& in = Input::Of(engine());
    if (in.GetKeyDown("a")) DodajEnergijuDnevna(kTasterDodaje);
    if (in.GetKeyDown("s")) DodajEnergijuKuhinja(kTasterDodaje);
    if (in.GetKeyDown("f")) DodajEnergijuSpavanje(kTasterDodaje);
  }
  Pokazi(dnevnaDugme, trenutnaVrednostDnevna, static_cast<float>(energijaDnevnaSoba));
  Pokazi(kuhinjaDugme, trenutnaVrednostKuhinja, static_cast<float>(energijaKuhinjaSoba));
  Pokazi(kupatiloDugme, trenutnaVrednostKupatilo,
         static_cast<float>(energijaKupatiloSoba + trenutnaVrednostCistoceZuba));
  Pokazi(spavacaDugme, trenutnaVrednostSpavaca, static_cast<float>(energijaSpavacaSoba));
}

void KontrolaEnergijaTut::OnApplicationPause(bool paused) { Log::Info(paused ? "Ide na pauzu" : "Vraca se sa pauze"); }

// ---------------------------------------------------------------- the refills

void KontrolaEnergijaTut::Mazenje() {
  // No method here clears the flag, so further petting neither restarts the refill nor opens the
  // kitchen step twice.
  if (poceoMazenje) return;
  poceoMazenje = true;
  StartRoutine("PunjenjeMazenje", PunjenjeMazenje());
}

Routine KontrolaEnergijaTut::PunjenjeMazenje() {
  // The share is fixed once from the starting gap. From 10 it is 90 / 4 = 22, giving 32, 54, 76
  // and 98; the assignment after the loop supplies what integer division dropped.
  const int deo = (kPun - energijaDnevnaSoba) / 4;
  for (int i = 0; i < 4; ++i) {
    if (i > 0) co_await Wait(kKorakMazenja);
    energijaDnevnaSoba = Do100(energijaDnevnaSoba + deo);
  }
  co_await Wait(kKorakMazenja);
  energijaDnevnaSoba = kPun;
  co_await Wait(kKrajMazenja);
  if (otvoriSobu) otvoriSobu->UpaliDugmeKuhinja();
}

void KontrolaEnergijaTut::PojeoHranuTut() {
  // Every eaten item runs its own refill.
  StartRoutine(Log::Cat("PunjenjeHrana#", ++hranaBroj_), PunjenjeHrana());
}

Routine KontrolaEnergijaTut::PunjenjeHrana() {
  co_await Wait(kHranaPuni);
  energijaKuhinjaSoba = kPun;
  co_await Wait(kHranaKraj);
  if (otvoriSobu) otvoriSobu->UpaliDugmeKupatilo();
}

void KontrolaEnergijaTut::Pishkio() {
  // A repeated call drops the running refill and divides the gap that is left, instead of letting
  // two routines raise the same meter.
  StopRoutine("PunjenjeWC");
  StartRoutine("PunjenjeWC", PunjenjeWC());
}

Routine KontrolaEnergijaTut::PunjenjeWC() {
  // From 10 the share is 18, giving 28, 46, 64 and 82; the fifth part comes as the plain 100 after
  // the loop.
  const int deo = (kPun - energijaKupatiloSoba) / 5;
  for (int i = 0; i < 4; ++i) {
    if (i > 0) co_await Wait(kKorakWC);
    energijaKupatiloSoba = Do100(energijaKupatiloSoba + deo);
  }
  co_await Wait(kKorakWC);
  energijaKupatiloSoba = kPun;
}

void KontrolaEnergijaTut::PovecavajPostpeneoSpavanjeTUT() {
  StopRoutine("PunjenjeSpavanje");
  StartRoutine("PunjenjeSpavanje", PunjenjeSpavanje());
}

Routine KontrolaEnergijaTut::PunjenjeSpavanje() {
  // From 10 the share is 15, so the sixth step reaches exactly 100 after 17.4 s and its check
  // wakes the pet.
  const int deo = (kPun - energijaSpavacaSoba) / 6;
  for (int i = 0; i < 6; ++i) {
    co_await Wait(kKorakSpavanja);
    energijaSpavacaSoba = Do100(energijaSpavacaSoba + deo);
    ProveriEnergijuSpavanje();
  }
  energijaSpavacaSoba = kPun;
}

// ---------------------------------------------------------------- sleep

void KontrolaEnergijaTut::SpavaTut() {
  energijaSpavacaSoba = kPun;
  ProveriEnergijuSpavanje();
}

// Sends the message on each call while the meter is at 100, not just on reaching it. A missing
// bedroom object or receiver is passed over silently.
void KontrolaEnergijaTut::ProveriEnergijuSpavanje() {
  if (energijaSpavacaSoba < kPun) return;
  Log::Info("Probudi Pandu");
  if (GameObject* soba = engine().Find(kSpavacaSoba))
    soba->SendMessage("ProbudiAvataraKadaSeNaspava", {}, SendMessageOptions::DontRequireReceiver);
}

void KontrolaEnergijaTut::DodajEnergijuSpavanje(int en) {
  Log::Info(Log::Cat("dodaje ", en));
  energijaSpavacaSoba = Do100(energijaSpavacaSoba + en);
  ProveriEnergijuSpavanje();
}

void KontrolaEnergijaTut::SmanjiEnergijuSpavanje(int en) {
  energijaSpavacaSoba = std::max(0, energijaSpavacaSoba - en);
  ProveriEnergijuSpavanje();
}

void KontrolaEnergijaTut::DodajEnergijuDnevna(int en) { energijaDnevnaSoba = Do100(energijaDnevnaSoba + en); }
void KontrolaEnergijaTut::DodajEnergijuKuhinja(int en) { energijaKuhinjaSoba = Do100(energijaKuhinjaSoba + en); }
// Adds 3 a call, so 98 ends at 100.
void KontrolaEnergijaTut::PovecajDnevnuZa1() { energijaDnevnaSoba = Do100(energijaDnevnaSoba + 3); }

void KontrolaEnergijaTut::SmanjiDnevnuZa1() {
  if (energijaDnevnaSoba > 0) --energijaDnevnaSoba;
}

void KontrolaEnergijaTut::SmanjiKuhinjuZa1() {
  if (energijaKuhinjaSoba > 0) --energijaKuhinjaSoba;
}

void KontrolaEnergijaTut::SmanjiSpavacuZa1() {
  if (energijaSpavacaSoba > 0) --energijaSpavacaSoba;
  ProveriEnergijuSpavanje();
}

void KontrolaEnergijaTut::PovecajSpavacuZa1() {
  if (energijaSpavacaSoba < kPun) ++energijaSpavacaSoba;
  ProveriEnergijuSpavanje();
}

void KontrolaEnergijaTut::ProveriEnergijuCistoceZuba() {
  Log::Info(Log::Cat("Vrednost Cistoce Zuba ", trenutnaVrednostCistoceZuba));
}

}  // namespace bamboo
