/*
 * Places the active children of an object in a grid of equal cells, filled row by row from the top
 * left. InterfaceRectSize works out the rectangle available, columns and rows derive the grid's
 * shape from the child count and the constraint, and gridSize turns that shape into an extent.
 * SetLayout combines them and writes the result into each child's RectTransform. Nothing is
 * cached, so each call sees the current children and fields.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "engine/ui/Interface.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(GridLayoutGroup);

// An unknown name returns false and leaves out as it was.
bool EnumFromString(std::string_view s, GridConstraint& out) {
  if (s == "Flexible") out = GridConstraint::Flexible;
  else if (s == "FixedColumnCount") out = GridConstraint::FixedColumnCount;
  else if (s == "FixedRowCount") out = GridConstraint::FixedRowCount;
  else return false;
  return true;
}

// Recurses up the parents until it meets a root canvas or an object without a RectTransform. With
// a parent 800 wide, anchors at 0.25 and 0.75 and a sizeDelta of -20, the width is 800 * 0.5 - 20
// = 380.
Vec2 InterfaceRectSize(const GameObject& element) {
  const auto* rt = element.GetComponent<RectTransform>();
  const auto* canvas = element.GetComponent<Canvas>();
  const GameObject* parent = element.parent();
  bool root = canvas != nullptr;
  // A canvas below another canvas is not a root; it is sized from its parent like any other
  // element.
  for (const GameObject* o = parent; o && root; o = o->parent()) root = o->GetComponent<Canvas>() == nullptr;
  if (root) {
    if (canvas->renderMode == RenderMode::WorldSpace) return rt ? rt->sizeDelta : Vec2{100, 100};
    const Presentation& p = Presentation::Of(element.engine());
    Rect px{0, 0, static_cast<float>(p.screenWidth()), static_cast<float>(p.screenHeight())};
    if (canvas->renderMode == RenderMode::ScreenSpaceCamera && canvas->worldCamera) px = canvas->worldCamera->pixelRect();
    const float s = canvas->ScaleFactorFor(px.width, px.height);
    // Pixels become canvas units: 1920 x 1080 at a scale factor of 2 gives 960 x 540.
    return {px.width / s, px.height / s};
  }
  if (!rt) return {};
  const Vec2 outer = parent ? InterfaceRectSize(*parent) : Vec2{};
  return {outer.x * (rt->anchorMax.x - rt->anchorMin.x) + rt->sizeDelta.x,
          outer.y * (rt->anchorMax.y - rt->anchorMin.y) + rt->sizeDelta.y};
}

void GridLayoutGroup::Bind(FieldBinder& b) {
  b("cellSize", cellSize)("spacing", spacing)("constraint", constraint)("constraintCount", constraintCount);
  b("childAlignment", childAlignment);
}

int GridLayoutGroup::ActiveChildren() const {
  int n = 0;
  for (const GameObject* c : gameObject()->children()) n += c->activeSelf() ? 1 : 0;
  return n;
}

int GridLayoutGroup::columns() const {
  const int n = ActiveChildren(), count = std::max(1, constraintCount);
  if (n == 0) return 0;
  switch (constraint) {
    case GridConstraint::FixedColumnCount:
      return std::min(n, count);
    case GridConstraint::FixedRowCount:
      // Rounds up: 7 children in 3 rows need 3 columns. The count is an upper limit, since 4
      // children get 2 columns and rows() then finds only 2 rows.
      return (n + count - 1) / count;
    case GridConstraint::Flexible:
      break;
  }
  const float width = InterfaceRectSize(*gameObject()).x, step = cellSize.x + spacing.x;
  // The last column has no spacing after it, so one spacing is added to the width: 320 wide with
  // cells of 100 and spacing 10 gives 330 / 110 = 3. The small term keeps float rounding from
  // losing a column that fits exactly.
  const int fit = step > 0 ? static_cast<int>(std::floor((width + spacing.x) / step + 1e-4f)) : n;
  // At least one column, however narrow the rectangle. The early return for no children keeps n at
  // 1 or more, as clamp needs.
  return std::clamp(fit, 1, n);
}

int GridLayoutGroup::rows() const {
  const int n = ActiveChildren(), cols = columns();
  return cols ? (n + cols - 1) / cols : 0;
}

Vec2 GridLayoutGroup::gridSize() const {
  const int cols = columns(), rowCount = rows();
  if (!cols) return {};
  return {cols * cellSize.x + (cols - 1) * spacing.x, rowCount * cellSize.y + (rowCount - 1) * spacing.y};
}

void GridLayoutGroup::SetLayout() {
  const int cols = columns();
  if (!cols) return;
  const Vec2 outer = InterfaceRectSize(*gameObject()), grid = gridSize();
  // Where the grid's top-left corner lies from the rectangle's top-left corner.
  const int a = static_cast<int>(childAlignment);
  // The remainder picks the column of the alignment and the quotient its row, each as 0, 0.5 or 1
  // of the free space: 5 gives fx 1 and fy 0.5.
  const float fx = (a % 3) * 0.5f, fy = (a / 3) * 0.5f;
  const float left = (outer.x - grid.x) * fx, top = (outer.y - grid.y) * fy;
  int k = 0;
  for (GameObject* child : gameObject()->children()) {
    if (!child->activeSelf()) continue;
    auto* rt = child->GetComponent<RectTransform>();
    if (!rt) rt = child->AddComponent<RectTransform>();
    const int col = k % cols, row = k / cols;
    // Advances for active children only, matching the count behind columns(), so inactive ones
    // leave no gap.
    ++k;
    // With both anchors on one point, sizeDelta is the child's whole size.
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->sizeDelta = cellSize;
    const float x = left + col * (cellSize.x + spacing.x), y = top + row * (cellSize.y + spacing.y);
    // The position is that of the pivot, and y grows upward from the top anchor, hence the minus.
    // With 3 columns, cells of 100 x 50, spacing 10, no offset and a centred pivot, the fifth
    // child has col 1 and row 1 and lands at (160, -85).
    rt->setAnchoredPosition({x + rt->pivot.x * cellSize.x, -(y + (1 - rt->pivot.y) * cellSize.y)});
  }
}

}  // namespace bamboo
