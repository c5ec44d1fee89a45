// RectTransformUtility: screen points against interface rectangles.
//
// `camera` is the camera the rectangle's canvas is seen through
// (Canvas::eventCamera): nullptr for a screen-space canvas, whose world units
// are screen pixels, so a screen point lies straight over its world point.
#pragma once

#include <optional>

#include "engine/math/ray.h"
#include "engine/math/vector.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
 public:
  // Whether the point lies on the rectangle (its left and bottom edges
  // included, its right and top edges not).
  static bool RectangleContainsScreenPoint(const RectTransform& rectTransform, const Vector2& screenPoint,
                                           const Camera* camera);
  // The point of the rectangle's plane under the screen point, in the
  // rectangle's own space (the pivot is the origin); none when the plane is
  // seen edge-on, is flattened to nothing, or lies behind the camera.
  static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rectTransform,
                                                                   const Vector2& screenPoint, const Camera* camera);
  // Where a point of the rectangle's own space shows on the screen.
  static Vector2 LocalPointInRectangleToScreenPoint(const RectTransform& rectTransform, const Vector2& localPoint,
                                                    const Camera* camera);
  // The line of sight through a screen point: from the camera, or straight
  // along +z in screen pixels when there is none.
  static Ray ScreenPointToRay(const Vector2& screenPoint, const Camera* camera);
};

}  // namespace engine
