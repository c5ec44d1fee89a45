// Touch: one finger on the screen as seen during one frame. The mouse is the
// finger 0: a drag with the button held is one touch.
#pragma once

#include "engine/math/vector.h"

namespace engine {

enum class TouchPhase {
  Began,       // went down since the last frame
  Moved,       // moved since the last frame
  Stationary,  // down, and did not move since the last frame
  Ended,       // lifted; listed for this one frame only
  Canceled,    // taken away by the system; listed for this one frame only
};

struct Touch {
  int fingerId = 0;
  Vector2 position{0.0f};       // pixels from the bottom-left of the screen
  Vector2 deltaPosition{0.0f};  // movement since the last frame
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
