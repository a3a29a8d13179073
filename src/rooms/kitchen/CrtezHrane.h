#pragma once
// Draws one food from the food table: each shape of its drawing becomes a child sprite, at the
// item's scale. The plates and the fridge's shelves draw a food with this one class, so a food
// looks the same everywhere. All shapes share one sorting order (so that whatever lies above the
// picture's screen stays above it) and stack by depth, each a little nearer the camera.
// `kategorija` and `slot` name the food; either below 0 draws nothing until Nacrtaj is called.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class CrtezHrane : public Component {
  BAMBOO_COMPONENT(CrtezHrane)
 public:
  int kategorija = -1, slot = -1;
  int sortingOrder = 0;
  float velicina = 1;  // world units the drawing's unit stands for

  void Bind(FieldBinder& b) override {
    b("kategorija", kategorija)("slot", slot)("sortingOrder", sortingOrder)("velicina", velicina);
  }
  void Awake() override;
  // Draws food (kategorija, slot); a food missing from the table leaves the picture empty.
  void Nacrtaj(int kategorija, int slot);
  // Draws the same food again from another sorting order.
  void Prenacrtaj(int noviSortingOrder);

 private:
  bool nacrtano_ = false;
  int nacrtanaKategorija_ = -1, nacrtanSlot_ = -1;
};

}  // namespace bamboo
