#pragma once
// Interface pieces held to the screen's edges: a panel placed by the screen's shape, objects
// snapped to the left or right edge of what a camera sees, and the pause button's fixed corner.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class Camera;

// Its anchored x becomes (screen width / screen height) x -470 on a letterboxed tall screen, else -400.
class ZalepiKanvas : public Component {
  BAMBOO_COMPONENT(ZalepiKanvas)
 public:
  void OnEnable() override;
};

// At start, moves to the x of the screen's right edge as seen by the camera (y and z kept); on a
// pillarboxed screen, the right edge of the camera's picture.
class zalepiDesno : public Component {
  BAMBOO_COMPONENT(zalepiDesno)
 public:
  Camera* GlavnaKameran = nullptr;
  float xPoz = 0;
  void Bind(FieldBinder& b) override { b("GlavnaKameran", GlavnaKameran); }
  void Start() override;
};

// The same for the left edge.
class zalepiLevo : public Component {
  BAMBOO_COMPONENT(zalepiLevo)
 public:
  Camera* GlavnaKamera = nullptr;
  float xPoz = 0;
  void Bind(FieldBinder& b) override { b("GlavnaKamera", GlavnaKamera); }
  void Start() override;
};

// At start, its anchored position becomes (-37, -40).
class SetStupidPause : public Component {
  BAMBOO_COMPONENT(SetStupidPause)
 public:
  void Start() override;
};

}  // namespace bamboo
