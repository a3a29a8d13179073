/*
 * Turns a category and an element number into what the pet model shows, by switching wearable
 * objects on and off and writing look-table colours to its materials. Previews enter through
 * Prikazi, which picks a method by category type; that method first hides or restores the
 * wearables and then shows the asked element. The direct methods, such as PodesiKrzna and
 * PodesiKose, ignore the worn look and set one category. Both ways work on the same
 * DressCharacter, whose costumeSelected flag decides whether Prikazi lets a costume preview
 * through.
 */
#include "customisation/dress/OdevanjeModela.h"

#include "customisation/dress/DressCharacter.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Log.h"
#include "pet/friend/IzgledLjubimca.h"

namespace bamboo {

namespace {

using K = DressCharacter::Kategorija;
using Category = DressCharacter::Category;

// The names stand in the order of the category numbers, so a new category needs its name at the
// matching place; a number outside the list gives the general word instead of reading past the
// array.
const char* ImeKategorije(int c) {
  static const char* const kImena[] = {"eyes", "fur", "costumes", "outfits", "glasses", "hats and hair", "face paint"};
  return c >= 0 && c < DressCharacter::kBrojKategorija ? kImena[c] : "wardrobe";
}

}  // namespace

// Element 0 stands for no costume, and the upper bound drops the 1000 of an unset category: with
// 12 costumes, 3 counts as worn, 0 and 1000 do not.
bool OdevanjeModela::NosiKostim(const DressCharacter& d) {
  const int w = d.getActiveElementIndex(K::Kostimi);
  return w > 0 && w < d.BrojElemenata(K::Kostimi);
}

int OdevanjeModela::Nosi(int c) const { return d_.getActiveElementIndex(c); }

// Hides every element of the category, not just the worn one, so callers need not know which is on
// view.
void OdevanjeModela::Sakrij(int c) {
  if (c < 0 || c >= int(d_.catArray.size())) return;
  for (auto& e : d_.catArray[size_t(c)].elements)
    for (GameObject* o : e.partsOfCostumes)
      if (o) o->SetActive(false);
}

void OdevanjeModela::Pokazi(int c, int i) {
  if (auto* e = d_.Elem(c, i))
    for (GameObject* o : e->partsOfCostumes)
      if (o) o->SetActive(true);
}

void OdevanjeModela::Stil(int c, int i, const std::string& putanja) {
  auto* e = d_.Elem(c, i);
  if (e && e->hasDiferentStyles) d_.bojeMaterijala().Primeni(d_.engine(), e->mat, putanja, e->materialID);
}

// ---------------------------------------------------------------- back to the worn look

void OdevanjeModela::ResetujNaAktivneMaterijale() {
  // This call also restores the wearables through ResetOtherParts, so the rest of the method has
  // just the fur and the eyes to write.
  ViewElementFacePaintObject(K::FacePaint, Nosi(K::FacePaint));
  const int krzno = Nosi(K::Krzno);
  d_.bojeMaterijala().Primeni(d_.engine(), d_.avatarMatGlava, d_.pathToResourcesFursGlava, krzno);
  d_.bojeMaterijala().Primeni(d_.engine(), d_.avatarMatTelo, d_.pathToResourcesFursTelo, krzno);
  PodesiOci(Nosi(K::Oci));
}

void OdevanjeModela::ResetOtherParts() {
  DisableAllEllements();
  // A worn costume takes the place of glasses, hat and outfit, so they are shown just when none is
  // worn. NosiKostim has ruled out 0 here, so ViewElementCostumeObject does not enter its
  // no-costume branch.
  if (NosiKostim(d_)) return ViewElementCostumeObject(K::Kostimi, Nosi(K::Kostimi));
  Pokazi(K::Naocare, Nosi(K::Naocare));
  Pokazi(K::Kape, Nosi(K::Kape));
  Stil(K::Kape, Nosi(K::Kape), d_.pathToResourcesHair);
  Pokazi(K::Outfiti, Nosi(K::Outfiti));
}

void OdevanjeModela::DisableAllEllements() {
  for (int c : {K::Kape, K::Naocare, K::Kostimi, K::Outfiti}) Sakrij(c);
}

void OdevanjeModela::VratiPrethodneNaocareOutFiteKape() {
  Log::Debug("worn glasses " + std::to_string(Nosi(K::Naocare)) + ", hat " + std::to_string(Nosi(K::Kape)) +
            ", outfit " + std::to_string(Nosi(K::Outfiti)));
  Pokazi(K::Naocare, Nosi(K::Naocare));
  Pokazi(K::Kape, Nosi(K::Kape));
  Stil(K::Kape, Nosi(K::Kape), d_.pathToResourcesHair);
  Pokazi(K::Outfiti, Nosi(K::Outfiti));
  Stil(K::Outfiti, Nosi(K::Outfiti), d_.pathToResourcesOutFits);
}

// ---------------------------------------------------------------- previews

void OdevanjeModela::Prikazi(int c, int i) {
  if (c < 0 || c >= int(d_.catArray.size())) return;
  switch (d_.catArray[size_t(c)].categoryType) {
    case Category::Costumes:
      // Without the selected flag a costume preview changes nothing on the model.
      if (d_.costumeSelected) ViewElementCostumeObject(c, i);
      break;
    case Category::Furs:
    case Category::EyeColor:
      ViewElementMaterialObject(c, i);
      break;
    case Category::FacePaint:
      ViewElementFacePaintObject(c, i);
      break;
    case Category::Glasses:
    case Category::Hats:
    case Category::OutFits:
      ViewElementSimpleObject(c, i);
      break;
    default:
      break;
  }
}

void OdevanjeModela::ViewElementMaterialObject(int c, int i) {
  ResetOtherParts();
  if (c < 0 || c >= int(d_.catArray.size())) return;
  if (d_.catArray[size_t(c)].categoryType == Category::EyeColor) return PodesiOci(i);
  d_.bojeMaterijala().Primeni(d_.engine(), d_.avatarMatGlava, d_.pathToResourcesFursGlava, i);
  d_.bojeMaterijala().Primeni(d_.engine(), d_.avatarMatTelo, d_.pathToResourcesFursTelo, i);
}

void OdevanjeModela::ViewElementFacePaintObject(int /*c*/, int i) {
  ResetOtherParts();
  PodesiFacePaint(i);
}

void OdevanjeModela::ViewElementSimpleObject(int c, int i) {
  // With no costume selected, the worn glasses, hat and outfit come back first, then the worn
  // piece of the previewed category gives way. Wearing glasses 2, hat 3 and outfit 1, a preview of
  // hat 4 ends with glasses 2, outfit 1 and hat 4.
  if (!d_.costumeSelected) {
    DisableAllEllements();
    if (c < K::Outfiti || c > K::Kape) return;
    Sakrij(K::Kostimi);
    VratiPrethodneNaocareOutFiteKape();
  }
  Sakrij(c);
  Pokazi(c, i);
  if (c == K::Outfiti) Stil(c, i, d_.pathToResourcesOutFits);
  if (c == K::Kape) Stil(c, i, d_.pathToResourcesHair);
}

void OdevanjeModela::ViewElementCostumeObject(int c, int i) {
  for (int k : {K::Outfiti, K::Naocare, K::Kape, K::Kostimi}) Sakrij(k);
  if (c == K::Kostimi) Pokazi(c, i);
  Stil(c, i, d_.pathToResourcesCostumes);
  if (c == K::Kostimi && i == 0) {
    // No costume: the worn outfit, glasses and hat come back.
    DisableAllEllements();
    Pokazi(K::Naocare, Nosi(K::Naocare));
    Pokazi(K::Kape, Nosi(K::Kape));
    Pokazi(K::Outfiti, Nosi(K::Outfiti));
  }
}

// ---------------------------------------------------------------- direct dressing

void OdevanjeModela::PodesiOci(int n) { d_.bojeMaterijala().Primeni(d_.engine(), d_.eyesMat, d_.pathToResourcesEyes, n); }

void OdevanjeModela::PodesiKrzna(int n) {
  d_.bojeMaterijala().Primeni(d_.engine(), d_.avatarMatTelo, d_.pathToResourcesFursTelo, n);
  d_.bojeMaterijala().Primeni(d_.engine(), d_.avatarMatGlava, d_.pathToResourcesFursGlava, n);
}

void OdevanjeModela::SamoJedan(int c, int n, const std::string* putanjaStila) {
  const int i = IzgledLjubimca::UOpsegu(n, size_t(d_.BrojElemenata(c)), ImeKategorije(c));
  Sakrij(c);
  if (i < 0) return;
  Pokazi(c, i);
  if (putanjaStila) Stil(c, i, *putanjaStila);
}

void OdevanjeModela::PodesiKostime(int n) { SamoJedan(K::Kostimi, n, &d_.pathToResourcesCostumes); }
void OdevanjeModela::PodesiOutFite(int n) { SamoJedan(K::Outfiti, n, &d_.pathToResourcesOutFits); }
void OdevanjeModela::PodesiNaocare(int n) { SamoJedan(K::Naocare, n, nullptr); }
void OdevanjeModela::PodesiKose(int n) { SamoJedan(K::Kape, n, &d_.pathToResourcesHair); }

void OdevanjeModela::PodesiFacePaint(int n) {
  // Paint 0 means none: the projector goes off and the material keeps its last colours.
  if (d_.projektorFacePaint) d_.projektorFacePaint->SetActive(n != 0);
  if (n != 0) d_.bojeMaterijala().Primeni(d_.engine(), d_.facePaintMat, d_.pathToResourcesFacePaint, n);
}

// An outfit is shown with hair 0, glasses with outfit 0 and hair 0, and a hat with outfit 0. Eyes
// and fur leave the wearables hidden, and face paint has no case, so it just hides them.
void OdevanjeModela::PrikaziSamoJedanElement(int c, int e) {
  DisableAllEllements();
  switch (c) {
    case K::Oci: return PodesiOci(e);
    case K::Krzno: return PodesiKrzna(e);
    case K::Kostimi: return PodesiKostime(e);
    case K::Outfiti:
      PodesiKose(0);
      return PodesiOutFite(e);
    case K::Naocare:
      PodesiOutFite(0);
      PodesiKose(0);
      return PodesiNaocare(e);
    case K::Kape:
      PodesiOutFite(0);
      return PodesiKose(e);
    default:
      return;
  }
}

void OdevanjeModela::PodesiStandardniOutfitAdult() {
  // Switches on just the first part of outfit 0 and hides nothing, so whatever else is showing
  // stays on.
  auto* e = d_.Elem(K::Outfiti, 0);
  if (e && !e->partsOfCostumes.empty() && e->partsOfCostumes.front()) e->partsOfCostumes.front()->SetActive(true);
}

}  // namespace bamboo
