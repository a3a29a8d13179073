#pragma once
// In the house: a hand points at the album while unopened sticker bags wait and the album has never
// been opened. The level-up window asks again when it closes, since a level-up adds a bag.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class UkljuciRukuStikeri : public Component {
  BAMBOO_COMPONENT(UkljuciRukuStikeri)
 public:
  GameObject* ruka = nullptr;

  static void RegisterMethods(auto& t) { t.Add("RefreshujZaJaje", &UkljuciRukuStikeri::RefreshujZaJaje); }
  void Bind(FieldBinder& b) override { b("ruka", ruka); }
  void OnEnable() override { RefreshujZaJaje(); }
  void RefreshujZaJaje();
};

}  // namespace bamboo
