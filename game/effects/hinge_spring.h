// HingeSpring: a spring in a 2D hinge that pulls the hinged body back to its
// rest (the hinge's reference angle) — a hanging lamp knocked into a swing
// comes back. Every physics step, with a the joint angle off its rest and v
// the body's turning speed, it applies the torque
//
//   sign(a) × |a|^calcForcePower × force + v × damper
//
// as a couple about the hinge's anchor (Physics2DExtensions::AddTorqueAtPosition,
// a positive value turning it clockwise), so the spring pulls back and the
// damper works against the motion. Within minAngle of the rest it acts only
// while the body swings further out, so the body coasts through the middle.
// It sleeps until the hinge has once been turned activatingAngle off its
// rest (from the next step on), and again after ResetActivation.
#pragma once

#include "engine/core/behaviour.h"

namespace engine {
class HingeJoint2D;
class Rigidbody2D;
}  // namespace engine

namespace game {

class HingeSpring : public engine::Behaviour {
 public:
  // ---- Set by the scene -------------------------------------------------------
  float calcForcePower = 1.0f;
  engine::HingeJoint2D* _hinge = nullptr;         // on the same object, taken on first use
  engine::Rigidbody2D* _rigidbody2D = nullptr;    // the hinge's connected body, taken on first use
  float force = 10.0f;
  float minAngle = 5.0f;         // degrees
  float damper = 0.0f;
  float activatingAngle = 0.0f;  // degrees
  bool activated = false;

  void ResetActivation() { activated = false; }

 protected:
  void FixedUpdate() override;

 private:
  // Takes the hinge and its body when not set; false (said once) when either is missing.
  bool FindHinge();

  bool missingReported_ = false;
};

}  // namespace game
