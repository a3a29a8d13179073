/*
 * Tints a cell's cover sprite and switches the cover object on or off; with no cover bound it logs
 * and changes nothing.
 */
#include "minigames/puzzle/drawlines/board/GridCell.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Log.h"
#include "engine/render/Renderer.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(GridCell);

void GridCell::SetCoverColor(Color boja, bool shown) {
  if (!cover) {
    Log::Info("Undefined Cover");
    return;
  }
  if (auto* s = cover->GetComponent<SpriteRenderer>()) s->color = boja;
  cover->SetActive(shown);
}

}  // namespace bamboo
