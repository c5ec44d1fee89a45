// Rigidbody2D: puts its object under 2D physics. The body is made when the
// component wakes and freed with it; it simulates only while the component
// is enabled and its object active. Its pose is the object's world x, y and
// turn about z: code may move the transform between steps (the body starts
// the next step from there), and after each step the body moves the
// transform.
//
// A body has no shape: its mass and rotational inertia are set here, about
// its origin, which is also its centre of mass. It starts as a 1 m square of
// 1 kg. Forces and velocities are in world axes; angles and angular
// velocities are in degrees, counter-clockwise positive (x turns toward y).
// Forces on a body that does not simulate are ignored.
//
// Sections: settings · motion · life · input checks.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/vector.h"
#include "engine/physics2d/transform_sync2d.h"

class b2Body;

namespace engine {

enum class RigidbodyType2D {
  Dynamic,    // moved by forces, gravity and joints
  Kinematic,  // moved only by its velocity, pushing what it holds
  Static,     // never moved by physics
};

enum class ForceMode2D {
  Force,    // spread over the next step: changes velocity by force / mass × step
  Impulse,  // at once: changes velocity by force / mass
};

class Rigidbody2D : public Behaviour {
 public:
  Rigidbody2D() = default;
  // The copy has the same settings and makes its own body when it wakes.
  Rigidbody2D(const Rigidbody2D& other);
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return settings_.bodyType; }
  void bodyType(RigidbodyType2D value);
  // Kilograms, above 0.
  float mass() const { return settings_.mass; }
  void mass(float value);
  // Rotational inertia about the centre, kg·m², 0 or more (0: it never turns).
  float inertia() const { return settings_.inertia; }
  void inertia(float value);
  float gravityScale() const { return settings_.gravityScale; }
  void gravityScale(float value);
  // Damping of the linear and the angular velocity, per second, 0 or more.
  float drag() const { return settings_.drag; }
  void drag(float value);
  float angularDrag() const { return settings_.angularDrag; }
  void angularDrag(float value);

  // Metres per second. Set before the body wakes, it is its starting velocity.
  Vector2 velocity() const;
  void velocity(Vector2 value);
  // Degrees per second.
  float angularVelocity() const;
  void angularVelocity(float degreesPerSecond);

  // Where the body is: its world position and its angle in degrees, which
  // keeps counting past a full turn. Before it wakes, and when code has
  // moved the object since the last step, the transform's.
  Vector2 position() const;
  float rotation() const;

  // A force (or impulse) through the centre: it moves the body without turning it.
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  // A force (or impulse) at a world point: away from the centre it also turns the body.
  void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  // N·m (an angular impulse in kg·m²/s); positive turns counter-clockwise.
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics2D;
  friend class HingeJoint2D;

  struct Settings {
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float mass = 1.0f;
    float inertia = 1.0f / 6.0f;  // a 1 m square of 1 kg: m (w² + h²) / 12
    float gravityScale = 1.0f;
    float drag = 0.0f;
    // A little, so a decoration left swinging comes to rest in the end.
    float angularDrag = 0.05f;
    Vector2 velocity{0.0f};
    float angularVelocity = 0.0f;  // degrees per second
  };

  // The Box2D body while one exists (from Awake until the component or the world goes).
  b2Body* body() const { return body_; }
  bool simulating() const;
  TransformSync2D::Pose pose() const;
  // Before a step: a transform moved by code moves the body.
  void PushMovedTransform();
  // After a step: a body that moved moves the transform.
  void PullIntoTransform();
  // The world is gone with the body in it.
  void ForgetBody() { body_ = nullptr; }
  void ApplyMassData();
  // Logs and returns false when `value` is not a finite number, `what` naming it.
  bool Finite(const char* what, float value) const;
  bool Finite(const char* what, Vector2 value) const;
  bool NotNegative(const char* what, float value) const;

  Settings settings_;
  b2Body* body_ = nullptr;
  TransformSync2D sync_;
};

}  // namespace engine
