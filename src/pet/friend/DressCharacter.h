#pragma once
// The dress-up logic of a pet model, as far as a model that only shows a look needs it: each
// clothing category is a list of element objects (element 0 is "none"), and showing an element
// switches every element of the category off and that one on. The dress-up room's catalogue
// (prices, ownership, badges) builds on the same lists.
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class DressCharacter : public Component {
  BAMBOO_COMPONENT(DressCharacter)
 public:
  std::vector<GameObject*> kostimi;   // category 2
  std::vector<GameObject*> outfits;   // category 3
  std::vector<GameObject*> naocare;   // category 4
  std::vector<GameObject*> kose;      // category 5, hats and hair

  void Bind(FieldBinder& b) override {
    b("kostimi", kostimi)("outfits", outfits)("naocare", naocare)("kose", kose);
  }
  static void RegisterMethods(auto& t) {
    t.Add("PodesiKostime", &DressCharacter::PodesiKostime);
    t.Add("PodesiOutFite", &DressCharacter::PodesiOutFite);
    t.Add("PodesiNaocare", &DressCharacter::PodesiNaocare);
    t.Add("PodesiKose", &DressCharacter::PodesiKose);
  }

  // Each returns the element shown (element 0 for a number outside the category).
  int PodesiKostime(int element);
  int PodesiOutFite(int element);
  int PodesiNaocare(int element);
  int PodesiKose(int element);
};

}  // namespace bamboo
