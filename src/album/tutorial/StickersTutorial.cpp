/*
 * Runs one hand object through a drag loop or a tapping loop, with named routines for the timed
 * phases and Update for the travel. Both activations first put the hand on startPosition. In the
 * drag loop Pritisak sets activeHand, Update moves the hand and clears the flag on arrival, then
 * Pustanje takes the hand back and starts Pritisak again. Update moves nothing unless
 * mainActiveHand is set too.
 */
#include "album/tutorial/StickersTutorial.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Time.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(StickersTutorial);

namespace {
constexpr const char* kPritisak = "Pritisak";
constexpr const char* kPustanje = "Pustanje";
constexpr const char* kStajanje = "Stajanje";

// Moves at most step towards the target and lands exactly on it instead of passing it: with 3
// units left and a step of 0.06, d is scaled by 0.02.
Vec3 Ka(Vec3 from, Vec3 to, float step) {
  Vec3 d = to - from;
  float len = d.Length();
  if (len <= step || len == 0) return to;
  return from + d * (step / len);
}
}  // namespace

void StickersTutorial::Bind(FieldBinder& b) {
  b("StickersTutHandMoving", StickersTutHandMoving)("startPosition", startPosition)("endPosition", endPosition);
  b("movingSpeed", movingSpeed)("activeHand", activeHand)("mainActiveHand", mainActiveHand);
}

void StickersTutorial::SetStartAndEndPosition(Vec3 startPos, Vec3 endPos) {
  // The hand keeps its own depth whatever z the two points have; a start point at x 1, y 2 puts it
  // at x 0.615, y 1.58.
  const float z = StickersTutHandMoving ? StickersTutHandMoving->transform().position().z : 0.0f;
  startPosition = {startPos.x - kPomakX, startPos.y - kPomakY, z};
  endPosition = {endPos.x - kPomakX, endPos.y - kPomakY, z};
  // One unit a second per unit of distance: the travel takes one second.
  movingSpeed = Vec3::Distance(startPos, endPos);
}

void StickersTutorial::Param(int v) {
  if (!StickersTutHandMoving) return;
  if (auto* a = StickersTutHandMoving->GetComponent<Animator>()) a->SetInteger("param", v);
}

float StickersTutorial::DuzinaStanja() const {
  if (!StickersTutHandMoving) return 0;
  auto* a = StickersTutHandMoving->GetComponent<Animator>();
  return a ? a->GetCurrentStateInfo().length : 0;
}

void StickersTutorial::ActivateHand() {
  // The standing loop writes the same animator parameter, so it has to end before the press
  // begins.
  StopRoutine(kStajanje);
  if (StickersTutHandMoving) {
    StickersTutHandMoving->transform().setPosition(startPosition);
    StickersTutHandMoving->SetActive(true);
  }
  StopRoutine(kPritisak);
  StartRoutine(kPritisak, Pritisak());
  mainActiveHand = true;
}

void StickersTutorial::DeactivateHand() {
  StopRoutine(kStajanje);
  if (StickersTutHandMoving) StickersTutHandMoving->SetActive(false);
  activeHand = false;
  mainActiveHand = false;
}

void StickersTutorial::ActivateStandingHand() {
  if (StickersTutHandMoving) {
    StickersTutHandMoving->transform().setPosition(startPosition);
    StickersTutHandMoving->SetActive(true);
  }
  StopRoutine(kStajanje);
  StartRoutine(kStajanje, Stajanje());
}

// Ends the tapping but leaves the hand visible; DeactivateHand is what hides it.
void StickersTutorial::DeactivateStandingHand() { StopRoutine(kStajanje); }

void StickersTutorial::Update() {
  if (!mainActiveHand || !activeHand || !StickersTutHandMoving) return;
  Transform& t = StickersTutHandMoving->transform();
  t.setPosition(Ka(t.position(), endPosition, movingSpeed * static_cast<float>(time().deltaTime())));
  if (Vec3::Distance(t.position(), endPosition) < 0.1f) {
    // Cleared before the release starts, so that the next frame's Update does not start it again.
    activeHand = false;
    StopRoutine(kPustanje);
    StartRoutine(kPustanje, Pustanje());
  }
}

Routine StickersTutorial::Pritisak() {
  Param(1);
  co_await Wait(DuzinaStanja() + 0.1f);
  Param(2);
  activeHand = true;
}

Routine StickersTutorial::Pustanje() {
  Param(3);
  co_await Wait(0.7);
  Param(0);
  co_await Wait(0.01);
  if (StickersTutHandMoving) StickersTutHandMoving->transform().setPosition(startPosition);
  StopRoutine(kPritisak);
  StartRoutine(kPritisak, Pritisak());
}

Routine StickersTutorial::Stajanje() {
  while (!activeHand) {
    Param(1);
    co_await Wait(DuzinaStanja() + 0.1f);
    Param(2);
    co_await Wait(1.5);
    Param(0);
    co_await Wait(0.1);
  }
}

}  // namespace bamboo
