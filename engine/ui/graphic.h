// Graphic: the base of everything the interface draws (images, raw images,
// texts). It is drawn while it is enabled on an active object below a canvas,
// in its canvas's draw order (canvas.h).
//
// The colour it is drawn with (drawColor) is its own colour, tinted by the
// state of an enabled selectable on its own object (a pressed or locked
// button), with the alpha multiplied by every canvas group above it
// (canvas_group.h).
#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/color.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
 public:
  Color color = Color::white;
  // Whether the hit test sees it: off for pictures that must not catch
  // touches meant for what lies behind them.
  bool raycastTarget = true;

  // Its object's RectTransform, added when missing.
  RectTransform& rectTransform() const;
  // The nearest canvas on or above its object; nullptr outside any canvas.
  Canvas* canvas() const;
  Color drawColor() const;

 protected:
  Graphic() = default;
  Graphic(const Graphic& other) = default;

  void Awake() override;
};

}  // namespace engine
