/*
 * Turns a body with a pair of opposite forces placed around a chosen point.
 */
#include "game/controls/physics2d_extensions.h"

namespace game {

using engine::Vector2;

void Physics2DExtensions::AddTorqueAtPosition(engine::Rigidbody2D& rb, float torque, Vector2 rotationPoint,
                                              engine::ForceMode2D forceMode) {
  // With torque 3 and inertia 2 each force is 6; each acts one unit from the point, so their
  // moments add up to 12.
  const float size = torque * rb.inertia();
  const Vector2 lever(1.0f, 0.0f);
  rb.AddForceAtPosition(Vector2(0.0f, -1.0f) * size, rotationPoint + lever, forceMode);
  rb.AddForceAtPosition(Vector2(0.0f, 1.0f) * size, rotationPoint - lever, forceMode);
}

}  // namespace game
