#pragma once
// One cell of the draw-lines board ("GridCell-" + index, tag "GridCell"): its rounded square, its
// cover in the colour of the joined line over it, and the dot on it when it is one of a pair's.
// The rules live in the board's model; these fields show its state of the cell.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class GridCell : public Component {
  BAMBOO_COMPONENT(GridCell)
 public:
  int index = 0;
  GameObject* content = nullptr;  // the dot
  GameObject* cover = nullptr;
  bool currentlyUsed = false;
  bool isEmpty = true;
  int tragetIndex = -1;
  int gridLineIndex = -1;
  int elementPairIndex = -1;

  void Bind(FieldBinder& b) override {
    b("index", index)("content", content)("cover", cover)("currentlyUsed", currentlyUsed)("isEmpty", isEmpty);
    b("tragetIndex", tragetIndex)("gridLineIndex", gridLineIndex)("elementPairIndex", elementPairIndex);
  }
  // The cover shown in a colour, or hidden.
  void SetCoverColor(Color boja, bool shown);
};

}  // namespace bamboo
