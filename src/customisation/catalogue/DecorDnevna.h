#pragma once
// The living room's decoration catalogue, on the object "DecorDnevna". Besides the shared rules
// it has the night variant: from 20:00 to 04:59 the second style shows its night wall and the
// night object.
#include <string>

#include "customisation/catalogue/DecorKatalog.h"

namespace bamboo {

class DecorDnevna : public DecorKatalog {
  BAMBOO_COMPONENT(DecorDnevna)
 public:
  static constexpr const char* kObjectName = "DecorDnevna";

  std::string pathToResourcesZidovi = "MenjanjeSoba/ZidoviDnevna/";
  std::string pathToResourcesPodovi = "MenjanjeSoba/PaterniPodoviZajednicki/";
  std::string pathToResourcesTepisi = "MenjanjeSoba/PaterniTepisiZajednicki/";
  GameObject* nocnaOgrada = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    RegisterKatalog<DecorDnevna>(t);
    t.Add("ChechDayNight", &DecorDnevna::ChechDayNight);
    t.Add("LockAllItems", &DecorDnevna::LockAllItems);
  }

  void OnEnable() override;

  Red RedKataloga() const override { return Dnevna; }
  const Kljucevi& kljucevi() const override;
  int BrojSobe() const override { return 0; }
  TypeOfDressElement VrstaNaListi() const override { return TypeOfDressElement::elementiDnevna; }

  float getTimeForItem() const;
  int tipKovcega() const;
  void ChechDayNight();
  void LockAllItems();
  void ResetOtherElements(int cat) override;
  static bool JeNoc(int sat) { return sat >= 20 || sat < 5; }

 protected:
  bool IsporukaPriKupoviniOdmah() const override { return false; }
};

}  // namespace bamboo
