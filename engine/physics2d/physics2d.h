// Physics2D: the one 2D physics world, on Box2D. Bodies (Rigidbody2D) and
// hinges (HingeJoint2D) join it when their components wake; the runtime
// advances it once per fixed step, before FixedUpdate.
//
// Units are the scene's: one world unit is one metre, masses in kilograms,
// angles in degrees wherever a caller passes or reads one.
//
// A step runs in three stages:
//   1. bodies whose transforms were moved by code since the last step are
//      placed where their transforms now are (the transform is the truth);
//   2. hinges that could not connect yet (a body not awake) connect;
//   3. the world advances and every body that moved writes its place back
//      into its transform, parents before children (the body is the truth).
#pragma once

#include "engine/math/vector.h"

class b2World;
class b2Body;

namespace engine {

class Rigidbody2D;
class HingeJoint2D;

class Physics2D {
 public:
  // Metres per second squared; (0, -9.81) until set.
  static Vector2 gravity();
  static void gravity(Vector2 value);

  // Advances the world by `deltaTime` seconds (8 velocity and 3 position
  // iterations), then writes the bodies back into their transforms.
  static void Step(float deltaTime);

  // Drops the world with every body and joint in it and restores the
  // default gravity. Components still alive keep their settings but no longer
  // simulate; their destructors then have nothing left to free.
  static void Reset();

 private:
  friend class Rigidbody2D;
  friend class HingeJoint2D;

  // Made on first use, so gravity set before any body exists is kept.
  static b2World& world();
  // The fixed body a hinge holds on to when it has no connected body.
  static b2Body& ground();

  static void Add(Rigidbody2D& body);
  // Also lets go of every hinge joint on the body, before Box2D would free
  // those joints behind the hinges' backs.
  static void Remove(Rigidbody2D& body);
  static void Add(HingeJoint2D& hinge);
  static void Remove(HingeJoint2D& hinge);

  static void WriteBodiesIntoTransforms();
};

}  // namespace engine
