#pragma once
// A room's style on the room itself: showing an element of the room-style category on the room's
// surfaces and objects (for the decoration screen's previews), applying one (remembered under the
// room's applied key) and restoring the applied one when the room starts or the decoration screen
// closes; also the paging steps of the screen, which show what they land on.
//
// It sits beside the room's decoration catalogue (DecorDnevna, DecorKuhinja, DecorKupatilo,
// DecorSpavaca) and draws that catalogue's elements: their looks (by name, or by number where the
// catalogue says so) in the style folders, their tiling, their objects. The room's surfaces are
// named here with the style folder of each and the entry of the element's tiling list it takes
// (its own place in the list unless `tiling` says otherwise): living room walls, floor, carpet;
// bedroom walls, bedding; kitchen walls, tablecloth; bathroom walls, floor tiles, bath mat (the
// toilet's walls and tiles take the bathroom's). The kitchen's tablecloth top (`obojeno`) wears a
// colour of the palette: the one chosen for the style, at first the palette entry at the style's
// own number.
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
    int tiling = -1;      // the entry of the element's tiling list; -1: the surface's own place
    bool kvadrat = false; // the entry's y tiling on both axes (a carpet, a tablecloth)
    void Bind(FieldBinder& b) { b("objekat", objekat)("folder", folder)("tiling", tiling)("kvadrat", kvadrat); }
  };

  bool spavaca = false;
  std::vector<Materijal> materijali;
  std::vector<Color> palette;
  // The styles' furniture and ornaments are a prefab of their own; they move into the room's own
  // object when the scene starts, so that they show and hide with the room.
  GameObject* ukrasi = nullptr;
  std::string soba;
  std::string obojeno;  // the surface that wears the palette colour of the style shown; none when empty

  void Bind(FieldBinder& b) override {
    b("spavaca", spavaca)("materijali", materijali)("palette", palette)("ukrasi", ukrasi)("soba", soba);
    b("obojeno", obojeno);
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

  // Colour: only a room with a coloured surface (`obojeno`, the kitchen's tablecloth top) takes a
  // colour. The colour chosen for a style of the style category (or of a tablecloth category) is
  // kept for that style, written where the catalogue says, and worn at once when it is the style
  // shown.
  bool ReturnIsColorableElement() const { return false; }
  void ColorElement(int cat, int e, int palletteColorIndex);
  // The palette entry that element e's coloured surface wears; -1 when it has none.
  int BojaElementa(int cat, int e) const;
  int getColorPaletteLength() const { return static_cast<int>(palette.size()); }
  std::vector<Color> getColorsForElement(int, int) const { return palette; }
  int getCurrentColorIndex(int cat, int e) const;
  int getDefaultColorIndex(int cat, int e) const;
  void setCurrentColorIndex(int cat, int e, int colorIndex);

 private:
  std::string TeksturaZa(const Element& e, size_t materijal) const;
  void Oboji(int cat, int e);
  static void Postavi(const std::vector<GameObject*>& objekti, bool upaljen);
  std::vector<Color> izvorneBoje_;
};

}  // namespace bamboo
