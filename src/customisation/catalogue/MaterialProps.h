#pragma once
// How one of a room's materials is tiled by a room style.
#include <string>

#include "engine/kernel/FieldBinder.h"

namespace bamboo {

struct MaterialProps {
  int xTiling = 1;
  int yTiling = 1;
  std::string pathToResource;

  void Bind(FieldBinder& b) { b("xTiling", xTiling)("yTiling", yTiling)("pathToResource", pathToResource); }
};

}  // namespace bamboo
