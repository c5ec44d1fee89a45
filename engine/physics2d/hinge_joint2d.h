// HingeJoint2D: pins the Rigidbody2D of its object and a connected body (or
// the world, when there is none) together at one point, about which they may
// turn. A sign hangs from a fixed hook this way: the hinge sits on the hook's
// (static) body and connects the sign.
//
// The joint is made when the component wakes, or at the next physics step
// once both bodies exist, and freed when the component is disabled or
// destroyed, or when either body goes. A hinge whose connected body was
// destroyed stays loose until it is given another one.
//
// Angles are in degrees. The joint angle is the connected body's angle less
// this body's (the world's angle is 0); the reference angle is the joint
// angle at which the hinge was first made, its rest. Limits bound the joint
// angle itself; the motor drives the joint angle's speed.
//
// Sections: settings · readings · life.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

class b2RevoluteJoint;

namespace engine {

class Rigidbody2D;

struct JointAngleLimits2D {
  float min = 0.0f;  // degrees of joint angle, min ≤ max
  float max = 0.0f;
};

struct JointMotor2D {
  float motorSpeed = 0.0f;          // degrees per second
  float maxMotorTorque = 10000.0f;  // N·m: enough to hold any decoration at its speed
};

class HingeJoint2D : public Behaviour {
 public:
  HingeJoint2D() = default;
  // The copy has the same settings and makes its own joint when it wakes;
  // a connected body inside a copied template is the copy's.
  HingeJoint2D(const HingeJoint2D& other);
  ~HingeJoint2D() override;

  // The pin, as a point of this object's body (its local axes, unscaled).
  Vector2 anchor() const { return anchor_; }
  void anchor(Vector2 value);
  // The pin as a point of the connected body, or of the world when there is none.
  Vector2 connectedAnchor() const { return connectedAnchor_; }
  void connectedAnchor(Vector2 value);
  // When set (the default), the connected anchor is worked out as the joint
  // is made, so the bodies stay pinned where they stand.
  bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
  void autoConfigureConnectedAnchor(bool value);
  // Set to nullptr: pinned to the world. Reads nullptr too once the connected
  // body is destroyed, though the hinge then holds nothing.
  Rigidbody2D* connectedBody() const { return connectedBody_.get(); }
  void connectedBody(Rigidbody2D* body);

  bool useLimits() const { return useLimits_; }
  void useLimits(bool value);
  JointAngleLimits2D limits() const { return limits_; }
  void limits(JointAngleLimits2D value);
  bool useMotor() const { return useMotor_; }
  void useMotor(bool value);
  JointMotor2D motor() const { return motor_; }
  void motor(JointMotor2D value);

  float jointAngle() const;
  // 0 until the hinge has first been made.
  float referenceAngle() const { return referenceAngle_; }
  // The anchor in world space, where this object's body now stands.
  Vector2 GetAnchorWorld() const;

  void RemapReferences(const ObjectRemap& remap) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics2D;

  // Makes the joint when live and both bodies are awake; otherwise waits.
  void ConnectIfReady();
  // Frees the joint if it holds `body`.
  void ReleaseBody(const Rigidbody2D& body);
  void DropJoint();
  void Reconnect();
  // The world is gone with the joint in it.
  void ForgetJoint() { joint_ = nullptr; }
  void ApplyLimits();
  void ApplyMotor();

  Vector2 anchor_{0.0f};
  Vector2 connectedAnchor_{0.0f};
  bool autoConfigureConnectedAnchor_ = true;
  Ref<Rigidbody2D> connectedBody_;
  bool hasConnectedBody_ = false;  // set to a body, which may since have been destroyed
  bool useLimits_ = false;
  JointAngleLimits2D limits_;
  bool useMotor_ = false;
  JointMotor2D motor_;
  float referenceAngle_ = 0.0f;
  bool referenceTaken_ = false;
  bool missingBodyReported_ = false;
  b2RevoluteJoint* joint_ = nullptr;
};

}  // namespace engine
