#pragma once
// Draw order of a text set from scene data on the object's own renderer (maska does the same for
// any renderer, SetRenderQueue the render queues of its materials).
#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

// At start and on RefreshText: sorting layer `NazivLayera`, sorting order `sortingOrder`.
class TextLayer : public Component {
  BAMBOO_COMPONENT(TextLayer)
 public:
  std::string NazivLayera = "Default";
  int sortingOrder = 0;
  static void RegisterMethods(auto& t) { t.Add("RefreshText", &TextLayer::RefreshText); }
  void Bind(FieldBinder& b) override { b("NazivLayera", NazivLayera)("sortingOrder", sortingOrder); }
  void Start() override { RefreshText(); }
  void RefreshText();
};

}  // namespace bamboo
