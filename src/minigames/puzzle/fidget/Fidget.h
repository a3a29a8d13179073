#pragma once
// The finger on the spinner. A press on the spinner ("fidget") stops it under the finger, which
// then turns it around its centre; letting go farther than 0.5 from the press flings it with the
// speed of its last three frames. A press on the base ("postoljeZaSpin") starts a swipe, and its
// release flings the spinner with the swipe's sideways speed.
//
// The spinner only ever turns about its forward axis, so its rotations are kept as z angles in
// degrees: lokalniQuaternion (at the press) and the three frames before this one, newest first.
#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class AutoMoveAndRotate;
class Camera;

class Fidget : public Component {
  BAMBOO_COMPONENT(Fidget)
 public:
  // A release this close to the press point leaves the held spinner standing.
  static constexpr float kNajkraciPotez = 0.5f;
  static constexpr float kFaktor = 0.006f;

  Camera* HudCamera = nullptr;
  GameObject* centarFidget = nullptr;
  AutoMoveAndRotate* autoMove = nullptr;
  std::string rez2dKamera;
  Vec3 mouseDownPos{}, mouseDownPos2{}, mouseUpPos{};
  double vremePocetka = 0;
  float pocetniUgao = 0;
  float pocetniQuaternion = 0, lokalniQuaternion = 0;
  float prethodniQuat = 0, praprethodniQuat = 0, prapraprethodniQuat = 0;
  bool prstNaFidget = false, poceoSwipe = false, enableFingerSwipe = true;

  void Bind(FieldBinder& b) override;

  void Update() override;

  // A swipe on the base: a fling of its sideways speed in world units a second.
  void FidgetSpin(Vec3 startPos, Vec3 stopPos, float time);

 private:
  Vec3 TackaSveta() const;
  float Ugao(Vec3 tacka) const;
  float UgaoDela() const;
  void PostaviUgao(float z);
};

}  // namespace bamboo
