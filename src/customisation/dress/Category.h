#pragma once
// One category of the pet's wardrobe. The seven categories sit at fixed places (0 eyes, 1 fur,
// 2 costumes, 3 outfits, 4 glasses, 5 hats and hair, 6 face paint); the type chooses how an
// element is put on the model.
#include <string>
#include <vector>

#include "customisation/dress/Element.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo::dress {

struct Category {
  enum Type : int {
    Costumes = 0,
    Clothes = 1,  // shows nothing
    Glasses = 2,
    Furs = 3,
    Hats = 4,
    EyeColor = 5,
    OutFits = 6,
    FacePaint = 7,
  };

  std::string categoryName;  // a label for whoever edits the data
  int categoryType = Clothes;
  std::vector<Element> elements;  // paging order; the index is the stored number

  void Bind(FieldBinder& b) { b("categoryName", categoryName)("categoryType", categoryType)("elements", elements); }
};

}  // namespace bamboo::dress
