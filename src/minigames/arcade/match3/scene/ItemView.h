#pragma once
// How one fruit of the board looks and moves: the picture of its colour (or its bomb or
// collectable), its stripes with their sliding arrows, the glow of a lit fruit, the bigger awake
// look while it is in the chain, a bomb's countdown, and the little animations of its life
// (popping in, landing, the idle wobble, popping when destroyed, fading when the board is dealt
// again). The object carries the collider the finger finds it by.
//
// The prefab "match3/Item" holds under "Sprite" the stripes ("Stripes" with "TopArrow" and
// "BottomArrow"), the "Glow" and the "Awake" ring; beside "Sprite" the bomb's "Timer" label (its
// "TimerText") and the collectables' "IngredientArrow". The picture itself is a prefab of
// "match3/looks/" made under "Sprite" when the fruit first shows it: "Fruit0" to "Fruit5", "Bomb"
// (its "BombBall" takes the fruit's colour) and "Ingredient_<name>" for each collectable.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/kernel/Component.h"
#include "minigames/arcade/match3/model/Match3Types.h"

namespace bamboo {
class SpriteRenderer;
class TextMesh;
}  // namespace bamboo

namespace bamboo::match3 {

class Item;

class ItemView : public Component {
  BAMBOO_COMPONENT(ItemView)
 public:
  // The colour of each fruit, for its bomb, its score and its explosion.
  static const Color kFruitColours[kColours];

  std::weak_ptr<Item> item;

  void Awake() override;
  void InspectExtra(nlohmann::json& entry) const override;

  // Follows the fruit (called once a frame by the scene).
  void Sync(float dt);
  void OnTrigger(std::string_view trigger);
  // Shows a picture without a fruit behind it (a copy flying to its goal slot).
  void ShowPicture(int colour, ItemsTypes look, const std::string& ingredient);

 private:
  void FindParts();
  void ShowLook(int colour, ItemsTypes look, const std::string& ingredient);
  void Animate(float dt);

  GameObject* sprite_ = nullptr;
  std::vector<std::pair<std::string, GameObject*>> looks_;
  std::string shownLook_;
  GameObject* stripes_ = nullptr;
  GameObject* topArrow_ = nullptr;
  GameObject* bottomArrow_ = nullptr;
  GameObject* glow_ = nullptr;
  GameObject* awake_ = nullptr;
  GameObject* timer_ = nullptr;
  TextMesh* timerText_ = nullptr;
  GameObject* arrow_ = nullptr;

  // Animation state: seconds since each started, -1 when not running.
  float appear_ = 0;
  float land_ = -1;
  float destroy_ = -1;
  float disappear_ = -1;
  float tip_ = -1;  // the hint wobble
  float arrowsTime_ = 0;
  float wobble_ = 0;
  float wobbleSpeed_ = 0;
  bool wobbleBack_ = false;
  float awake_scale_ = 1;
};

}  // namespace bamboo::match3
