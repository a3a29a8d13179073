/*
 * Loads a slot in two steps. A tap stores the slot number in pommmm and opens the confirmation
 * dialog; the overload without an argument, registered by name as "UcitajProgress", later loads
 * that number.
 */
#include "core/save/LoadGameEkran.h"

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/state/SaveLoadControll.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(LoadGameEkran);

void LoadGameEkran::Rasporedi(int c) {
  // Row index 0 stands for slot 1: with c = 3, indices 0 to 2 are shown and the rest hidden.
  for (size_t a = 0; a < Slotovi.size(); ++a)
    if (Slotovi[a]) Slotovi[a]->SetActive(int(a) < c);
  PopuniRed(c);
}

void LoadGameEkran::KlikNa2DObjekat(std::string name) {
  Log::Info("KlikNa2DObjekat: " + name);
  pom = name;
  if (Zatvori(name)) return;
  // A result of 0 means the name is no slot button, and the tap is ignored.
  if (int n = BrojSlota(name, "Dugme", 1)) UcitajProgress(n);
}

void LoadGameEkran::UcitajProgress(int arg) {
  pommmm = arg;
  if (kontrolaProtoka) kontrolaProtoka->AreYouSureDijalog();
}

void LoadGameEkran::UcitajProgress() {
  if (SaveLoadControll::control) SaveLoadControll::control->LoadGame(pommmm);
}

}  // namespace bamboo
