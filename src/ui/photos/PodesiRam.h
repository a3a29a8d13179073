#pragma once
// The gallery's frame fitted to the screen's shape when it starts: the middle piece is stretched
// and the two sides stand apart by the screen's height to width (the taller the screen, the
// narrower the frame). The left side keeps its height and depth, the right side takes the left's.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class PodesiRam : public Component {
  BAMBOO_COMPONENT(PodesiRam)
 public:
  GameObject* levaStranaRam = nullptr;
  GameObject* desnaStranaRam = nullptr;
  GameObject* sredinaRam = nullptr;
  float odnos = 0;  // the screen's height / width

  struct Mera {
    float sredina, strana;
  };
  // The middle's x scale and the sides' x for a height / width.
  static Mera MeraZa(float odnos);

  void Bind(FieldBinder& b) override {
    b("levaStranaRam", levaStranaRam)("desnaStranaRam", desnaStranaRam)("sredinaRam", sredinaRam)("odnos", odnos);
  }
  void Start() override;
};

}  // namespace bamboo
