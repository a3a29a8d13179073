#pragma once
// A list of colours a wardrobe element could be painted in. Kept with the catalogue data; the
// wardrobe's rules do not read it.
#include <vector>

#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"

namespace bamboo::dress {

struct ColoringPalette {
  std::vector<Color> list;

  void Bind(FieldBinder& b) { b("list", list); }
};

}  // namespace bamboo::dress
