#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Every cell hangs from the top centre of the grid.
constexpr Vector2 kCellAnchor{0.5f, 1.0f};

}  // namespace

void GridLayoutGroup::columns(int count) {
  if (count < 1) {
    log::Error("GridLayoutGroup '{0}': columns {1} refused; expected at least 1", gameObject().name(), count);
    return;
  }
  columns_ = count;
}

void GridLayoutGroup::SetLayout() {
  std::size_t active = 0;
  for (const Transform* child : transform().children())
    if (child->gameObject().activeSelf()) ++active;
  // The widest row is as wide as the columns it fills.
  const auto widest = static_cast<float>(std::min<std::size_t>(active, static_cast<std::size_t>(columns_)));
  const float gridWidth = widest * cellSize.x + std::max(widest - 1.0f, 0.0f) * spacing.x;

  std::size_t index = 0;
  for (Transform* child : transform().children()) {
    GameObject& object = child->gameObject();
    if (!object.activeSelf()) continue;
    const auto column = static_cast<float>(index % static_cast<std::size_t>(columns_));
    const auto row = static_cast<float>(index / static_cast<std::size_t>(columns_));
    ++index;
    RectTransform& cell = RectTransform::Of(object);
    // Where the child's pivot falls in its cell, from the cell's top-left corner.
    const Vector2 pivot = cell.pivot();
    const Vector2 topLeft(-gridWidth * 0.5f + column * (cellSize.x + spacing.x), -row * (cellSize.y + spacing.y));
    const Vector2 placed(topLeft.x + pivot.x * cellSize.x, topLeft.y - (1.0f - pivot.y) * cellSize.y);
    // A child already in its cell is left alone: the grid runs every frame,
    // and each change of a cell works its place out again from the canvas down.
    if (cell.anchorMin() == kCellAnchor && cell.anchorMax() == kCellAnchor && cell.sizeDelta() == cellSize &&
        cell.anchoredPosition() == placed)
      continue;
    cell.anchorMin(kCellAnchor);
    cell.anchorMax(kCellAnchor);
    cell.sizeDelta(cellSize);
    cell.anchoredPosition(placed);
  }
}

}  // namespace engine
