// Physics2DExtensions: turning a 2D body about a point of our choosing
// rather than about its centre of mass (a hinge spring that pulls a sign
// back upright).
#pragma once

#include "engine/math/vector.h"
#include "engine/physics2d/rigidbody2d.h"

namespace game {

class Physics2DExtensions {
 public:
  // Two opposite forces of torque × rb's rotational inertia, a unit to
  // either side of `rotationPoint`: down at its right, up at its left. They
  // cancel out as a push and turn the body clockwise for a positive torque.
  static void AddTorqueAtPosition(engine::Rigidbody2D& rb, float torque, engine::Vector2 rotationPoint,
                                  engine::ForceMode2D forceMode);
};

}  // namespace game
