#pragma once
// Dialog 22: may the chosen slot of the local save screen be overwritten?
#include "ui/PotvrdaDijalog.h"

namespace bamboo {

class SaveGameEkran;

class OverWriteDijalog : public PotvrdaDijalog {
  BAMBOO_COMPONENT(OverWriteDijalog)
 public:
  SaveGameEkran* saveEkran = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) { t.Add("KlikNa2DObjekat", &OverWriteDijalog::KlikNa2DObjekat); }

 protected:
  void Da() override;
  void Vrati() override;
};

}  // namespace bamboo
