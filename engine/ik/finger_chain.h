// FingerChain: the geometry of one finger frozen at its default pose, and the
// analytic solve that bends it toward a goal.
//
// Everything is in bone 1's local coordinates with bone 1 at its default
// rotation: the knuckle is the origin. Bone 1 turns about its spread axis and
// its flex axis (a knuckle), bone 2 about its own flex axis (a hinge); bone 3
// and the tip ride rigidly on bone 2. The solve:
//   1. bone 2's flex sets the knuckle-to-tip distance (the law of cosines in
//      the plane of bone 2's hinge), clamped to its limits;
//   2. bone 1's spread and flex turn that bent chain so the tip points at the
//      goal (two rotations about fixed axes), clamped to their limits;
//   3. of the (up to four) answers the two steps allow, the one whose tip ends
//      nearest the goal wins, the first one on a tie;
//   4. only when that misses the goal (it is out of reach, or in a direction
//      the limits forbid): a fixed number of passes that turn one joint at a
//      time to its best within its range settle each answer, and a curled-in
//      pose, toward the goal; the nearest result wins.
// So a reachable goal is met exactly, a far one is pointed at with the finger
// stretched, and any other comes about as near as the limits allow. No
// randomness and a fixed amount of work: the same chain and goal give the
// same angles, bit for bit.
#pragma once

#include "engine/ik/finger_joint_limits.h"
#include "engine/math/vector.h"

namespace engine {

// The turn of each solved joint from its default, in radians.
struct FingerAngles {
  float spread = 0.0f;  // bone 1 about its spread axis
  float flex1 = 0.0f;   // bone 1 about its flex axis
  float flex2 = 0.0f;   // bone 2 about its flex axis
};

struct FingerChain {
  Vector3 joint2{0.0f};      // where bone 2 turns
  Vector3 tip{0.0f};         // the fingertip, every joint at its default
  Vector3 spreadAxis{0.0f};  // unit; bone 1's sideways axis
  Vector3 flexAxis1{0.0f};   // unit; bone 1's hinge
  Vector3 flexAxis2{0.0f};   // unit; bone 2's hinge

  // Angles within `limits` that bring the tip to `goal`, or as near as they allow.
  FingerAngles Solve(const Vector3& goal, const FingerJointLimits& limits) const;
  // Where the tip lies with the joints turned by `angles`.
  Vector3 TipAt(const FingerAngles& angles) const;
};

}  // namespace engine
