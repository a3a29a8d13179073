#pragma once
// Puts a model made for another camera (the pet of the rooms, on the scene camera's layer) into
// this object's layer, and lifts the sorting order of everything it draws by `pomakRedosleda`, so
// that it draws on this object's camera above what lies under it (the chest card's face) while
// keeping the order of its own parts. The whole subtree is moved once, hidden parts too, before the
// first frame it is seen.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class PrebaciUSloj : public Component {
  BAMBOO_COMPONENT(PrebaciUSloj)
 public:
  int pomakRedosleda = 0;
  void Bind(FieldBinder& b) override { b("pomakRedosleda", pomakRedosleda); }
  void Awake() override;

 private:
  void Prebaci(GameObject& o) const;
};

}  // namespace bamboo
