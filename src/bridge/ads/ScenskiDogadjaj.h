#pragma once
// An event a scene sets up: "Object.Method" in the scene file sends that message to the active
// object of that name; code may hang a handler of its own on it as well.
#include <functional>
#include <string>

namespace bamboo {

class Engine;

struct ScenskiDogadjaj {
  std::string poruka;  // "Object.Method"; empty: none
  std::function<void()> kod;

  void Invoke(Engine& engine) const;
};

}  // namespace bamboo
