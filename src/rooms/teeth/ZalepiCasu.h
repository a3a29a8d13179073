#pragma once
// What the teeth room's two cup pins share: each time its cup is shown, the cup moves to one edge
// of what the room's camera sees (y and z kept), and the world position of the tool standing in it
// is recorded as that tool's home.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"
#include "engine/render/Camera.h"

namespace bamboo {

class ZalepiCasu : public Component {
 public:
  Camera* GlavnaKamera = nullptr;
  GameObject* cetkica = nullptr;  // the tool standing in this cup
  float xPoz = 0;

  void Bind(FieldBinder& b) override { b("GlavnaKamera", GlavnaKamera)("cetkica", cetkica); }

 protected:
  // Moves the cup to the left or right edge and returns where its tool now stands.
  Vec3 Zalepi(bool desno, Vec3 dosadasnja);
};

}  // namespace bamboo
