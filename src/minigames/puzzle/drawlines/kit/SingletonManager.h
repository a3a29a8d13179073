#pragma once
// Makes the draw-lines managers that must exist once per visit: each template (a prefab) whose
// object name is not found among the objects is created under that name as a root. The managers
// themselves stay alive across the board loads.
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class SingletonManager : public Component {
  BAMBOO_COMPONENT(SingletonManager)
 public:
  struct Menadzer {
    std::string ime;    // the object's name
    std::string prefab; // under prefabs/
    void Bind(FieldBinder& b) { b("ime", ime)("prefab", prefab); }
  };
  std::vector<Menadzer> managers;

  void Bind(FieldBinder& b) override { b("managers", managers); }
  void Awake() override;
};

}  // namespace bamboo
