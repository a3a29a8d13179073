#pragma once
// Places the active children of an interface element in a grid of equal cells: a row of cells
// left to right, then the next row below, each child's rectangle made the cell's size. The grid
// has a fixed number of columns, a fixed number of rows (columns as many as that needs), or
// (Flexible) as many columns as fit the element's width; the whole grid is aligned inside the
// element's rectangle by childAlignment. It lays out at the end of every frame and whenever
// SetLayout is called; children become anchored to the element's top-left corner.
#include <string_view>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"
#include "engine/render/Text.h"

namespace bamboo {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
bool EnumFromString(std::string_view s, GridConstraint& out);

class GridLayoutGroup : public Component {
  BAMBOO_COMPONENT(GridLayoutGroup)
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing;
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;  // columns or rows; below 1 counts as 1
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  void Bind(FieldBinder& b) override;
  void LateUpdate() override { SetLayout(); }
  // Places the children now.
  void SetLayout();
  // The columns and rows the active children take now.
  int columns() const;
  int rows() const;
  // The width and height of the grid of the active children.
  Vec2 gridSize() const;

 private:
  int ActiveChildren() const;
};

// The size of an interface element's rectangle in its canvas's units: its size delta plus the
// part of its parent's rectangle between its anchors; a root canvas has the screen's size (its
// camera's viewport for a camera canvas) divided by its scale factor, or its own size in the world.
Vec2 InterfaceRectSize(const GameObject& element);

}  // namespace bamboo
