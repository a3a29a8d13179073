#pragma once
// The bathroom's decoration catalogue, on the object "DecorKupatilo". Besides the shared rules it
// charges a surcharge for an element above the pet's level, grants the partner apps' elements and
// names its looks by number; its styles dress the toilet's walls and tiles too.
#include <string>

#include "customisation/catalogue/DecorKatalog.h"

namespace bamboo {

class DecorKupatilo : public DecorKatalog {
  BAMBOO_COMPONENT(DecorKupatilo)
 public:
  static constexpr const char* kObjectName = "DecorKupatilo";

  std::string pathToResourcesZidovi = "MenjanjeSoba/ZajednickiPaterniZid/";
  std::string pathToResourcesPodovi = "MenjanjeSoba/PlociceKupatilo/";
  std::string pathToResourcesTepisi = "MenjanjeSoba/PaterniTepisiZajednicki/";

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    RegisterKatalog<DecorKupatilo>(t);
    t.Add("CheckIfExternalGamesInstalled", &DecorKupatilo::CheckIfExternalGamesInstalled);
  }

  void OnEnable() override;

  Red RedKataloga() const override { return Kupatilo; }
  const Kljucevi& kljucevi() const override;
  int BrojSobe() const override { return 2; }
  TypeOfDressElement VrstaNaListi() const override { return TypeOfDressElement::elementiKupatilo; }
  bool ImaDoplatu() const override { return true; }
  bool IzgledPoBroju() const override { return true; }
  bool PretragaVidiIzvore() const override { return true; }
  std::string KljucBoje(int cat, int e) const override;
  void SetItemsUnlocked(int kojiDan) override;
};

}  // namespace bamboo
