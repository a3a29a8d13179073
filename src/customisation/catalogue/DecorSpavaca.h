#pragma once
// The bedroom's decoration catalogue, on the object "DecorSpavaca". Besides the shared rules it
// charges a surcharge for an element above the pet's level and unlocks the partner apps' elements
// when those apps are installed.
#include <string>

#include "customisation/catalogue/DecorKatalog.h"

namespace bamboo {

class DecorSpavaca : public DecorKatalog {
  BAMBOO_COMPONENT(DecorSpavaca)
 public:
  static constexpr const char* kObjectName = "DecorSpavaca";

  std::string pathToResourcesZidovi = "MenjanjeSoba/ZajednickiPaterniZid/";
  std::string pathToResourcesPosteljine = "MenjanjeSoba/PaterniPosteljine/";

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    RegisterKatalog<DecorSpavaca>(t);
    t.Add("CheckIfExternalGamesInstalled", &DecorSpavaca::CheckIfExternalGamesInstalled);
  }

  void OnEnable() override;

  Red RedKataloga() const override { return Spavaca; }
  const Kljucevi& kljucevi() const override;
  int BrojSobe() const override { return 3; }
  TypeOfDressElement VrstaNaListi() const override { return TypeOfDressElement::elementiSpavaca; }

  bool ImaDoplatu() const override { return true; }
  std::string KljucBoje(int cat, int e) const override;
};

}  // namespace bamboo
