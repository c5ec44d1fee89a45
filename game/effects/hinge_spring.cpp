/*
 * Applies a spring and damper torque to a hinge's connected body in each physics step. FindHinge
 * fills in whatever the scene left unset and must succeed before the step reads either pointer.
 * The activated flag then holds the spring back until the hinge has turned far enough.
 */
#include "game/effects/hinge_spring.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/physics2d/hinge_joint2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "game/controls/physics2d_extensions.h"

namespace game {
namespace {

// The sign of 0 counts as +1.
float SignOf(float value) { return value < 0.0f ? -1.0f : 1.0f; }

}  // namespace

bool HingeSpring::FindHinge() {
  if (_hinge == nullptr) _hinge = GetComponent<engine::HingeJoint2D>();
  if (_hinge != nullptr && _rigidbody2D == nullptr) _rigidbody2D = _hinge->connectedBody();
  if (_hinge != nullptr && _rigidbody2D != nullptr) return true;
  // The search is repeated every step, but the error is logged once.
  if (!missingReported_) {
    engine::log::Error("HingeSpring '{0}': no HingeJoint2D with a connected body on its object; the spring pulls nothing",
                       gameObject().name());
    missingReported_ = true;
  }
  return false;
}

void HingeSpring::FixedUpdate() {
  if (!FindHinge()) return;
  const float a = _hinge->jointAngle() - _hinge->referenceAngle();
  const float b = std::abs(a);
  if (!activated) {
    if (b >= activatingAngle) activated = true;
    return;
  }
  const float v = _rigidbody2D->angularVelocity();
  // At a = 3 with minAngle 5, v = -20 is a return and gets no torque, while v = 20 does.
  if (b < minAngle && SignOf(a) != SignOf(v)) return;  // coasting back through the middle
  // The power works on the size b and the sign is put back after: with the defaults, a = -10 gives
  // -100.
  const float value = SignOf(a) * std::pow(b, calcForcePower) * force + v * damper;
  Physics2DExtensions::AddTorqueAtPosition(*_rigidbody2D, value, _hinge->GetAnchorWorld(), engine::ForceMode2D::Force);
}

}  // namespace game
