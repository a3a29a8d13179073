#pragma once
// The headless runner's input and drawing verbs. They feed the same input queue as the window.
//   tap NAME            press, and release a frame later, at the screen point of the active
//                       collider of that name, seen by the topmost camera that draws its layer
//   press/move/release X Y   the pointer, in screenshot pixels (origin top-left, y down)
//   key NAME            "back" (the Back key) or a key name of engine/Input.h
//   screenshot FILE.png the current frame, drawn offscreen
#include <optional>
#include <string_view>

#include "engine/kernel/Math.h"

namespace bamboo {

class Engine;
class HeadlessRunner;

void InstallPresentationVerbs(HeadlessRunner& runner, Engine& engine);

// The game screen point (y up) where a tap on the named object lands; none (and a log line)
// when no active collider has that name or no camera shows it.
std::optional<Vec2> TapPoint(Engine& engine, std::string_view name);

}  // namespace bamboo
