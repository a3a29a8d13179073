/*
 * Ties the badge to a board position once, then reads the square there afresh for each update.
 */
#include "minigames/arcade/match3/scene/Cage.h"

#include <string>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/render/Text.h"
#include "minigames/arcade/match3/scene/LevelManagerView.h"

namespace bamboo::match3 {

BAMBOO_REGISTER_COMPONENT(Cage);

void Cage::Start() {
  // Climbs to the nearest ancestor that the view maps to a square. If there is none, col stays -1,
  // square() returns null and the text is left alone.
  if (LevelManagerView* v = LevelManagerView::Instance)
    for (GameObject* o = gameObject()->parent(); o; o = o->parent())
      if (const Square* s = v->SquareFor(o)) {
        col = s->col;
        row = s->row;
        break;
      }
}

Square* Cage::square() const {
  LevelManagerView* v = LevelManagerView::Instance;
  return v && v->model() && col >= 0 ? v->model()->GetSquare(col, row) : nullptr;
}

void Cage::Update() {
  if (const Square* s = square(); HP && s) HP->text = std::to_string(s->cageHPPreview);
}

}  // namespace bamboo::match3
