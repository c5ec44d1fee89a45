/*
 * Pins two Box2D bodies, or one body and the physics world's ground, with a revolute joint. The
 * settings live in the component's fields and ConnectIfReady copies them into each joint it makes,
 * so they can be set before a joint exists and outlast its loss. Changing an anchor or the
 * connected body drops the joint and makes another, while limits and motor are written through to
 * the live one. ConnectIfReady may be called again and again: it does nothing while a joint exists
 * or a body is still to come.
 */
#include "engine/physics2d/hinge_joint2d.h"

#include <box2d/b2_body.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_world.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/physics2d/transform_sync2d.h"

namespace engine {
namespace {

b2Vec2 ToBox2D(Vector2 v) { return b2Vec2(v.x, v.y); }

bool IsFinite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The angle in degrees of the object's body or, when it has none, of its transform.
float AngleOf(const Transform& transform, const Rigidbody2D* body) {
  // The body's rotation is already in degrees, while the transform's peeked angle is in radians.
  if (body != nullptr) return body->rotation();
  return TransformSync2D::Peek(transform, 0.0f).angle * Rad2Deg;
}

}  // namespace

// The joint pointer is not copied, since two owners would destroy the same joint twice. The
// reference angle and the error flag also start fresh, so the copy takes its own rest.
HingeJoint2D::HingeJoint2D(const HingeJoint2D& other)
    : Behaviour(other),
      anchor_(other.anchor_),
      connectedAnchor_(other.connectedAnchor_),
      autoConfigureConnectedAnchor_(other.autoConfigureConnectedAnchor_),
      connectedBody_(other.connectedBody_),
      hasConnectedBody_(other.hasConnectedBody_),
      useLimits_(other.useLimits_),
      limits_(other.limits_),
      useMotor_(other.useMotor_),
      motor_(other.motor_) {}

HingeJoint2D::~HingeJoint2D() {
  // Scenes may be dropped whole, without OnDisable: only the destructor is sure to run.
  DropJoint();
  Physics2D::Remove(*this);
}

// ============================================================================
// Settings
// ============================================================================

void HingeJoint2D::anchor(Vector2 value) {
  if (!IsFinite(value)) {
    log::Error("HingeJoint2D on '{0}': anchor must be finite, got ({1}, {2}); ignored", gameObject().name(), value.x,
               value.y);
    return;
  }
  anchor_ = value;
  // Box2D fixes a revolute joint's local anchors at creation, so a new anchor needs a new joint.
  Reconnect();
}

void HingeJoint2D::connectedAnchor(Vector2 value) {
  if (!IsFinite(value)) {
    log::Error("HingeJoint2D on '{0}': connectedAnchor must be finite, got ({1}, {2}); ignored", gameObject().name(),
               value.x, value.y);
    return;
  }
  connectedAnchor_ = value;
  if (!autoConfigureConnectedAnchor_) Reconnect();  // otherwise the next joint works it out anew
}

void HingeJoint2D::autoConfigureConnectedAnchor(bool value) {
  autoConfigureConnectedAnchor_ = value;
  Reconnect();
}

void HingeJoint2D::connectedBody(Rigidbody2D* body) {
  connectedBody_ = body;
  // Remembered apart from the reference, which reads null both for the world and for a destroyed
  // body; ConnectIfReady needs to tell them apart.
  hasConnectedBody_ = body != nullptr;
  referenceTaken_ = false;  // another body rests at its own angle
  Reconnect();
}

void HingeJoint2D::useLimits(bool value) {
  useLimits_ = value;
  ApplyLimits();
}

void HingeJoint2D::limits(JointAngleLimits2D value) {
  // NaN would slip through min > max, hence the finite tests. Equal limits are allowed and hold
  // the joint at one angle.
  if (!std::isfinite(value.min) || !std::isfinite(value.max) || value.min > value.max) {
    log::Error("HingeJoint2D on '{0}': limits need finite angles with min <= max, got [{1}, {2}]; ignored",
               gameObject().name(), value.min, value.max);
    return;
  }
  limits_ = value;
  ApplyLimits();
}

void HingeJoint2D::useMotor(bool value) {
  useMotor_ = value;
  ApplyMotor();
}

void HingeJoint2D::motor(JointMotor2D value) {
  if (!std::isfinite(value.motorSpeed) || !std::isfinite(value.maxMotorTorque) || value.maxMotorTorque < 0.0f) {
    log::Error("HingeJoint2D on '{0}': the motor needs a finite speed and a torque of 0 or more, got {1} and {2}",
               gameObject().name(), value.motorSpeed, value.maxMotorTorque);
    return;
  }
  motor_ = value;
  ApplyMotor();
}

// Subtracts the reference because Box2D's joint angle is 0 there: with a reference of 30, limits
// of [0, 90] are passed as [-30, 60]. Without a joint the fields simply wait for ConnectIfReady.
void HingeJoint2D::ApplyLimits() {
  if (joint_ == nullptr) return;
  // Box2D measures its limits from the reference angle; ours bound the joint angle.
  joint_->SetLimits((limits_.min - referenceAngle_) * Deg2Rad, (limits_.max - referenceAngle_) * Deg2Rad);
  joint_->EnableLimit(useLimits_);
}

// Box2D takes radians per second and measures body B against body A, so a positive speed increases
// the joint angle.
void HingeJoint2D::ApplyMotor() {
  if (joint_ == nullptr) return;
  joint_->SetMotorSpeed(motor_.motorSpeed * Deg2Rad);
  joint_->SetMaxMotorTorque(motor_.maxMotorTorque);
  joint_->EnableMotor(useMotor_);
}

// ============================================================================
// Readings
// ============================================================================

float HingeJoint2D::jointAngle() const {
  // Worked out from the bodies, not the Box2D joint, so it can be read while no joint exists. With
  // the connected body at 50 and this one at 20 it gives 30.
  const Rigidbody2D* connected = connectedBody_.get();
  const float connectedAngle = connected != nullptr ? connected->rotation() : 0.0f;
  return connectedAngle - AngleOf(transform(), GetComponent<Rigidbody2D>());
}

Vector2 HingeJoint2D::GetAnchorWorld() const {
  const Rigidbody2D* own = GetComponent<Rigidbody2D>();
  const Vector3 objectPosition = transform().position();
  const Vector2 origin = own != nullptr ? own->position() : Vector2(objectPosition.x, objectPosition.y);
  const float angle = AngleOf(transform(), own) * Deg2Rad;
  // Turns the anchor by the object's angle and adds the origin, without scale: anchor (1, 0) at 90
  // degrees from origin (2, 3) lands on (2, 4).
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  return origin + Vector2(c * anchor_.x - s * anchor_.y, s * anchor_.x + c * anchor_.y);
}

// ============================================================================
// Life
// ============================================================================

void HingeJoint2D::Awake() { Physics2D::Add(*this); }

void HingeJoint2D::OnEnable() { ConnectIfReady(); }

void HingeJoint2D::OnDisable() { DropJoint(); }

void HingeJoint2D::RemapReferences(const ObjectRemap& remap) {
  // The flag stays set, so if the mapped reference is null the hinge holds nothing instead of
  // pinning itself to the world.
  if (hasConnectedBody_) connectedBody_ = remap.Map(connectedBody_.get());
}

void HingeJoint2D::ConnectIfReady() {
  if (joint_ != nullptr || !isActiveAndEnabled()) return;
  Rigidbody2D* const own = GetComponent<Rigidbody2D>();
  Rigidbody2D* const other = connectedBody_.get();
  if (own == nullptr || own == other) {
    // Connecting is tried repeatedly, so the error is logged once per component.
    if (!missingBodyReported_) {
      log::Error(own == nullptr ? "HingeJoint2D on '{0}' needs a Rigidbody2D on the same object; it holds nothing "
                                  "until it has one"
                                : "HingeJoint2D on '{0}' is connected to its own body; it holds nothing until it is "
                                  "connected to another",
                 gameObject().name());
      missingBodyReported_ = true;
    }
    return;
  }
  if (own->body() == nullptr) return;
  // A body was asked for but is destroyed or has no Box2D body yet: going on would pin to the
  // ground instead.
  if (hasConnectedBody_ && (other == nullptr || other->body() == nullptr)) return;

  // Code may have moved either object since the last step: pin them where they stand now.
  own->PushMovedTransform();
  if (other != nullptr) other->PushMovedTransform();
  b2Body& bodyA = *own->body();
  b2Body& bodyB = other != nullptr ? *other->body() : Physics2D::ground();
  if (autoConfigureConnectedAnchor_) {
    // Takes the pin from body A through world space into body B. With unrotated bodies at (2, 0)
    // and (5, 1), anchor (0, 1) is (2, 1) in the world and (-3, 0) on B.
    const b2Vec2 local = bodyB.GetLocalPoint(bodyA.GetWorldPoint(ToBox2D(anchor_)));
    connectedAnchor_ = Vector2(local.x, local.y);
  }
  // Taken only for the first joint to a given body, so rebuilding after a disable or an anchor
  // change does not make the present tilt the new rest.
  if (!referenceTaken_) {
    referenceAngle_ = (bodyB.GetAngle() - bodyA.GetAngle()) * Rad2Deg;
    referenceTaken_ = true;
  }

  b2RevoluteJointDef def;
  def.bodyA = &bodyA;
  def.bodyB = &bodyB;
  def.localAnchorA = ToBox2D(anchor_);
  def.localAnchorB = ToBox2D(connectedAnchor_);
  def.referenceAngle = referenceAngle_ * Deg2Rad;
  // Pinned bodies often overlap at the hinge; collisions between them would fight the joint.
  def.collideConnected = false;
  joint_ = static_cast<b2RevoluteJoint*>(Physics2D::world().CreateJoint(&def));
  // A fresh definition leaves limits and motor off, so both are applied to each new joint.
  // ApplyLimits needs referenceAngle_, which is settled above.
  ApplyLimits();
  ApplyMotor();
}

// Must run while the Box2D body still exists: destroying a body also destroys its joints, which
// would leave joint_ dangling.
void HingeJoint2D::ReleaseBody(const Rigidbody2D& body) {
  if (joint_ == nullptr || body.body() == nullptr) return;
  if (joint_->GetBodyA() == body.body() || joint_->GetBodyB() == body.body()) DropJoint();
}

void HingeJoint2D::DropJoint() {
  if (joint_ == nullptr) return;
  Physics2D::world().DestroyJoint(joint_);
  // Cleared so that a second call, such as the destructor's after OnDisable, does nothing.
  joint_ = nullptr;
}

void HingeJoint2D::Reconnect() {
  // Dropping comes first because ConnectIfReady returns at once while a joint exists. On a
  // disabled component no joint is made, and the new settings wait for OnEnable.
  DropJoint();
  ConnectIfReady();
}

}  // namespace engine
