#pragma once
// The salon paw's photo poses and the turn of the view with a finger on the photo screen: the
// paw's two animation numbers per pose, and the second pivot's turn, 30 degrees for every world
// unit the finger moved sideways on the interface camera. Only the three poses allow turning.
#include <cstdint>
#include <vector>

#include "engine/kernel/Math.h"

namespace bamboo {

class KontrolaKamereManikir {
 public:
  enum class StateOfHand : int32_t {
    Idle = 0,
    PaintingFinger1 = 1,
    PaintingFinger2 = 2,
    PaintingFinger3 = 3,
    PaintingFinger4 = 4,
    PaintingFinger5 = 5,
    PhotoshootIdle0 = 6,
    PhotoshootIdle1 = 7,
    PhotoshootIdle2 = 8,
  };
  static constexpr float kStepeniPoJedinici = 30.0f;

  int stanjeRuka = 0;     // "StanjeRuka"
  int stanjeFingers = 0;  // "StanjeFingers"
  bool canRotateCamera = false;
  bool rotateStarted = false;
  Vec3 prviPivot{0, 0, 0};   // local rotation angles of the first pivot
  Vec3 drugiPivot{0, 0, 0};  // and of the second, which the finger turns
  // The lit look of each pose button (the unlit look is the opposite).
  std::vector<bool> aktivni = std::vector<bool>(3, false);

  void SetState(StateOfHand s);
  void PostaviStanjePoziranje(int poza);
  void UpalioPoziranje() { PostaviStanjePoziranje(0); }
  void UgasioPoziranje();

  // A press that did not hit the interface, at world x `x` on the interface camera.
  void Pritisak(bool naInterfejsu, float x);
  void Pomeraj(float x);
  void Pustanje() { rotateStarted = false; }

 private:
  float pocetniX_ = 0;
  Vec3 pocetnaRotacija2_{0, 0, 0};
};

}  // namespace bamboo
