/*
 * Mirrors a component's settings into a Box2D body and carries poses between that body and the
 * transform. Settings are stored even while no body exists, so setters work before waking and
 * Awake builds the body from them; from then on motion is read from the body. Before a step, a
 * transform changed by code is pushed into the body; after it, the body's pose is pulled back,
 * with sync_ telling the two kinds of change apart. Degrees become radians at this boundary.
 */
#include "engine/physics2d/rigidbody2d.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <cassert>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/physics2d/physics2d.h"

namespace engine {
namespace {

b2BodyType ToBox2D(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Dynamic:
      return b2_dynamicBody;
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
  }
  // Reached only by a value outside the enum, which then counts as dynamic.
  return b2_dynamicBody;
}

b2Vec2 ToBox2D(Vector2 v) { return b2Vec2(v.x, v.y); }

}  // namespace

// body_ and sync_ keep their defaults, since a shared body_ would be destroyed twice. The copied
// velocity is the last one set, not the one the original's body has reached.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other) : Behaviour(other), settings_(other.settings_) {}

Rigidbody2D::~Rigidbody2D() {
  // Scenes may be dropped whole, without OnDisable or OnDestroy: only the
  // destructor is sure to run.
  Physics2D::Remove(*this);
  // After a Reset body_ is null; calling world() then would build a new world with nothing in it
  // to free.
  if (body_ != nullptr) Physics2D::world().DestroyBody(body_);
}

// ============================================================================
// Settings
// ============================================================================

void Rigidbody2D::bodyType(RigidbodyType2D value) {
  settings_.bodyType = value;
  if (body_ == nullptr) return;
  body_->SetType(ToBox2D(value));
  ApplyMassData();  // Box2D forgets a dynamic body's mass when its type changes
}

void Rigidbody2D::mass(float value) {
  // Finiteness is tested first because NaN would slip past the check below: NaN <= 0 is false.
  if (!Finite("mass", value)) return;
  if (value <= 0.0f) {
    log::Error("Rigidbody2D on '{0}': mass must be above 0 kg, got {1}; it stays {2}", gameObject().name(), value,
               settings_.mass);
    return;
  }
  settings_.mass = value;
  ApplyMassData();
}

void Rigidbody2D::inertia(float value) {
  if (!Finite("inertia", value) || !NotNegative("inertia", value)) return;
  settings_.inertia = value;
  ApplyMassData();
}

void Rigidbody2D::gravityScale(float value) {
  if (!Finite("gravityScale", value)) return;
  settings_.gravityScale = value;
  if (body_ != nullptr) body_->SetGravityScale(value);
}

void Rigidbody2D::drag(float value) {
  if (!Finite("drag", value) || !NotNegative("drag", value)) return;
  settings_.drag = value;
  if (body_ != nullptr) body_->SetLinearDamping(value);
}

void Rigidbody2D::angularDrag(float value) {
  if (!Finite("angularDrag", value) || !NotNegative("angularDrag", value)) return;
  settings_.angularDrag = value;
  if (body_ != nullptr) body_->SetAngularDamping(value);
}

void Rigidbody2D::ApplyMassData() {
  // For a static or kinematic body the values wait in settings_ until bodyType makes it dynamic
  // and calls this again.
  if (body_ == nullptr || body_->GetType() != b2_dynamicBody) return;
  b2MassData data;
  data.mass = settings_.mass;
  data.center.SetZero();
  data.I = settings_.inertia;
  body_->SetMassData(&data);
}

// ============================================================================
// Motion
// ============================================================================

Vector2 Rigidbody2D::velocity() const {
  if (body_ == nullptr) return settings_.velocity;
  const b2Vec2 v = body_->GetLinearVelocity();
  return Vector2(v.x, v.y);
}

void Rigidbody2D::velocity(Vector2 value) {
  if (!Finite("velocity", value)) return;
  settings_.velocity = value;
  if (body_ != nullptr) body_->SetLinearVelocity(ToBox2D(value));
}

float Rigidbody2D::angularVelocity() const {
  if (body_ == nullptr) return settings_.angularVelocity;
  return body_->GetAngularVelocity() * Rad2Deg;
}

void Rigidbody2D::angularVelocity(float degreesPerSecond) {
  if (!Finite("angularVelocity", degreesPerSecond)) return;
  settings_.angularVelocity = degreesPerSecond;
  if (body_ != nullptr) body_->SetAngularVelocity(degreesPerSecond * Deg2Rad);
}

Vector2 Rigidbody2D::position() const { return pose().position; }

float Rigidbody2D::rotation() const { return pose().angle * Rad2Deg; }

// Peeks rather than reads, so asking for the pose never marks a moved transform as synced and the
// next step still sees the move. With the body at 350 degrees and the transform turned to -5, the
// angle is 355, the equal turn nearest the body's.
TransformSync2D::Pose Rigidbody2D::pose() const {
  if (body_ == nullptr) return TransformSync2D::Peek(transform(), 0.0f);
  if (sync_.Moved(transform())) return TransformSync2D::Peek(transform(), body_->GetAngle());
  const b2Vec2 p = body_->GetPosition();
  return TransformSync2D::Pose{Vector2(p.x, p.y), body_->GetAngle()};
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  // A force through the centre has no lever arm, so a moved transform need not be pushed first.
  if (!Finite("AddForce force", force) || !simulating()) return;
  if (mode == ForceMode2D::Force) {
    body_->ApplyForceToCenter(ToBox2D(force), true);
  } else {
    body_->ApplyLinearImpulseToCenter(ToBox2D(force), true);
  }
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode) {
  if (!Finite("AddForceAtPosition force", force) || !Finite("AddForceAtPosition point", worldPoint)) return;
  if (!simulating()) return;
  PushMovedTransform();  // the lever arm is measured from where the body stands now
  if (mode == ForceMode2D::Force) {
    body_->ApplyForce(ToBox2D(force), ToBox2D(worldPoint), true);
  } else {
    // With the default 1 kg and 1/6 kg·m², an impulse of (0, 1) half a metre right of the centre
    // adds 1 m/s upward and 0.5 / (1/6) = 3 rad/s, about 172 degrees per second counter-clockwise.
    body_->ApplyLinearImpulse(ToBox2D(force), ToBox2D(worldPoint), true);
  }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!Finite("AddTorque torque", torque) || !simulating()) return;
  if (mode == ForceMode2D::Force) {
    body_->ApplyTorque(torque, true);
  } else {
    body_->ApplyAngularImpulse(torque, true);
  }
}

// ============================================================================
// Life
// ============================================================================

void Rigidbody2D::Awake() {
  assert(body_ == nullptr && "a component wakes once");
  // Read also records the pose, so the first step does not mistake the transform for a moved one.
  const TransformSync2D::Pose pose = sync_.Read(transform(), 0.0f);
  b2BodyDef def;
  def.type = ToBox2D(settings_.bodyType);
  def.position = ToBox2D(pose.position);
  def.angle = pose.angle;
  def.linearVelocity = ToBox2D(settings_.velocity);
  def.angularVelocity = settings_.angularVelocity * Deg2Rad;
  def.linearDamping = settings_.drag;
  def.angularDamping = settings_.angularDrag;
  def.gravityScale = settings_.gravityScale;
  def.enabled = false;  // OnEnable lets it simulate, if the component is enabled at all
  body_ = Physics2D::world().CreateBody(&def);
  ApplyMassData();
  Physics2D::Add(*this);
}

void Rigidbody2D::OnEnable() {
  // Also the case after a Reset, when the component outlives its body.
  if (body_ == nullptr) return;
  // The object may have been moved while the body slept disabled.
  PushMovedTransform();
  body_->SetEnabled(true);
}

void Rigidbody2D::OnDisable() {
  // The body stays in the world and in the step list: moves by code still reach it, but
  // PullIntoTransform passes it over.
  if (body_ != nullptr) body_->SetEnabled(false);
}

bool Rigidbody2D::simulating() const { return body_ != nullptr && body_->IsEnabled(); }

void Rigidbody2D::PushMovedTransform() {
  if (body_ == nullptr || !sync_.Moved(transform())) return;
  // Reading records the new pose, so a second push before the step does nothing. The body keeps
  // its velocity through the jump.
  const TransformSync2D::Pose pose = sync_.Read(transform(), body_->GetAngle());
  body_->SetTransform(ToBox2D(pose.position), pose.angle);
}

void Rigidbody2D::PullIntoTransform() {
  if (!simulating() || body_->GetType() == b2_staticBody) return;
  const b2Vec2 p = body_->GetPosition();
  const TransformSync2D::Pose now{Vector2(p.x, p.y), body_->GetAngle()};
  // The comparison is exact: a body that has not moved leaves its transform unwritten, so rounding
  // cannot build up step after step.
  if (now == sync_.pose()) return;
  sync_.Write(transform(), now);
}

// ============================================================================
// Input checks
// ============================================================================

bool Rigidbody2D::Finite(const char* what, float value) const {
  if (std::isfinite(value)) return true;
  log::Error("Rigidbody2D on '{0}': {1} must be a finite number, got {2}; ignored", gameObject().name(), what, value);
  return false;
}

bool Rigidbody2D::Finite(const char* what, Vector2 value) const {
  if (std::isfinite(value.x) && std::isfinite(value.y)) return true;
  log::Error("Rigidbody2D on '{0}': {1} must be finite, got ({2}, {3}); ignored", gameObject().name(), what, value.x,
             value.y);
  return false;
}

// Callers test Finite first, because positive infinity would pass here and NaN would be reported
// as negative.
bool Rigidbody2D::NotNegative(const char* what, float value) const {
  if (value >= 0.0f) return true;
  log::Error("Rigidbody2D on '{0}': {1} must be 0 or more, got {2}; ignored", gameObject().name(), what, value);
  return false;
}

}  // namespace engine
