#pragma once
// The gallery of a scene outside the house (the sticker album, the nail salon): the house's gallery
// with its own sound table, the picture shape of the scene's photo taking, no Back of its own (the
// scene's screen asks the photo service to hide it), its close button "xDugmeShare", and a delete
// that needs no dialog. When no photo is left it hides itself.
#include "ui/photos/ShareScreenController.h"

namespace bamboo {

class ShareSlikeEkranDrugeScene : public ShareScreenController {
  BAMBOO_COMPONENT(ShareSlikeEkranDrugeScene)
 public:
  KontrolaZvuka* kojiZvuk = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) { DodajMetode<ShareSlikeEkranDrugeScene>(t); }

 protected:
  const char* DogadjajOtvaranja() const override { return "ScreenShotEkranDrugaScena"; }
  float OdnosSlike() const override;
  bool PrimaNazad() const override { return false; }
  void ZvukDugmeta(int n) const override;
  const char* DugmeZatvaranja() const override { return "xDugmeShare"; }
  void Zatvori() override;
  void Brisanje() override { ObrisiSliku(); }
  bool SaljeTekstZaShare() const override { return false; }
  std::string ImeTeksture(bool primarni) const override {
    return primarni ? "#ShareSlikaDrugeScene" : "#ShareSlikaDrugeScene2";
  }
};

}  // namespace bamboo
