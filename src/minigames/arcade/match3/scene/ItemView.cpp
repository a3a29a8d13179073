/*
 * Copies the state of a fruit onto its scene object and plays its animations. Sync reads the
 * model, picks the picture through ShowLook and then lets Animate combine the running effects into
 * one scale and turn. OnTrigger only sets timers, which Animate advances on the next Sync.
 * ShowPicture uses the same parts with no fruit behind them.
 */
#include "minigames/arcade/match3/scene/ItemView.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/Random.h"
#include "engine/kernel/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"
#include "minigames/arcade/match3/model/LevelManager.h"

namespace bamboo::match3 {

BAMBOO_REGISTER_COMPONENT(ItemView);

// Indexed by the fruit's colour number, the same number that names its "Fruit" prefab, so the
// order must match those prefabs.
const Color ItemView::kFruitColours[kColours] = {
    {0.878f, 0.353f, 0.353f, 1},  // apple red
    {0.961f, 0.616f, 0.220f, 1},  // orange
    {0.969f, 0.812f, 0.259f, 1},  // lemon yellow
    {0.475f, 0.741f, 0.365f, 1},  // pear green
    {0.290f, 0.494f, 0.851f, 1},  // blueberry blue
    {0.541f, 0.435f, 0.820f, 1},  // grape purple
};

namespace {

// Goes from 0 at t = 0 to 1 at t = 1, passing 1 on the way with a peak of about 1.1 near t = 0.58.
float EaseOutBack(float t) {
  const float c1 = 1.70158f, c3 = c1 + 1;
  return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
}

}  // namespace

void ItemView::Awake() { FindParts(); }

void ItemView::FindParts() {
  // A found sprite marks the search as done, so whichever of Awake and ShowPicture comes first
  // does the work.
  if (sprite_) return;
  GameObject& o = *gameObject();
  sprite_ = o.Find("Sprite");
  stripes_ = o.Find("Sprite/Stripes");
  topArrow_ = o.Find("Sprite/Stripes/TopArrow");
  bottomArrow_ = o.Find("Sprite/Stripes/BottomArrow");
  glow_ = o.Find("Sprite/Glow");
  awake_ = o.Find("Sprite/Awake");
  timer_ = o.Find("Timer");
  if (GameObject* t = o.Find("Timer/TimerText")) timerText_ = t->GetComponent<TextMesh>();
  arrow_ = o.Find("IngredientArrow");
  // Each fruit gets its own speed, so that the board does not breathe in step.
  wobbleSpeed_ = GameRandom(engine()).Range(0.02f, 0.07f);
}

void ItemView::InspectExtra(nlohmann::json& entry) const {
  if (auto it = item.lock()) {
    entry["item"] = {{"id", it->id},
                     {"COLOR", it->COLOR},
                     {"CurrentType", std::string(Name(it->CurrentType))},
                     {"awaken", it->awaken},
                     {"lit", it->lit},
                     {"falling", it->falling},
                     {"bombTimer", it->bombTimer}};
  }
}

// Each picture is made once, kept in looks_ under its key and afterwards only switched on or off.
// Colour 2 gives "Fruit2", or "Bomb2" for a bomb; the bomb's key holds the colour because each
// colour needs its own tinted copy of the one "Bomb" prefab.
void ItemView::ShowLook(int colour, ItemsTypes look, const std::string& ingredient) {
  const bool bomb = look == ItemsTypes::BOMB;
  const bool ingr = look == ItemsTypes::INGREDIENT;
  if (arrow_) arrow_->SetActive(ingr);
  std::string key = bomb ? "Bomb" : ingr ? "Ingredient_" + ingredient : colour >= 0 ? "Fruit" + std::to_string(colour) : "";
  if (bomb) key += std::to_string(colour);
  if (key == shownLook_ || !sprite_) return;
  for (auto& [k, o] : looks_)
    if (k == shownLook_) o->SetActive(false);
  // Stored before the prefab is made, so a picture that fails to load is not tried again on each
  // frame.
  shownLook_ = key;
  if (key.empty()) return;
  for (auto& [k, o] : looks_)
    if (k == key) {
      o->SetActive(true);
      return;
    }
  std::string prefab = bomb ? "Bomb" : key;
  GameObject* o = engine().scenes().Instantiate("match3/looks/" + prefab, sprite_);
  if (!o) return;
  if (bomb && colour >= 0 && colour < kColours)
    if (GameObject* ball = o->Find("BombBall"))
      if (auto* r = ball->GetComponent<SpriteRenderer>()) r->color = kFruitColours[colour];
  looks_.push_back({key, o});
}

void ItemView::ShowPicture(int colour, ItemsTypes look, const std::string& ingredient) {
  // A slot's picture is set right after the slot is made, before its components woke.
  FindParts();
  ShowLook(colour, look, ingredient);
  if (stripes_) stripes_->SetActive(false);
  if (glow_) glow_->SetActive(false);
  if (awake_) awake_->SetActive(false);
  if (timer_) timer_->SetActive(false);
  // Already past the 0.25 s of the pop-in, which would otherwise start from the default of 0.
  appear_ = 1;
}

void ItemView::OnTrigger(std::string_view trigger) {
  if (trigger == "appear") appear_ = 0;
  if (trigger == "stop") land_ = 0;
  if (trigger == "destroy") destroy_ = 0;
  if (trigger == "disAppear") disappear_ = 0;
  if (trigger == "tip") tip_ = 0;
}

void ItemView::Sync(float dt) {
  auto it = item.lock();
  if (!it) return;
  transform().setLocalPosition(it->position);
  std::string ingredient;
  if (it->look == ItemsTypes::INGREDIENT) {
    const auto& targets = it->lm.level.ingrTarget;
    // A colour below kIngredientColour wraps to a huge index and fails the bounds test below.
    size_t i = size_t(it->COLOR - kIngredientColour);
    if (i < targets.size()) ingredient = targets[i].sprite;
  }
  ShowLook(it->COLOR, it->look, ingredient);
  if (stripes_) {
    stripes_->SetActive(it->stripes != ItemsTypes::NONE && it->look != ItemsTypes::BOMB);
    stripes_->transform().setLocalEulerAngles({0, 0, it->stripes == ItemsTypes::HORIZONTAL_STRIPPED ? 90.0f : 0.0f});
  }
  if (glow_) glow_->SetActive(it->lit);
  if (awake_) awake_->SetActive(it->awaken);
  if (timer_) timer_->SetActive(it->look == ItemsTypes::BOMB && it->bombSetUp);
  if (timerText_) timerText_->text = std::to_string(std::max(it->bombTimer, 0));
  // Closes a share of the remaining gap per frame: at 60 frames a second about 23%, so waking goes
  // from 1 to about 1.033 in the first frame. The cap at 1 stops a long frame from overshooting.
  awake_scale_ += ((it->awaken ? 1.14f : 1.0f) - awake_scale_) * std::min(1.0f, dt * 14);
  Animate(dt);
}

void ItemView::Animate(float dt) {
  if (!sprite_) return;
  // The stripes' arrows slide out and back, one second each way.
  arrowsTime_ += dt;
  float leg = std::fmod(arrowsTime_, 2.0f);
  float slide = 0.12f * (leg < 1 ? leg : 2 - leg);
  if (topArrow_) topArrow_->transform().setLocalPosition({0, 0.62f + slide, -0.02f});
  if (bottomArrow_) bottomArrow_->transform().setLocalPosition({0, -0.62f - slide, -0.02f});

  // The idle wobble: a slow breath between the fruit's own width and a little narrower.
  wobble_ += (wobbleBack_ ? dt : -dt) * wobbleSpeed_;
  // The width drifts between 1 and about 0.95, turning round at each limit, while the height does
  // the opposite.
  if (wobble_ < -0.05f) wobbleBack_ = true;
  if (wobble_ > 0) wobbleBack_ = false;

  // The effects below multiply into the same two factors, so several can run at once.
  float sx = 1 + wobble_, sy = 1 - wobble_;
  if (appear_ >= 0 && appear_ < 0.25f) {
    appear_ += dt;
    float k = 0.3f + 0.7f * EaseOutBack(std::min(appear_ / 0.25f, 1.0f));
    sx *= k, sy *= k;
  }
  if (land_ >= 0) {
    land_ += dt;
    float t = std::min(land_ / 0.18f, 1.0f);
    // Half a sine wave: at mid-landing the fruit is 12% wider and 12% flatter, and it ends back in
    // shape.
    float squash = 0.12f * std::sin(t * 3.14159f);
    sx *= 1 + squash, sy *= 1 - squash;
    if (t >= 1) land_ = -1;
  }
  if (destroy_ >= 0) {
    destroy_ += dt;
    float t = std::min(destroy_ / 0.3f, 1.0f);
    // Swells to 1.3 in the first 0.09 s, then shrinks to nothing at 0.3 s. The timer is not reset,
    // so the fruit stays at zero size afterwards; disappear_ works the same way.
    float k = t < 0.3f ? 1 + t : std::max(0.0f, 1.3f * (1 - (t - 0.3f) / 0.7f));
    sx *= k, sy *= k;
  }
  if (disappear_ >= 0) {
    disappear_ += dt;
    float k = std::max(0.0f, 1 - disappear_ / 0.6f);
    sx *= k, sy *= k;
  }
  float turn = 0;
  if (tip_ >= 0) {
    // The hint: a little hop with a wiggle, twice.
    tip_ += dt;
    float t = std::min(tip_ / 0.8f, 1.0f);
    // Two full waves in 0.8 s. The turn also fades with time: at t = 0.125 the wave is 1 and the
    // turn 12 * 0.875 = 10.5 degrees.
    float wave = std::sin(t * 2 * 3.14159f * 2);
    sx *= 1 + 0.1f * std::fabs(wave), sy *= 1 + 0.1f * std::fabs(wave);
    turn = 12 * wave * (1 - t);
    if (t >= 1) tip_ = -1;
  }
  // Applied to the sprite and not to the whole object, so the timer label beside it neither
  // stretches nor turns.
  sprite_->transform().setLocalEulerAngles({0, 0, turn});
  sprite_->transform().setLocalScale({sx * awake_scale_, sy * awake_scale_, 1});
}

}  // namespace bamboo::match3
