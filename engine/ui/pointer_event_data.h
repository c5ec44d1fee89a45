// PointerEventData: one touch as the event system hands it to a selectable.
#pragma once

#include "engine/math/vector.h"

namespace engine {

class Camera;

struct PointerEventData {
  int fingerId = 0;
  Vector2 position{0.0f};       // screen pixels, now
  Vector2 pressPosition{0.0f};  // screen pixels, where the touch went down
  // The camera the pressed canvas is seen through; nullptr for screen space.
  const Camera* camera = nullptr;
};

}  // namespace engine
