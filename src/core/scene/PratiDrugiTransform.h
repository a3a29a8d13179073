#pragma once
// Objects that take their placement from another object: once when shown, or every frame.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"

namespace bamboo {

class Transform;

// Shows `objekat` when enabled, and every frame gives it this object's world position and rotation.
class UpaliObjekat : public Component {
  BAMBOO_COMPONENT(UpaliObjekat)
 public:
  GameObject* objekat = nullptr;
  void Bind(FieldBinder& b) override { b("objekat", objekat); }
  void OnEnable() override;
  void Update() override;
};

// When enabled, takes the world position and rotation of `sourceTransform`, and its world scale as
// this object's local scale.
class IskopirajPodatkeSaTransforma : public Component {
  BAMBOO_COMPONENT(IskopirajPodatkeSaTransforma)
 public:
  GameObject* sourceTransform = nullptr;
  void Bind(FieldBinder& b) override { b("sourceTransform", sourceTransform); }
  void OnEnable() override;
};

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
