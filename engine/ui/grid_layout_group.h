// GridLayoutGroup: lays the active children of its object out in a grid of
// equal cells, `columns` to a row, left to right and then top to bottom. The
// grid hangs from the top of the object's rectangle, centred across it, so a
// short last row stays to the left of the rows above it.
//
// It lays them out as it is enabled and again after every Update, so a child
// added, shown or hidden takes its cell before the frame is drawn; a child
// already in its cell is left as it is, so a still grid costs little. Each
// child is pinned by its top-left corner to the top centre of the object; its
// own pivot and scale are left alone, so a child may swell about its middle.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/vector.h"

namespace engine {

class GridLayoutGroup : public Behaviour {
 public:
  GridLayoutGroup() = default;
  GridLayoutGroup(const GridLayoutGroup& other) = default;

  Vector2 cellSize{100.0f, 100.0f};
  // Between two columns (x) and two rows (y).
  Vector2 spacing{0.0f, 0.0f};

  int columns() const { return columns_; }
  // At least one; a smaller count is refused with an error.
  void columns(int count);

  // Places every active child in its cell now.
  void SetLayout();

 protected:
  void OnEnable() override { SetLayout(); }
  void LateUpdate() override { SetLayout(); }

 private:
  int columns_ = 1;
};

}  // namespace engine
