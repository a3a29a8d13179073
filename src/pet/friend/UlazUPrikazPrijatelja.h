#pragma once
// Scene 16 is two things: the small pet's way into the house, and the friend's pet view. The
// view's part of the scene starts switched off; when the friends drawer asked for the view, this
// switches every other object of the scene off (so the way into the house neither shows nor loads
// the house) and the view on. Objects kept across loads stay as they are.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class UlazUPrikazPrijatelja : public Component {
  BAMBOO_COMPONENT(UlazUPrikazPrijatelja)
 public:
  GameObject* prikaz = nullptr;
  void Bind(FieldBinder& b) override { b("prikaz", prikaz); }
  void Awake() override;
};

}  // namespace bamboo
