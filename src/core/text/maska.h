#pragma once
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

// At start: sorting layer `imeLayera`, sorting order `no_sortingLayer`.
class maska : public Component {
  BAMBOO_COMPONENT(maska)
 public:
  std::string imeLayera;
  int no_sortingLayer = 0;
  void Bind(FieldBinder& b) override { b("imeLayera", imeLayera)("no_sortingLayer", no_sortingLayer); }
  void Start() override;
};

}  // namespace bamboo
