#pragma once
// A pointing hand over one of the bathroom's things that come in several decoration variants (the
// sink, the tub). When the hand shows, it moves to the place of the variant the room shows and the
// thing's highlight comes on; when it hides, the highlight goes off. The two hands name their
// variants differently in the scene data (PodesiRukuLavabo, PodesiRukuZaKadu).
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/Math.h"

namespace bamboo {

class PodesiRuku : public Component {
 public:
  std::vector<GameObject*> varijante;  // one is shown, by the room's decoration
  std::vector<GameObject*> animacije;  // the highlights
  std::vector<Vec3> pozicije;          // the hand's local position for each variant, same index

  void OnEnable() override;
  void OnDisable() override;

  // The index of the first variant shown, -1 when none is.
  int PrikazanaVarijanta() const;

 private:
  void Osvetli(bool da);
};

}  // namespace bamboo
