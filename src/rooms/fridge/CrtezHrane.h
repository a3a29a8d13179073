#pragma once
// A food's picture drawn from its shapes in the food table: one child sprite per shape, made the
// first time the picture is drawn and reused when another food is drawn on the same object.
// `kategorija` and `slot` name the food; either below 0 draws nothing until Nacrtaj is called.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class CrtezHrane : public Component {
  BAMBOO_COMPONENT(CrtezHrane)
 public:
  int kategorija = -1;
  int slot = -1;
  float velicina = 1;       // scale of the shapes
  int sortingOrder = 28;    // of every shape

  void Bind(FieldBinder& b) override {
    b("kategorija", kategorija)("slot", slot)("velicina", velicina)("sortingOrder", sortingOrder);
  }
  void Awake() override;
  // Draws food (kategorija, slot); a food missing from the table leaves the picture empty.
  void Nacrtaj(int kategorija, int slot);
  // Draws the same food again from another sorting order.
  void Prenacrtaj(int noviSortingOrder);

 private:
  int nacrtano_ = -1;  // the id drawn, -1 for none
};

}  // namespace bamboo
