// EventSystem: which interface object lies under a touch, and the presses,
// drags and clicks of the frame's touches on buttons and sliders.
//
// The hit test walks the canvases and their graphics in exactly the reverse
// of the draw order (canvas.h), so what is drawn on top is hit first. A
// graphic is a hit target when it is enabled on an active object of an
// enabled canvas, has raycastTarget set, contains the point, and no canvas
// group above it has blocksRaycasts off. Its alpha plays no part: an
// invisible panel still catches touches until its group stops blocking.
//
// Update, once a frame after the touches are read (and before the behaviours
// update, so they see this frame's clicks), lays the canvases out and then
// takes the touches in order:
//   began      presses the selectable on or above the topmost hit target,
//              when there is one and it is interactable;
//   moved      drags what that touch presses;
//   ended      releases it, and clicks it when the topmost hit target under
//              the lifted touch belongs to it too and it is still interactable;
//   cancelled  releases it without a click.
// A second call in the same frame does nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/static_reset.h"
#include "engine/input/touch.h"
#include "engine/math/vector.h"

namespace engine {

class Canvas;
class Graphic;
class Selectable;

// One hit target under a screen point; the pointers hold until the objects
// are destroyed at the end of the frame.
struct RaycastResult {
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;  // the root canvas it is drawn in
};

class EventSystem {
 public:
  // Every hit target under the point, topmost first.
  static std::vector<RaycastResult> RaycastAll(const Vector2& screenPoint);
  // Whether any hit target lies under the point (a touch there is the
  // interface's, not the play area's).
  static bool IsPointerOverInterfaceObject(const Vector2& screenPoint);
  // Whether some touch is pressing `selectable` now.
  static bool IsPressed(const Selectable& selectable);

  static void Update();
  // Forgets every press (tests, and a restarted game).
  static void Reset();

 private:
  static void BeginPress(const Touch& touch);
  static void DragPress(const Touch& touch);
  static void EndPress(const Touch& touch, bool clicks);

  static inline const bool registered_ = (StaticReset::Register(&Reset), true);
};

}  // namespace engine
