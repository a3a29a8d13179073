#pragma once
// A room's style on the room itself: showing an element of the room-style category on the room's
// surfaces and objects (for the decoration screen's previews), applying one (remembered under the
// room's applied key) and restoring the applied one when the room starts or the decoration screen
// closes; also the paging steps of the screen, which show what they land on.
//
// It sits beside the room's decoration catalogue (DecorDnevna, DecorSpavaca) and draws that
// catalogue's elements: their looks by name in the style folders, their tiling, their objects.
// The room's surfaces are named here with the style folder of each, in the order of an element's
// tiling list: living room walls, floor, carpet; bedroom walls, bedding.
#include <string>
#include <vector>

#include "customisation/decor/PretragaKataloga.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"

namespace bamboo {

class DecorKatalog;
struct Element;

class ViewElement : public Component {
  BAMBOO_COMPONENT(ViewElement)
 public:
  struct Materijal {
    std::string objekat;  // the surface's object
    std::string folder;   // e.g. "MenjanjeSoba/ZidoviDnevna/"
    void Bind(FieldBinder& b) { b("objekat", objekat)("folder", folder); }
  };

  bool spavaca = false;
  std::vector<Materijal> materijali;
  std::vector<Color> palette;
  // The styles' furniture and ornaments are a prefab of their own; they move into the room's own
  // object when the scene starts, so that they show and hide with the room.
  GameObject* ukrasi = nullptr;
  std::string soba;

  void Bind(FieldBinder& b) override {
    b("spavaca", spavaca)("materijali", materijali)("palette", palette)("ukrasi", ukrasi)("soba", soba);
  }
  static void RegisterMethods(auto& t) {
    t.Add("GetActiveData", &ViewElement::GetActiveData);
    t.Add("SetActiveData", &ViewElement::SetActiveData);
    t.Add("SetActiveDataForCategory", &ViewElement::SetActiveDataForCategory);
    t.Add("ResetAllElemetnts", &ViewElement::ResetAllElemetnts);
    t.Add("PrikaziStil", &ViewElement::PrikaziStil);
  }

  void Awake() override;
  void Start() override;

  // The catalogue on the same object; null when the object has none.
  DecorKatalog* Katalog() const;
  int Level() const;

  // Shows element e of category cat on the room (the preview every apply and restore goes through).
  void Prikazi(int cat, int e);
  void PrikaziStil(int e) { Prikazi(0, e); }
  void ChangeMaterialForCategory(int cat, int e);
  void ResetAllElemetnts();
  void SetActiveDataForCategory(int cat);
  void SetActiveData();
  void SetElement(int cat, int e);
  void GetActiveData();

  // Paging (each step shows the element it lands on).
  void ViewNextElement(int cat);
  void ViewPrevElement(int cat);
  bool ViewNextUnseenElement(int cat);

  // Colour hooks: these rooms colour nothing.
  bool ReturnIsColorableElement() const { return false; }
  void ColorElement(int cat, int e, int palletteColorIndex);
  int getColorPaletteLength() const { return static_cast<int>(palette.size()); }
  std::vector<Color> getColorsForElement(int, int) const { return palette; }
  int getCurrentColorIndex(int cat, int e) const;
  int getDefaultColorIndex(int cat, int e) const;
  void setCurrentColorIndex(int cat, int e, int colorIndex);

 private:
  std::string TeksturaZa(const Element& e, size_t materijal) const;
  static void Postavi(const std::vector<GameObject*>& objekti, bool upaljen);
  std::vector<Color> izvorneBoje_;
};

}  // namespace bamboo
