#pragma once
// The hit-point badge of a cage: every frame it shows what is left of its square's cage, as the
// square had it at the end of the last frame.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {
class TextMesh;
}

namespace bamboo::match3 {

class Square;

class Cage : public Component {
  BAMBOO_COMPONENT(Cage)
 public:
  TextMesh* HP = nullptr;
  // The square it belongs to (its parent's), looked up again each frame: a new board makes new
  // squares.
  int col = -1, row = -1;
  Square* square() const;

  void Bind(FieldBinder& b) override { b("HP", HP); }
  void Start() override;
  void Update() override;
};

}  // namespace bamboo::match3
