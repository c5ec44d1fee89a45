// A finger for the IK tests: three bones of 45, 28 and 22 mm, each along its
// own +y, hinged about x and spreading about z, on a hand that stands moved
// and turned away from the world's origin, so that every solve has to work in
// the bones' own frames. Joint turns are read back from the bones themselves.
#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/ik/finger_solver.h"
#include "engine/math/vector.h"
#include "tests/support/engine_test.h"

namespace engine::testing {

// How a finger rests: the bones' default local rotations and where the tip
// sits on bone 3.
struct RestPose {
  const char* name;
  Quaternion bone1;
  Quaternion bone2;
  Quaternion bone3;
  Vector3 tip;
};

// Straight out; curled at every joint; and crooked: bone 2 twisted about its
// length (so its hinge is not bone 1's) with the tip off the bone's line.
RestPose StraightRest();
RestPose CurledRest();
RestPose CrookedRest();

// Turns of the solved joints from their defaults, in degrees.
struct JointTurns {
  float spread = 0.0f;
  float flex1 = 0.0f;
  float flex2 = 0.0f;
};

// What the bones show: their turns, and how far (degrees) each solved bone
// is from a pure turn about its allowed axes.
struct BoneReading {
  JointTurns turns;
  float bone1Twist = 0.0f;
  float bone2Twist = 0.0f;
};

struct FingerBones {
  Transform* hand = nullptr;
  Transform* bone1 = nullptr;
  Transform* bone2 = nullptr;
  Transform* bone3 = nullptr;
  Transform* tip = nullptr;
  RestPose rest{};

  // Bones 1 and 2 turned by `turns` from their defaults, bone 3 at its default.
  void Pose(const JointTurns& turns) const;
  // The tip's world position in that pose; the bones are left resting.
  Vector3 TipAt(const JointTurns& turns) const;
  BoneReading Read() const;
  // Points the solver at these bones with the rest pose as the defaults.
  void Bind(FingerSolver& solver) const;
};

// A new hand (named `name`) with one finger resting in `rest`.
FingerBones BuildFinger(const std::string& name, const RestPose& rest);

class FingerTest : public EngineTest {
 protected:
  static constexpr float kMillimetre = 0.001f;
  // Slack for reading limits back through float rotations.
  static constexpr float kDegreeSlack = 0.01f;

  // Checks every solved joint lies within `limits` and turns only about its axes.
  static void ExpectWithinLimits(const BoneReading& reading, const FingerJointLimits& limits);
};

}  // namespace engine::testing
