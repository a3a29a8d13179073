#pragma once
// Puts the wardrobe's looks on the pet model of a DressCharacter: every wearable of every element
// is an object on the model that is switched on or off; eyes, fur, face paint and the styles of
// outfits, hats and costumes are colours from look tables (BojeMaterijala). A preview always
// starts from the worn look, so a worn costume survives previews of eyes, fur and face paint.
//
// The direct operations (PodesiKostime ...) dress a model that only shows a look: a friend's pet,
// a chest card, the pet in the shower. A number outside its category shows element 0 (logged).
#include <string>

namespace bamboo {

class DressCharacter;

class OdevanjeModela {
 public:
  explicit OdevanjeModela(DressCharacter& d) : d_(d) {}

  // A costume is worn: the worn costume is an element other than 0. A category with no costume
  // marked worn (1000) wears none.
  static bool NosiKostim(const DressCharacter& d);

  // The preview of element i of category c by the category's type (after the worn textures).
  void Prikazi(int c, int i);

  void ResetujNaAktivneMaterijale();
  void ResetOtherParts();
  void DisableAllEllements();
  void VratiPrethodneNaocareOutFiteKape();
  void ViewElementMaterialObject(int c, int i);
  void ViewElementFacePaintObject(int c, int i);
  void ViewElementCostumeObject(int c, int i);
  void ViewElementSimpleObject(int c, int i);

  void PodesiOci(int n);
  void PodesiKrzna(int n);
  void PodesiKostime(int n);
  void PodesiOutFite(int n);
  void PodesiNaocare(int n);
  void PodesiKose(int n);
  void PodesiFacePaint(int n);
  void PrikaziSamoJedanElement(int c, int e);
  void PodesiStandardniOutfitAdult();

 private:
  void Sakrij(int c);
  void Pokazi(int c, int i);
  void Stil(int c, int i, const std::string& putanja);
  int Nosi(int c) const;
  // Hides the category, shows element n (element 0 when n is outside it) and its style.
  void SamoJedan(int c, int n, const std::string* putanjaStila);

  DressCharacter& d_;
};

}  // namespace bamboo
