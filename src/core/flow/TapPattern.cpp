/*
 * Keeps one piece of state between frames, the name hit by the last press, and compares the name
 * under the release with it. Update tests the press before the release, so a press and release
 * within one frame still make a click. The animator flag is raised and lowered through the same
 * stored name.
 */
#include "core/flow/TapPattern.h"

#include "core/screen/ClickGate.h"
#include "engine/anim/Animator.h"
#include "engine/kernel/Engine.h"
#include "engine/input/Input.h"

namespace bamboo {

void TapPattern::SetPressedFlag(Engine& engine, const std::string& objectName, bool on) {
  if (objectName.empty()) return;
  // The object is looked up by name on each call, so one that has gone since the press is skipped
  // instead of being reached through an old pointer.
  if (GameObject* o = engine.Find(objectName))
    if (auto* a = o->GetComponent<Animator>()) a->SetBool(kPressedFlag, on);
}

std::string TapPattern::Press(const Camera& camera) {
  Input& input = Input::Of(camera.engine());
  Vec3 p = input.mousePosition();
  pressed_ = ClickGate::ImeObjekta(camera, {p.x, p.y});
  SetPressedFlag(camera.engine(), pressed_, true);
  return pressed_;
}

bool TapPattern::Release(const Camera& camera, std::string& name) {
  Input& input = Input::Of(camera.engine());
  Vec3 p = input.mousePosition();
  name = ClickGate::ImeObjekta(camera, {p.x, p.y});
  // Names are compared, not objects, so sliding between two objects that share a name still counts
  // as a click.
  return name == pressed_;
}

void TapPattern::ClearPressed(Engine& engine) { SetPressedFlag(engine, pressed_, false); }

void TapPattern::Update(const Camera& camera, const std::function<void(const std::string&)>& onClick) {
  Input& input = Input::Of(camera.engine());
  if (input.GetMouseButtonDown(0)) Press(camera);
  if (input.GetMouseButtonUp(0)) {
    std::string name;
    if (Release(camera, name)) onClick(name);
    // Also runs when the release was elsewhere; without it the flag would stay set on the pressed
    // object.
    ClearPressed(camera.engine());
  }
}

}  // namespace bamboo
