#pragma once
// Draws one food item from the food table: each shape of its drawing becomes a child sprite, in
// order, from `sortingOrder` up, at the item's scale.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class CrtezHrane : public Component {
  BAMBOO_COMPONENT(CrtezHrane)
 public:
  int kategorija = 0, slot = 0;
  int sortingOrder = 0;
  float velicina = 1;  // world units the drawing's unit stands for

  void Bind(FieldBinder& b) override {
    b("kategorija", kategorija)("slot", slot)("sortingOrder", sortingOrder)("velicina", velicina);
  }
  void Awake() override;
};

}  // namespace bamboo
