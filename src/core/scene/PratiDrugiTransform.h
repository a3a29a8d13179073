#pragma once
// An object that takes its placement from another every frame (UpaliObjekat and
// IskopirajPodatkeSaTransforma take it once), and the world rotations they share.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"

namespace bamboo {

class Transform;

// Every frame, takes the world position of `targetTrans`.
class PratiDrugiTransform : public Component {
  BAMBOO_COMPONENT(PratiDrugiTransform)
 public:
  GameObject* targetTrans = nullptr;
  void Bind(FieldBinder& b) override { b("targetTrans", targetTrans); }
  void Update() override;
};

// World rotations as Euler angles in degrees (the transform's convention). Scales along the
// hierarchy are taken out; a hierarchy with non-uniform scale under rotation has no exact rotation.
Vec3 WorldEulerAngles(const Transform& t);
void SetWorldEulerAngles(Transform& t, Vec3 euler);

}  // namespace bamboo
