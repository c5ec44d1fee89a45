/*
 * Builds a three-boned finger for solver tests and measures how its joints have turned.
 * BuildFinger hangs the chain under a hand and leaves it at rest; Pose lays joint turns over the
 * rest rotations, and Read works them back out of the bones. Both rely on the same order, spread
 * outside flexion, so a change to one needs the same change in the other. Bone 3 has no turn of
 * its own: Pose puts it at rest and Read leaves it out.
 */
#include "tests/engine/ik/finger_fixture.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace engine::testing {
namespace {

constexpr Vector3 kFlexAxis{1.0f, 0.0f, 0.0f};
constexpr Vector3 kSpreadAxis{0.0f, 0.0f, 1.0f};

// The angle of a turn about x, the quaternion taken with w ≥ 0 so the angle lies in [-180, 180].
float DegreesAboutX(Quaternion turn) {
  // A quaternion and its negative are the same turn. For 350 degrees x is about 0.087 and w about
  // -0.996; flipped, the result is -10.
  if (turn.w < 0.0f) turn = -turn;
  return 2.0f * std::atan2(turn.x, turn.w) * Rad2Deg;
}

}  // namespace

RestPose StraightRest() {
  return {"straight", kIdentityRotation, kIdentityRotation, kIdentityRotation, {0.0f, 0.022f, 0.0f}};
}

RestPose CurledRest() {
  return {"curled",
          AngleAxis(8.0f, kSpreadAxis) * AngleAxis(10.0f, kFlexAxis),
          AngleAxis(20.0f, kFlexAxis),
          AngleAxis(30.0f, kFlexAxis),
          {0.0f, 0.022f, 0.0f}};
}

// The turns along the bones tilt the hinges of bones 2 and 3 away from that of bone 1, and the tip
// lies off the bone's line, so the finger does not bend in one plane.
RestPose CrookedRest() {
  const Vector3 along{0.0f, 1.0f, 0.0f};
  return {"crooked",
          kIdentityRotation,
          AngleAxis(12.0f, along) * AngleAxis(15.0f, kFlexAxis),
          AngleAxis(-8.0f, along) * AngleAxis(25.0f, kFlexAxis),
          {0.004f, 0.021f, -0.002f}};
}

FingerBones BuildFinger(const std::string& name, const RestPose& rest) {
  FingerBones finger;
  // Must be set before Pose is called below, which reads it.
  finger.rest = rest;
  finger.hand = &GameObject::Create(name).transform();
  // Moving, turning and scaling the hand makes a mix-up of world and local values show. The scale
  // is even, so it does not skew the bones.
  finger.hand->localPosition({0.1f, 0.2f, 0.3f});
  finger.hand->localEulerAngles({20.0f, 30.0f, 10.0f});
  finger.hand->localScale(Vector3(1.2f));
  finger.bone1 = &GameObject::Create(name + ".bone1", *finger.hand).transform();
  finger.bone1->localPosition({0.01f, 0.08f, 0.0f});
  finger.bone2 = &GameObject::Create(name + ".bone2", *finger.bone1).transform();
  finger.bone2->localPosition({0.0f, 0.045f, 0.0f});
  finger.bone3 = &GameObject::Create(name + ".bone3", *finger.bone2).transform();
  finger.bone3->localPosition({0.0f, 0.028f, 0.0f});
  finger.tip = &GameObject::Create(name + ".tip", *finger.bone3).transform();
  finger.tip->localPosition(rest.tip);
  finger.Pose({});
  return finger;
}

// Const covers the pointers, not the bones they lead to, which do move. Turns replace the previous
// pose and do not add to it.
void FingerBones::Pose(const JointTurns& turns) const {
  bone1->localRotation(rest.bone1 * AngleAxis(turns.spread, kSpreadAxis) * AngleAxis(turns.flex1, kFlexAxis));
  bone2->localRotation(rest.bone2 * AngleAxis(turns.flex2, kFlexAxis));
  bone3->localRotation(rest.bone3);
}

// Leaves the finger at rest, not in the pose it had before the call.
Vector3 FingerBones::TipAt(const JointTurns& turns) const {
  Pose(turns);
  const Vector3 reached = tip->position();
  Pose({});
  return reached;
}

BoneReading FingerBones::Read() const {
  BoneReading reading;
  const Quaternion turn1 = glm::inverse(glm::normalize(rest.bone1)) * bone1->localRotation();
  // Flexion about x leaves the x axis where it is, so its direction now shows the spread alone: 20
  // degrees give (cos 20, sin 20, 0), and atan2 returns 20.
  const Vector3 flexAxisNow = turn1 * kFlexAxis;  // only the spread moves bone 1's hinge
  reading.turns.spread = std::atan2(flexAxisNow.y, flexAxisNow.x) * Rad2Deg;
  // Takes the spread off from the left, where Pose put it, leaving the flexion and whatever else
  // was turned.
  const Quaternion flex1 = AngleAxis(-reading.turns.spread, kSpreadAxis) * turn1;
  reading.turns.flex1 = DegreesAboutX(flex1);
  // The angle between the real turn and a pure flexion of the same size: about 0 for a pose that
  // Pose could make.
  reading.bone1Twist = QuaternionAngle(flex1, AngleAxis(reading.turns.flex1, kFlexAxis));

  const Quaternion turn2 = glm::inverse(glm::normalize(rest.bone2)) * bone2->localRotation();
  reading.turns.flex2 = DegreesAboutX(turn2);
  reading.bone2Twist = QuaternionAngle(turn2, AngleAxis(reading.turns.flex2, kFlexAxis));
  return reading;
}

void FingerBones::Bind(FingerSolver& solver) const {
  // Hands over the stored rest rotations, not the present ones, so a finger already bent can be
  // bound too.
  solver.bones = {IkBone{bone1, rest.bone1}, IkBone{bone2, rest.bone2}, IkBone{bone3, rest.bone3}};
  solver.tip = tip;
}

void FingerTest::ExpectWithinLimits(const BoneReading& reading, const FingerJointLimits& limits) {
  const JointTurns& turns = reading.turns;
  EXPECT_GE(turns.spread, limits.spreadMin - kDegreeSlack);
  EXPECT_LE(turns.spread, limits.spreadMax + kDegreeSlack);
  EXPECT_GE(turns.flex1, limits.bone1FlexMin - kDegreeSlack);
  EXPECT_LE(turns.flex1, limits.bone1FlexMax + kDegreeSlack);
  EXPECT_GE(turns.flex2, limits.bone2FlexMin - kDegreeSlack);
  EXPECT_LE(turns.flex2, limits.bone2FlexMax + kDegreeSlack);
  // Limits alone would miss a bone turned about a wrong axis, as its spread and flexion could
  // still be in range.
  EXPECT_LT(reading.bone1Twist, kDegreeSlack) << "bone 1 turned about an axis it has not got";
  EXPECT_LT(reading.bone2Twist, kDegreeSlack) << "bone 2 turned about an axis it has not got";
}

}  // namespace engine::testing
