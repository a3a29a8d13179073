/*
 * Each setter passes its own category list, the element number and a label to
 * IzgledLjubimca::PrikaziJedan and returns the result, so the rule for showing one element lives
 * in one place for all categories.
 */
#include "pet/friend/DressCharacter.h"

#include "engine/kernel/ComponentRegistry.h"
#include "pet/friend/IzgledLjubimca.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(DressCharacter);

int DressCharacter::PodesiKostime(int element) { return IzgledLjubimca::PrikaziJedan(kostimi, element, "costumes"); }
int DressCharacter::PodesiOutFite(int element) { return IzgledLjubimca::PrikaziJedan(outfits, element, "outfits"); }
int DressCharacter::PodesiNaocare(int element) { return IzgledLjubimca::PrikaziJedan(naocare, element, "glasses"); }
int DressCharacter::PodesiKose(int element) { return IzgledLjubimca::PrikaziJedan(kose, element, "hats and hair"); }

}  // namespace bamboo
