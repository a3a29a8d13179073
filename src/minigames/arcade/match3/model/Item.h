#pragma once
// One fruit of the connect-three board: its colour and kind, its way from creation (falling in,
// appearing) through the chain (awake, lit) to destruction, which pays score and coins, reports
// goals and wears down what lies under it. Striped fruits fire lines, bombs count down.
#include <memory>
#include <string>

#include "engine/kernel/Math.h"
#include "minigames/arcade/match3/model/Match3Types.h"
#include "minigames/arcade/match3/model/StepRunner.h"

namespace bamboo::match3 {

class LevelManager;
class Square;

class Item : public std::enable_shared_from_this<Item> {
 public:
  // Seconds of the appear animation and of the explosion's animation (their end events).
  static constexpr double kAppearSeconds = 0.25;
  static constexpr double kExplosionSeconds = 0.35;

  Item(LevelManager& lm, int id);
  Item(const Item&) = delete;
  Item& operator=(const Item&) = delete;

  LevelManager& lm;
  const int id;
  Square* square = nullptr;
  int COLOR = -1;  // -1 until the first activation chose it
  ItemsTypes CurrentType = ItemsTypes::NONE;
  ItemsTypes NextType = ItemsTypes::NONE;
  // The picture it shows: plain, striped (vertical or horizontal), bomb or ingredient.
  ItemsTypes look = ItemsTypes::NONE;
  // The striped decoration attached (VERTICAL_STRIPPED or HORIZONTAL_STRIPPED), NONE without.
  ItemsTypes stripes = ItemsTypes::NONE;
  Vec3 position;  // board-local
  bool falling = false;
  bool justCreatedItem = false;
  bool activated = false;
  bool destroying = false;
  bool appeared = false;
  bool animationFinished = false;
  bool awaken = false;
  bool lit = false;  // the glow shown around a lit fruit (a bomb's glow while it is awake)
  bool extraChecked = false;
  bool removed = false;
  int bombTimer = 0;
  bool bombSetUp = false;  // the timer label and the wick are shown

  // Expires when the fruit is removed; its sequences end with it.
  std::weak_ptr<void> LifeToken() const { return life_; }

  // The first activation, at the start of the frame after it was made.
  void Activate();
  void GenColor(int exceptColor, bool onlyNONEType);
  void SetIngr(int i);
  void SetAppeared();
  void AwakeItem();
  void SleepItem();
  void SetLight();
  void SetColor(int col);
  void StartFalling();
  bool GetNearEmptySquares();
  void CheckNeedToFall(Square* target);
  void ChangeType();
  void StripeEffect(ItemsTypes type);
  void DestroyItem(bool showScore = false, const std::string& anim_name = "", bool explEffect = false,
                   bool directly = false);
  void SetAnimationDestroyingFinished() { animationFinished = true; }
  void SmoothDestroy();
  bool IsExtraItem() const {
    return CurrentType == ItemsTypes::VERTICAL_STRIPPED || CurrentType == ItemsTypes::HORIZONTAL_STRIPPED;
  }
  void DestroyHorizontal(bool boost);
  void DestroyVertical(bool boost);
  void SetupBomb();
  void BombTick();
  void BombFailedAnimCallBack();

  // Takes the fruit off the board for good (the object is removed).
  void Remove();
  // Fires an animator trigger of the fruit (the scene animates it); "appear" plays the appear
  // animation again, whose end sets `appeared`.
  void Trigger(const char* name);
  void PlayAppear();
  // The position a fruit has on its square: the square's, 0.2 towards the viewer.
  static Vec3 OnSquare(const Square& s);

 private:
  Steps FallingCor(Square* target, bool animate);
  Steps DestroyingSequence(bool showScore, bool directly);
  Steps SmoothDestroySequence();
  Steps ChangeTypeSequence();
  Steps Line(bool horizontal, bool boost);
  Steps AppearSequence(int generation);
  Steps ExplosionEnd();

  std::shared_ptr<char> life_ = std::make_shared<char>(0);
  int fallGeneration_ = 0;
  int appearGeneration_ = 0;
};

}  // namespace bamboo::match3
