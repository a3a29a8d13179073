#pragma once
// The local save screen (dialog 28, "28.SaveGameEkran"): a row for every saved slot, each of which
// asks before it is overwritten, and one free row for the next slot. Slot 1 is written by the
// auto-save, so the buttons of slots 2 to 10 are the screen's own.
#include "core/save/SlotoviEkran.h"

namespace bamboo {

class SaveGameEkran : public SlotoviEkran {
  BAMBOO_COMPONENT(SaveGameEkran)

 public:
  static constexpr int kPrviSlot = 2;

  // The free-slot row of each slot, slot 1 first; each row object and its free twin sit under a
  // parent object of their own.
  std::vector<GameObject*> SlotoviPrazni;
  int kojiSlot = 0;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    t.Add("KlikNa2DObjekat", &SaveGameEkran::KlikNa2DObjekat);
    t.Add("OsveziEkran", &SaveGameEkran::OsveziEkran);
    t.Add("OverWrajtuj", &SaveGameEkran::OverWrajtuj);
  }

  void KlikNa2DObjekat(std::string name) override;

  void SnimiProgress(int arg);
  void OverWriteProgress(int arg);
  void OverWrajtuj();
  // The rows for the stored slot count, again.
  void OsveziEkran();

 protected:
  void Rasporedi(int c) override;
};

}  // namespace bamboo
