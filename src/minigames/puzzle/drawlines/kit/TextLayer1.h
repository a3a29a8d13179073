#pragma once
// Puts its object's renderer on a sorting layer: one above sortingOrder when its scene starts,
// sortingOrder itself on RefreshText.
#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class TextLayer1 : public Component {
  BAMBOO_COMPONENT(TextLayer1)
 public:
  std::string NazivLayera = "Default";
  int sortingOrder = 0;

  void Bind(FieldBinder& b) override { b("NazivLayera", NazivLayera)("sortingOrder", sortingOrder); }
  static void RegisterMethods(auto& t) { t.Add("RefreshText", &TextLayer1::RefreshText); }
  void Start() override { Postavi(sortingOrder + 1); }
  void RefreshText() { Postavi(sortingOrder); }

 private:
  void Postavi(int red);
};

}  // namespace bamboo
