// CircleController: an on-screen circle bound to one fingertip. Circles are
// screen-space objects: the x and y of their transform's position are the
// circle's screen position in pixels (z is 0). Until the circles land, this
// declares what the hands ask of one.
#pragma once

#include "engine/core/behaviour.h"

namespace game {

class CircleController : public engine::Behaviour {
 public:
  // The fingertip is done: `perfect` when it snapped exactly onto its target.
  virtual void Validate(bool perfect) = 0;
};

}  // namespace game
