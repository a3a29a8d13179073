/*
 * Fires an event: the code handler runs first, then the scene's message goes to the object found
 * by name.
 */
#include "bridge/ads/ScenskiDogadjaj.h"

#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"

namespace bamboo {

void ScenskiDogadjaj::Invoke(Engine& engine) const {
  if (kod) kod();
  if (poruka.empty()) return;
  // The last dot splits, so "A.B.C" sends C to the object "A.B".
  size_t dot = poruka.rfind('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == poruka.size()) {
    Log::Warning("event \"" + poruka + "\" is not Object.Method");
    return;
  }
  if (GameObject* o = engine.Find(poruka.substr(0, dot))) {
    o->SendMessage(poruka.substr(dot + 1));
  } else {
    Log::Warning("event \"" + poruka + "\": no object");
  }
}

}  // namespace bamboo
