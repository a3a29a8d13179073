/*
 * Passes sound requests to the shared KontrolaZvuka instance and text requests to the lokalizacija
 * functions, and calls methods by name on an object's components. Nothing is stored here. The
 * sound functions leave their Engine argument unused, since the table is reached through its
 * static pointer.
 */
#include "core/flow/ZvukIEkrani.h"

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/Konstante.h"
#include "core/text/TekstoviFajla.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"

namespace bamboo::ekrani {

// The scene's shared sound table; a scene without one stays silent.
void PustiZvukInterface(Engine&, int n) {
  if (KontrolaZvuka::kontrolaZvuka) KontrolaZvuka::kontrolaZvuka->PustiZvukInterface(n);
}
void PustiZvuk(Engine&, int n) {
  if (KontrolaZvuka::kontrolaZvuka) KontrolaZvuka::kontrolaZvuka->PustiZvuk(n);
}
void ZaustaviSveZvuke(Engine&) {
  if (KontrolaZvuka::kontrolaZvuka) KontrolaZvuka::kontrolaZvuka->ZaustaviSveZvuke();
}

void NazadNaDijalogu(Engine& engine, KontrolaProtokaKrozEkrane* kontrolaProtoka) {
  // The advert comes first: while its flag is up the dialogs stay open, so one Back press deals
  // with the advert or the dialogs, not both.
  if (Konstante::Chartboost) {
    if (GameObject* k = engine.Find("Komunikacija")) k->SendMessage("SkloniChartboost");
  } else if (kontrolaProtoka) {
    kontrolaProtoka->UgasiSveDijalogeBezPustanjeAnimcije();
  }
}

void Pozovi(GameObject* object, std::string_view metoda, const MessageArg& arg) {
  if (!object) return;
  // Components without a method table are passed over, and several components may answer the same
  // name. When none has the method, the call ends silently, so a misspelt name goes unnoticed.
  for (const auto& c : object->components())
    if (const MethodTableBase* t = c->Methods(); t && t->Has(metoda)) t->Call(c.get(), metoda, arg);
}

std::string TekstInterfejs(Engine& engine, int n) { return lokalizacija::Tekst(engine, lokalizacija::kInterfejs, n); }

std::string ZameniOznaku(std::string tekst, const std::string& oznaka, const std::string& vrednost,
                         const std::string& jezik) {
  return lokalizacija::ZameniOznaku(std::move(tekst), oznaka, vrednost, jezik);
}

}  // namespace bamboo::ekrani
