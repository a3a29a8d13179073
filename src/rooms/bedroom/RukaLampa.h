#pragma once
// The hint hand that points at the lamp: while it is shown, the lamp's glow pulses with it.
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class RukaLampa : public Component {
  BAMBOO_COMPONENT(RukaLampa)
 public:
  std::vector<GameObject*> lampeAnimacije;  // entries may be missing

  void Bind(FieldBinder& b) override { b("lampeAnimacije", lampeAnimacije); }
  void OnEnable() override { Prikazi(true); }
  void OnDisable() override { Prikazi(false); }

 private:
  void Prikazi(bool da);
};

}  // namespace bamboo
