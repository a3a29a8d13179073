/*
 * Lays out the used rows and the next free one, and writes the saves. A tap on a used row only
 * stores the slot in kojiSlot and opens the overwrite dialog, after which OverWrajtuj does the
 * saving; a tap on a free row saves at once through SnimiProgress.
 */
#include "core/save/SaveGameEkran.h"

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/state/KeyStore.h"
#include "core/state/SaveLoadControll.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(SaveGameEkran);

void SaveGameEkran::Bind(FieldBinder& b) {
  SlotoviEkran::Bind(b);
  b("SlotoviPrazni", SlotoviPrazni);
}

void SaveGameEkran::Rasporedi(int c) {
  Log::Info("Broj Slotova je " + std::to_string(c));
  for (size_t a = 0; a < Slotovi.size(); ++a) {
    GameObject* red = Slotovi[a];
    GameObject* prazan = a < SlotoviPrazni.size() ? SlotoviPrazni[a] : nullptr;
    GameObject* roditelj = red ? red->parent() : nullptr;
    // With c = 3, indices 0 to 2 show their used row, index 3 shows its free twin, and from index
    // 4 on the parent is off. When c equals the number of rows, no free row is left.
    if (roditelj) roditelj->SetActive(int(a) <= c);
    if (int(a) > c) continue;
    if (red) red->SetActive(int(a) < c);
    if (prazan) prazan->SetActive(int(a) == c);
  }
  PopuniRed(c);
}

void SaveGameEkran::OsveziEkran() {
  const int c = KeyStore::GetIntInRange("brojSacuvanihProgresa", 0, 0, SaveLoadControll::kBrojSlotova);
  // Rasporedi passes its count on to PopuniRed, so each number from 0 to c gets its call. The last
  // pass, with b equal to c, sets the visibility that remains.
  for (int b = 0; b <= c; ++b) Rasporedi(b);
}

void SaveGameEkran::KlikNa2DObjekat(std::string name) {
  Log::Info("KlikNa2DObjekat: " + name);
  pom = name;
  if (Zatvori(name)) return;
  // Zero means that the name did not match, so the free-row prefix is tried next.
  if (int n = BrojSlota(name, "Dugme", kPrviSlot)) {
    OverWriteProgress(n);
  } else if (int m = BrojSlota(name, "EmptyDugme", kPrviSlot)) {
    SnimiProgress(m);
  }
}

void SaveGameEkran::OverWriteProgress(int arg) {
  kojiSlot = arg;
  if (kontrolaProtoka) kontrolaProtoka->OverwriteDijalog();
}

void SaveGameEkran::SnimiProgress(int arg) {
  kojiSlot = arg;
  // The slot number can serve as the new count because the free row follows the last used one:
  // with 3 saves the free row is slot 4, and the count becomes 4. Overwriting leaves the count
  // alone.
  KeyStore::SetInt("brojSacuvanihProgresa", arg);
  if (SaveLoadControll::control) SaveLoadControll::control->SaveGame(arg);
}

void SaveGameEkran::OverWrajtuj() {
  if (SaveLoadControll::control) SaveLoadControll::control->SaveGame(kojiSlot);
}

}  // namespace bamboo
