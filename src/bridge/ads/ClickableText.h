#pragma once
// A world text whose characters can be clicked: the click's ray is brought into the text's own
// space and met with its plane, and the character whose quad holds that point is the one hit.
#include <vector>

#include "bridge/ads/ScenskiDogadjaj.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/Math.h"
#include "engine/render/Camera.h"

namespace bamboo {

class TextMesh;

class ClickableText : public Component {
  BAMBOO_COMPONENT(ClickableText)
 public:
  // A character's quad in the text's local units: top-left and bottom-right corners (y up).
  struct Quad {
    Vec2 topLeft, bottomRight;
  };

  TextMesh* _text = nullptr;
  // The camera the clicks are pressed through.
  Camera* kamera = nullptr;
  ScenskiDogadjaj customEventOnTextClick;

  void Bind(FieldBinder& b) override;
  void Start() override;
  void Update() override;

  // One quad per laid-out character, in order.
  std::vector<Quad> CharacterQuads();
  // The character under the ray, or -1.
  int CharacterIndex(const Ray& worldRay);
  // The word around a character, for the log.
  std::string WordAt(int index);
  void OnPointerClick(Vec2 screen);

 private:
  bool pritisnuto_ = false;
};

}  // namespace bamboo
