/*
 * Turns a press into an object name through the tap gate, sets that object's pressed flag and
 * clears it on release. The name stays in pom between frames, so the release clears the flag of
 * the object pressed even if the pointer has moved away.
 */
#include "core/startup/ForcedUpdateScreen.h"

#include "core/screen/ClickGate.h"
#include "core/flow/TapPattern.h"
#include "engine/render/Camera.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/input/Input.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(ForcedUpdateScreen);

void ForcedUpdateScreen::Update() {
  if (!hudCamera) return;
  const Input& input = Input::Of(engine());
  Vec3 p = input.mousePosition();
  if (input.GetMouseButtonDown(0)) {
    rez = ClickGate::ImeObjekta(*hudCamera, {p.x, p.y});
    pom = rez;
    TapPattern::SetPressedFlag(engine(), pom, true);
  }
  if (input.GetMouseButtonUp(0)) {
    // A release over "GoDugme" has nothing to open.
    TapPattern::SetPressedFlag(engine(), pom, false);
  }
}

}  // namespace bamboo
