#pragma once
// The size marks: one mark per model size 1 to 5; the marks up to the pet's size show, and the
// last of them plays its animation ("AnimirajSe").
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class SkalaSkripta : public Component {
  BAMBOO_COMPONENT(SkalaSkripta)
 public:
  std::vector<GameObject*> crte;

  void Bind(FieldBinder& b) override { b("crte", crte); }
  void OnEnable() override;
};

}  // namespace bamboo
