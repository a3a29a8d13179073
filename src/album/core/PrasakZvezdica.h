#pragma once
// A burst of little stars: each time its object shows, its particle system throws out `broj` at
// once (where a sticker lands, when a bag opens).
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class PrasakZvezdica : public Component {
  BAMBOO_COMPONENT(PrasakZvezdica)
 public:
  int broj = 20;
  void Bind(FieldBinder& b) override { b("broj", broj); }
  void OnEnable() override;
};

}  // namespace bamboo
