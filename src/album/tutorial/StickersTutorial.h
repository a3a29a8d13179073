#pragma once
// The pointing hand of the album's hand tutorial. Moving, it presses on the waiting sticker, drags
// it to its slot in one second, lets go, and starts again from the sticker for as long as it is on.
// Standing, it taps on the spot where the sticker waits while the album shows another page. Its
// animator's "param" is 1 press, 2 hold, 3 release and 0 rest.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"

namespace bamboo {

class StickersTutorial : public Component {
  BAMBOO_COMPONENT(StickersTutorial)
 public:
  static constexpr float kPomakX = 0.385f, kPomakY = 0.42f;  // the fingertip is off the hand's centre

  GameObject* StickersTutHandMoving = nullptr;
  Vec3 startPosition, endPosition;
  float movingSpeed = 5;
  bool activeHand = false;      // travelling
  bool mainActiveHand = false;  // the moving hand is on

  void Bind(FieldBinder& b) override;
  void Update() override;

  void SetStartAndEndPosition(Vec3 startPos, Vec3 endPos);
  void ActivateHand();
  void DeactivateHand();
  void ActivateStandingHand();
  void DeactivateStandingHand();

 private:
  void Param(int v);
  float DuzinaStanja() const;
  Routine Pritisak();
  Routine Pustanje();
  Routine Stajanje();
};

}  // namespace bamboo
