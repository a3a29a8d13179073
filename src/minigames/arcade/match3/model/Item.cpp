/*
 * Carries one fruit from its first activation to its removal, mostly through sequences started on
 * the level manager's runner under the fruit's life token. A fruit and its square point at each
 * other, and the methods that move or destroy it keep both links in step. A kind change is
 * announced by writing NextType and calling ChangeType, and takes effect once the fruit has
 * appeared. Destruction frees the square first, then reports score and goals to the manager, and
 * ends in Remove.
 */
#include "minigames/arcade/match3/model/Item.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Text.h"
#include "core/state/CoinsKontroler.h"
#include "core/state/KeyStore.h"
#include "engine/kernel/Random.h"
#include "minigames/arcade/match3/model/LevelManager.h"
#include "minigames/arcade/match3/model/Square.h"

namespace bamboo::match3 {

Item::Item(LevelManager& lm, int id) : lm(lm), id(id) {}

Vec3 Item::OnSquare(const Square& s) { return s.position + Vec3(0, 0, -0.2f); }

void Item::Trigger(const char* name) {
  Match3Event e{EventKind::ItemTrigger};
  e.itemId = id;
  e.name = name;
  e.position = position;
  lm.Emit(std::move(e));
  if (std::string_view(name) == "appear") PlayAppear();
}

void Item::PlayAppear() {
  // Only the newest appear animation may set appeared. If a second one starts 0.1 s after the
  // first, the first timer finds an old number at 0.25 s and the second sets the flag at 0.35 s.
  int gen = ++appearGeneration_;
  lm.runner().Start(AppearSequence(gen), LifeToken());
}

Steps Item::AppearSequence(int generation) {
  co_await Wait(kAppearSeconds);
  if (generation == appearGeneration_) SetAppeared();
}

void Item::Activate() {
  if (activated || removed) return;
  activated = true;
  falling = true;
  // Must run before NextType is cleared below, because GenColor reads it to decide whether a
  // striped replacement keeps its colour.
  GenColor(-1, false);
  if (NextType != ItemsTypes::NONE) {
    // A replacement takes the promised kind on the spot.
    CurrentType = NextType;
    NextType = ItemsTypes::NONE;
    // GenColor starts no fall for a striped replacement, so the fruit is put on its square here.
    if (square) position = OnSquare(*square);
    falling = false;
  }
}

// Draws a colour that differs from those of the left, right and lower neighbours, as far as fruits
// can pass between the squares. With a limit of 5 and neighbours of colours 1 and 3, the draw is
// among 0, 2 and 4. If nothing is left, any colour below the limit may come.
void Item::GenColor(int exceptColor, bool /*onlyNONEType*/) {
  const int limit = std::max(lm.level.colorLimit, 1);
  std::vector<int> taken;
  if (square) {
    auto look = [&](Square* s, bool byGoInto) {
      if (!s || !s->item) return;
      if (byGoInto ? s->CanGoInto() : s->CanGoOut()) taken.push_back(s->item->COLOR);
    };
    if (square->col > 0) look(lm.GetSquare(square->col - 1, square->row), true);
    look(lm.GetSquare(square->col + 1, square->row), false);
    look(lm.GetSquare(square->col, square->row + 1), false);
  }
  std::vector<int> candidates;
  for (int c = 0; c < limit; ++c)
    if (c != exceptColor && std::find(taken.begin(), taken.end(), c) == taken.end()) candidates.push_back(c);
  int colour = candidates.empty() ? lm.random().Range(0, limit)
                                  : candidates[size_t(lm.random().Range(0, int(candidates.size())))];

  // The colour above is drawn even when it is dropped here, so a replacement uses up a random
  // number like any other fruit.
  if (NextType == ItemsTypes::VERTICAL_STRIPPED || NextType == ItemsTypes::HORIZONTAL_STRIPPED) {
    // A replacement keeps the colour it was given and shows its stripes where it stands.
    return;
  }
  COLOR = colour;
  look = ItemsTypes::NONE;
  if (!square) return;
  if (lm.level.target == Target::COLLECT) {
    for (int i = 0; i < lm.NumIngredients && i < int(lm.level.ingrTarget.size()); ++i) {
      int onBoard = int(lm.GetIngredients(-1).size());
      // The chance of an ingredient shrinks with those already on the board: one in 10 with none,
      // one in 30 with two.
      int roll = lm.random().Range(0, 10 * onBoard + 10);
      if (roll != 0) continue;
      // An ingredient dealt into the last row would be collected by the next CheckIngredient
      // without any play.
      if (square->row == lm.maxRows - 1) continue;
      // This is the amount still to collect, as StartAnimateIngredient lowers it, so no more
      // ingredients stand on the board than the goal can still take.
      const int wanted = lm.level.ingrTarget[size_t(i)].count;
      if (wanted < 1 || int(lm.GetIngredients(i).size()) >= wanted) continue;
      SetIngr(i);
      return;
    }
  }
  lm.runner().Start(FallingCor(square, true), LifeToken());
}

void Item::SetIngr(int i) {
  // The offset keeps ingredients apart from fruit colours and carries the goal entry's index,
  // which GetIngredients and CheckCollectedTarget compare against.
  COLOR = kIngredientColour + i;
  CurrentType = ItemsTypes::INGREDIENT;
  look = ItemsTypes::INGREDIENT;
  if (square) lm.runner().Start(FallingCor(square, true), LifeToken());
}

void Item::SetAppeared() { appeared = true; }

void Item::AwakeItem() {
  awaken = true;
  Trigger("Idle");
  if (CurrentType == ItemsTypes::BOMB) SetLight();
}

void Item::SleepItem() {
  awaken = false;
  Trigger("IdleStop");
  // Clears the glow whether AwakeItem set it for a bomb or TouchHeld for a fruit at a flower's
  // place in the chain.
  lit = false;
}

void Item::SetLight() { lit = true; }

void Item::SetColor(int col) { COLOR = col; }

void Item::StartFalling() {
  if (falling || !square || removed) return;
  lm.runner().Start(FallingCor(square, true), LifeToken());
}

Steps Item::FallingCor(Square* target, bool animate) {
  // A newer fall of the same fruit takes over from this one.
  const int generation = ++fallGeneration_;
  falling = true;
  const double start = lm.runner().Now();
  const Vec3 from = position;
  const Vec3 to = OnSquare(*target);
  float speed = 10;
  const float distance = Vec3::Distance(from, to);
  // A fruit this close counts as landed and keeps its position. This lets the cascade call
  // StartFalling on every fruit, moved or not.
  if (distance <= 0.5f) {
    falling = false;
    co_return;
  }
  for (;;) {
    co_await NextPhysicsStep();
    if (generation != fallGeneration_) co_return;
    speed += 0.2f;
    // The growing speed multiplies the whole time since the start, not just the last step. If five
    // steps took 0.1 s, speed is 11 and a fall of length 2 is 0.1 * 11 / 2 = 0.55 done.
    float fraction = float((lm.runner().Now() - start) * speed / distance);
    float f = std::clamp(fraction, 0.0f, 1.0f);
    position = from + (to - from) * f;
    // The flag drops after 30% of the way, so IsAllItemsFallDown lets the cascade go on while
    // fruits are still visibly moving.
    if (fraction > 0.3f) falling = false;
    if (fraction >= 1) break;
  }
  if (animate) {
    Trigger("stop");
    lm.Sound("drop", -1);
  }
  falling = false;
}

// Slides the fruit one square diagonally down, to the right if possible, else to the left. True
// tells the cascade that squares have changed and another pass is needed.
bool Item::GetNearEmptySquares() {
  if (!square || !square->CanGoOut()) return false;
  auto slide = [&](int dc) {
    if (square->row >= lm.maxRows - 1) return false;
    int c = square->col + dc;
    if (c < 0 || c >= lm.maxCols) return false;
    Square* t = lm.GetSquare(c, square->row + 1);
    if (!t || !t->CanFallInto() || t->item || falling) return false;
    // The target is taken before the fall begins, so the next fruit in the same scan already finds
    // it occupied.
    CheckNeedToFall(t);
    lm.runner().Start(FallingCor(t, true), LifeToken());
    return true;
  };
  return slide(+1) || slide(-1);
}

void Item::CheckNeedToFall(Square* target) {
  if (!target) return;
  // The old square may drop its pointer first because the manager's items list still owns the
  // fruit. The comparison spares another fruit that has since taken the square.
  if (square && square->item.get() == this) square->item = nullptr;
  target->item = shared_from_this();
  square = target;
}

void Item::ChangeType() {
  if (removed) return;
  lm.runner().Start(ChangeTypeSequence(), LifeToken());
}

Steps Item::ChangeTypeSequence() {
  const ItemsTypes next = NextType;
  if (next == ItemsTypes::VERTICAL_STRIPPED || next == ItemsTypes::HORIZONTAL_STRIPPED) {
    StripeEffect(next);
    Trigger("appear");
    lm.Sound("appearStipedColorBomb");
  } else if (next == ItemsTypes::BOMB) {
    Trigger("appear");
    lm.Sound("appearStipedColorBomb");
  }
  while (!appeared) co_await NextPhysicsStep();
  // NextType is read again rather than taken from next: a fresh fruit's Activate may have adopted
  // the kind during the wait and cleared the promise, and then nothing is left to do.
  if (NextType == ItemsTypes::BOMB) {
    look = ItemsTypes::BOMB;
    SetupBomb();
  }
  if (NextType != ItemsTypes::NONE) {
    CurrentType = NextType;
    NextType = ItemsTypes::NONE;
  }
}

void Item::StripeEffect(ItemsTypes type) {
  stripes = type;
  Match3Event e{EventKind::StripeAppear};
  e.itemId = id;
  e.position = position;
  lm.Emit(std::move(e));
}

void Item::DestroyItem(bool showScore, const std::string& /*anim_name*/, bool /*explEffect*/, bool directly) {
  if (destroying || removed) return;
  destroying = true;
  // The square lets go at once, but the fruit keeps its square pointer, which DestroyingSequence
  // needs for the cage, the layers underneath and a replacement.
  if (square && square->item.get() == this) square->item = nullptr;
  lm.runner().Start(DestroyingSequence(showScore, directly), LifeToken());
}

Steps Item::DestroyingSequence(bool showScore, bool directly) {
  // Holds the fruit alive to the end of the sequence, since its square has let go and Remove takes
  // it out of the items list.
  ItemPtr self = shared_from_this();
  Trigger("IdleStop");
  if (IsExtraItem()) {
    Trigger("destroy");
    lm.CoinsWon += 1;
    Match3Event coins{EventKind::CoinsWon};
    coins.value = lm.CoinsWon;
    lm.Emit(coins);
    // Straight into the stored balance, within the wallet's cap.
    KeyStore::SetInt("brojKoina", CoinsKontroler::Credit(KeyStore::GetInt("brojKoina"), 1));
    lm.Mission(10);
    lm.Mission(22);
    lm.Mission(73);
  }
  bool exploding = false;
  if (CurrentType != ItemsTypes::INGREDIENT) {
    if (square && square->type == SquareTypes::WIREBLOCK && square->cageHP >= 1) {
      // The cage holds: the fruit stays in it.
      destroying = false;
      square->item = self;
      co_return;
    }
    Trigger("destroy");
    if (Explosion* expl = lm.GetExplFromPool()) {
      exploding = true;
      expl->item = self;
      expl->color = COLOR;
      expl->position = position;
      Match3Event e{EventKind::Explosion};
      e.itemId = id;
      e.value = COLOR;
      e.position = position;
      lm.Emit(std::move(e));
      lm.Sound("pops", -1);
      lm.runner().Start(ExplosionEnd(), LifeToken());
    }
  }
  if (showScore) lm.PopupScore(lm.scoreForItem, position, COLOR);
  lm.CheckCollectedTarget(this);
  // Without an explosion from the pool no ExplosionEnd was started, so waiting for
  // animationFinished would never end.
  if (CurrentType == ItemsTypes::NONE && exploding)
    while (!animationFinished) co_await NextPhysicsStep();
  if (square) square->DestroyBlock();
  if (directly) {
    if (CurrentType == ItemsTypes::VERTICAL_STRIPPED) DestroyVertical(false);
    if (CurrentType == ItemsTypes::HORIZONTAL_STRIPPED) DestroyHorizontal(false);
  }
  if (NextType != ItemsTypes::NONE && square) {
    // A flower was flying to it: the promised striped fruit takes its place at once.
    ItemPtr n = square->GenItem(true);
    if (n) {
      // Kind and colour are written before the new fruit's first Activate, which then keeps both.
      n->NextType = NextType;
      n->SetColor(COLOR);
      n->ChangeType();
    }
  }
  Remove();
}

Steps Item::ExplosionEnd() {
  co_await Wait(kExplosionSeconds);
  SetAnimationDestroyingFinished();
}

// Takes a fruit away without score, goal or damage to layers. Its square is free immediately, so
// ReGenLevel can put a new fruit there while this one fades for a second.
void Item::SmoothDestroy() {
  if (removed) return;
  if (square && square->item.get() == this) square->item = nullptr;
  Trigger("disAppear");
  lm.runner().Start(SmoothDestroySequence(), LifeToken());
}

Steps Item::SmoothDestroySequence() {
  ItemPtr self = shared_from_this();
  co_await Wait(1);
  Remove();
}

void Item::DestroyHorizontal(bool boost) {
  if (removed) return;
  lm.runner().Start(Line(true, boost), LifeToken());
}

void Item::DestroyVertical(bool boost) {
  if (removed) return;
  lm.runner().Start(Line(false, boost), LifeToken());
}

Steps Item::Line(bool horizontal, bool boost) {
  ItemPtr self = shared_from_this();
  lm.Sound("strippedExplosion", 0, true);
  lm.StrippedShow(position, horizontal);
  if (square) {
    std::vector<Square*> squares = horizontal ? lm.GetRowSquare(square->row) : lm.GetColumnSquare(square->col);
    for (Square* s : squares) {
      if (s == square) continue;
      if (ItemPtr it = s->item) {
        if (it->CurrentType == ItemsTypes::INGREDIENT) continue;
        if (!s->CheckDamage(5)) continue;
        // The mark is set before the struck fruit's own line starts, so striped fruits in each
        // other's lines set each other off only once.
        if (it->extraChecked) continue;
        if (it->CurrentType == ItemsTypes::VERTICAL_STRIPPED) {
          it->extraChecked = true;
          it->DestroyHorizontal(false);
        } else if (it->CurrentType == ItemsTypes::HORIZONTAL_STRIPPED) {
          it->extraChecked = true;
          it->DestroyVertical(false);
        } else {
          it->DestroyItem(true, "", false, true);
        }
      } else if (s->type == SquareTypes::BLOCK || s->type == SquareTypes::SOLIDBLOCK ||
                 s->type == SquareTypes::THRIVING) {
        s->DestroyBlock();
      }
    }
  }
  co_await NextPhysicsStep();
  // For a fruit that is already being destroyed this call returns at once; otherwise the fruit
  // goes with its line.
  if (!boost) DestroyItem(true, "", false, true);
}

void Item::SetupBomb() {
  Trigger("package_idle");
  // A positive timer was handed over by InitBombsSequence and is kept. Other fruits sit at zero or
  // below, since BombTick counts them down too, and get the level's full value.
  if (bombTimer <= 0) bombTimer = lm.level.bombTimer;
  bombSetUp = true;
}

void Item::BombTick() {
  bombTimer -= 1;
  // With a timer of 5 the bomb fails on the fifth tick. If the game is not in Playing then, the
  // timer stays at or below zero and the bomb fails on the next tick that is.
  if (bombTimer > 0 || CurrentType != ItemsTypes::BOMB || lm.gameStatus() != GameState::Playing) return;
  lm.SetGameStatus(GameState::PreFailedBomb);
  AwakeItem();
  bombSetUp = false;
  if (square && square->item.get() == this) square->item = nullptr;
  square = nullptr;
  Match3Event e{EventKind::BombFailed};
  e.itemId = id;
  e.position = position;
  lm.Emit(std::move(e));
  if (lm.bombFailedAnimation) {
    // The animation may outlast the fruit; a weak pointer turns the late callback into nothing
    // instead of keeping the fruit alive.
    std::weak_ptr<Item> weak = shared_from_this();
    lm.bombFailedAnimation(*this, [weak] {
      if (auto it = weak.lock()) it->BombFailedAnimCallBack();
    });
  } else {
    BombFailedAnimCallBack();
  }
}

void Item::BombFailedAnimCallBack() { lm.SetGameStatus(GameState::GameOver); }

void Item::Remove() {
  if (removed) return;
  removed = true;
  life_.reset();
  if (square && square->item.get() == this) square->item = nullptr;
  // Erasing comes last because it may drop the final owner, after which no member may be touched.
  // Callers that walk the items list while removing work on a copy.
  std::erase_if(lm.items, [this](const ItemPtr& p) { return p.get() == this; });
}

}  // namespace bamboo::match3
