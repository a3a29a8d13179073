/*
 * Turns script commands into queued input events and screenshots. Pointer verbs convert screenshot
 * pixels to screen points with y up, while tap finds its point by projecting a named object's
 * collider through a camera. The handlers hold references to the engine, and screenshot also to
 * the runner, so both must outlive them. Arguments are read without checks because
 * ParseRunnerScript has already tested their count and form.
 */
#include "platform/PresentationVerbs.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/render/Camera.h"
#include "engine/kernel/Engine.h"
#include "engine/input/Input.h"
#include "engine/kernel/Log.h"
#include "engine/input/Physics.h"
#include "engine/render/Presentation.h"
#include "platform/HeadlessRunner.h"

namespace bamboo {

namespace {

// The collider's centre in world space.
std::optional<Vec3> ColliderCentre(GameObject* o) {
  // Collider centres are stored in the object's own space, so each one goes through this matrix.
  // The first enabled component of a known collider type decides.
  const Affine m = o->transform().worldMatrix();
  for (const auto& c : o->components()) {
    if (!c->enabled()) continue;
    if (auto* b = dynamic_cast<BoxCollider*>(c.get())) return m.Apply(b->center);
    if (auto* s = dynamic_cast<SphereCollider*>(c.get())) return m.Apply(s->center);
    if (auto* q = dynamic_cast<QuadCollider*>(c.get())) return m.Apply(q->center);
    // A mesh has no stored centre, so the mean of its vertices is used: x values 0, 2 and 4 give
    // 2. A mesh without vertices is passed over, which also avoids dividing by zero.
    if (auto* mesh = dynamic_cast<MeshCollider*>(c.get()); mesh && !mesh->vertices.empty()) {
      Vec3 sum;
      for (Vec3 v : mesh->vertices) sum = {sum.x + v.x, sum.y + v.y, sum.z + v.z};
      const float n = static_cast<float>(mesh->vertices.size());
      return m.Apply({sum.x / n, sum.y / n, sum.z / n});
    }
    if (auto* k = dynamic_cast<CircleCollider2D*>(c.get())) return m.Apply({k->offset.x, k->offset.y, 0});
    if (auto* q = dynamic_cast<BoxCollider2D*>(c.get())) return m.Apply({q->offset.x, q->offset.y, 0});
  }
  return std::nullopt;
}

// Screenshot pixels (y down) of args[first], args[first + 1] as a screen point (y up).
Vec2 FromScreenshot(Engine& engine, const ScriptCommand& c, size_t first = 0) {
  float x = std::stof(c.args[first]), y = std::stof(c.args[first + 1]);
  // On a screen 600 high, a screenshot y of 100 becomes 500.
  return {x, static_cast<float>(Presentation::Of(engine).screenHeight()) - y};
}

}  // namespace

std::optional<Vec2> TapPoint(Engine& engine, std::string_view name) {
  std::optional<Vec3> centre;
  GameObject* target = nullptr;
  // Inactive objects and those without a usable collider are skipped. The first match is final: if
  // no camera shows it, others of the same name are not tried.
  for (GameObject* o : engine.FindAllNamed(name)) {
    if (!o->activeInHierarchy()) continue;
    if ((centre = ColliderCentre(o))) {
      target = o;
      break;
    }
  }
  if (!target) {
    Log::Warning("tap: no active collider named '" + std::string(name) + "'");
    return std::nullopt;
  }
  auto cams = Camera::AllCameras(engine);
  // Walked from the end, so when several cameras show the object the last in the list gives the
  // point.
  for (auto it = cams.rbegin(); it != cams.rend(); ++it) {
    Camera* cam = *it;
    if (!cam->SeesLayer(target->layer()) || !cam->targetTexture.empty()) continue;
    Vec3 s = cam->WorldToScreenPoint(*centre);
    // The centre must lie between the clip planes and inside the camera's own rectangle, or the
    // next camera is tried. Objects in front of the target are not considered.
    if (s.z < cam->nearClipPlane || s.z > cam->farClipPlane || !cam->pixelRect().Contains({s.x, s.y})) continue;
    return Vec2{s.x, s.y};
  }
  Log::Warning("tap: '" + std::string(name) + "' is not seen by any camera");
  return std::nullopt;
}

void InstallPresentationVerbs(HeadlessRunner& runner, Engine& engine) {
  runner.SetHandler("tap", [&engine](const ScriptCommand& c) {
    // Without a point nothing is queued; TapPoint has logged the reason, and the run is not marked
    // as failed.
    if (auto p = TapPoint(engine, c.args[0])) {
      Input& in = Input::Of(engine);
      in.QueuePointerMove(*p);
      in.QueuePointerDown(*p);
      in.QueuePointerUp(*p);
    }
  });
  runner.SetHandler("press", [&engine](const ScriptCommand& c) {
    Input& in = Input::Of(engine);
    Vec2 p = FromScreenshot(engine, c);
    in.QueuePointerMove(p);
    in.QueuePointerDown(p);
  });
  runner.SetHandler("move", [&engine](const ScriptCommand& c) {
    Input::Of(engine).QueuePointerMove(FromScreenshot(engine, c));
  });
  runner.SetHandler("release", [&engine](const ScriptCommand& c) {
    Input& in = Input::Of(engine);
    Vec2 p = FromScreenshot(engine, c);
    // The move comes first so that the pointer is at X Y when it goes up, even if no move verb led
    // there.
    in.QueuePointerMove(p);
    in.QueuePointerUp(p);
  });
  runner.SetHandler("touch", [&engine](const ScriptCommand& c) {
    Input& in = Input::Of(engine);
    const int id = std::stoi(c.args[0]);
    // The finger id and the action come first, so the coordinates start at the third argument.
    const Vec2 p = FromScreenshot(engine, c, 2);
    if (c.args[1] == "press") {
      in.QueueTouchDown(id, p);
    } else if (c.args[1] == "move") {
      // The parser lets only press, move and release through, so the last branch is release.
      in.QueueTouchMove(id, p);
    } else {
      in.QueueTouchMove(id, p);
      in.QueueTouchUp(id, p);
    }
  });
  runner.SetHandler("key", [&engine](const ScriptCommand& c) {
    std::string key = c.args[0];
    // Key names match in any case: "Back" becomes "back" before the comparison below.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char ch) { return std::tolower(ch); });
    if (key == "back") key = std::string(Input::kBackKey);
    Input& in = Input::Of(engine);
    in.QueueKeyDown(key);
    // A keyboard types the letter too, where a text field is listening (lower case: no Shift).
    if (in.textInputWanted() && (key.size() == 1 || key == "space")) in.QueueText(key == "space" ? " " : key);
    // Queued last, so typed text falls between the key's press and its release.
    in.QueueKeyUp(key);
  });
  // Text typed at once, as a phone's keyboard or a paste delivers it; only a focused field takes it.
  runner.SetHandler("type", [&engine](const ScriptCommand& c) {
    Input& in = Input::Of(engine);
    if (in.textInputWanted())
      in.QueueText(c.args[0]);
    else
      Log::Warning("type: no text field has focus; the text goes nowhere");
  });
  // The file's folder must exist: a mistyped path creates no folders, it fails the run.
  runner.SetHandler("screenshot", [&engine, &runner](const ScriptCommand& c) {
    const std::string& file = c.args[0];
    if (Presentation::Of(engine).CaptureScreenshot(file))
      Log::Info("screenshot: " + file);
    else
      runner.Fail(c, "cannot write " + file);
  });
}

}  // namespace bamboo
