#pragma once
// The kitchen's decoration catalogue, on the object "DecorKuhinja". Besides the shared rules it
// charges a surcharge for an element above the pet's level, grants the partner apps' elements, names
// its looks by number, and gives each style's tablecloth top a colour from the palette (the style
// view beside it draws it), remembered per style.
#include <string>

#include "customisation/catalogue/DecorKatalog.h"

namespace bamboo {

class DecorKuhinja : public DecorKatalog {
  BAMBOO_COMPONENT(DecorKuhinja)
 public:
  static constexpr const char* kObjectName = "DecorKuhinja";
  // Categories 0 to 4 each remember their applied element ("kuhinjaActive" + category).
  static constexpr int kKategorija = 5;

  std::string pathToResourcesZidovi = "MenjanjeSoba/ZajednickiPaterniZid/";
  std::string pathToResourcesStoljnaci = "MenjanjeSoba/PaterniStoljnaci/";

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    RegisterKatalog<DecorKuhinja>(t);
    t.Add("CheckIfExternalGamesInstalled", &DecorKuhinja::CheckIfExternalGamesInstalled);
  }

  void OnEnable() override;

  Red RedKataloga() const override { return Kuhinja; }
  const Kljucevi& kljucevi() const override;
  int BrojSobe() const override { return 1; }
  TypeOfDressElement VrstaNaListi() const override { return TypeOfDressElement::elementiKuhinja; }
  bool ImaDoplatu() const override { return true; }
  bool IzgledPoBroju() const override { return true; }
  bool PretragaVidiIzvore() const override { return true; }
  std::string KljucPrimenjenog(int cat) const override;
  std::string KljucBoje(int cat, int e) const override;

 private:
  // The colours chosen for the styles, as the last run left them.
  void CitajBoje();
};

}  // namespace bamboo
