/*
 * Turns the chosen photo pose into animation numbers and a sideways drag into an angle of the
 * second pivot. A pose must be set first, since Pritisak starts a drag only while canRotateCamera
 * is on; Pomeraj then turns the pivot until Pustanje.
 */
#include "minigames/creative/nailsalon/KontrolaKamereManikir.h"

namespace bamboo {

void KontrolaKamereManikir::SetState(StateOfHand s) {
  switch (s) {
    case StateOfHand::Idle:
      stanjeRuka = 0;
      stanjeFingers = 0;
      canRotateCamera = false;
      prviPivot = {0, 0, 0};
      break;
    case StateOfHand::PhotoshootIdle0:
    case StateOfHand::PhotoshootIdle1:
    case StateOfHand::PhotoshootIdle2:
      stanjeRuka = int(s) - int(StateOfHand::PhotoshootIdle0);
      stanjeFingers = 0;
      canRotateCamera = true;
      break;
    default:  // the painting zooms are the menu's, not a pose
      break;
  }
}

void KontrolaKamereManikir::PostaviStanjePoziranje(int poza) {
  // A pose outside 0..2 puts out every button and leaves the paw's state as it was.
  for (size_t i = 0; i < aktivni.size(); ++i) aktivni[i] = int(i) == poza;
  if (poza >= 0 && poza <= 2) SetState(StateOfHand(int(StateOfHand::PhotoshootIdle0) + poza));
}

void KontrolaKamereManikir::UgasioPoziranje() {
  // SetState resets only the first pivot and does not end a drag, so both are done here.
  drugiPivot = {0, 0, 0};
  rotateStarted = false;
  SetState(StateOfHand::Idle);
}

void KontrolaKamereManikir::Pritisak(bool naInterfejsu, float x) {
  if (naInterfejsu || !canRotateCamera) return;
  pocetniX_ = x;
  pocetnaRotacija2_ = drugiPivot;
  rotateStarted = true;
}

void KontrolaKamereManikir::Pomeraj(float x) {
  if (!rotateStarted) return;
  // Measured from the press, not from the last frame, so no error builds up: pressed at 1 and
  // moved to 1.5, the angle grows by 15 degrees.
  drugiPivot = {pocetnaRotacija2_.x, pocetnaRotacija2_.y - kStepeniPoJedinici * (pocetniX_ - x), pocetnaRotacija2_.z};
}

}  // namespace bamboo
