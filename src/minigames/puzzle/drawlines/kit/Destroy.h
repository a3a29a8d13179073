#pragma once
// Removes its own object `time` seconds after its scene starts.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class Destroy : public Component {
  BAMBOO_COMPONENT(Destroy)
 public:
  float time = 0;
  void Bind(FieldBinder& b) override { b("time", time); }
  static void RegisterMethods(auto& t) { t.Add("Ukloni", &Destroy::Ukloni); }
  void Start() override { Invoke("Ukloni", time); }
  void Ukloni();
};

}  // namespace bamboo
