// Outline: an edge around the graphic on its object. The renderer draws the
// graphic's shape four more times behind it, shifted by (±x, ±y) of
// effectDistance in canvas units, in effectColor; the canvas groups above
// multiply its alpha as they do the graphic's.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

class Outline : public Behaviour {
 public:
  Outline() = default;
  Outline(const Outline& other) = default;

  Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
  Vector2 effectDistance{1.0f, -1.0f};
};

}  // namespace engine
