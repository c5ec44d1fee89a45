// FingerSolver: bends one finger of three bones so that its tip reaches
// toward a goal in the world.
//
// Each solve starts from the bones' default local rotations, then turns bone 1
// about its flex and spread axes and bone 2 about its flex axis, within the
// limits; bone 3 keeps its default (the game animates it). A goal out of reach
// leaves the finger stretched toward it, or as near as the limits allow. The
// solve is analytic, with a few fixed passes for goals out of reach (see
// finger_chain.h), so the same pose and goal give the same bones, bit for bit.
//
// The bones must form a chain of direct children (bone 1 → bone 2 → bone 3 →
// tip), scaled evenly. A chain that is set only in part, bad limits or a goal
// that is not a finite point are logged once (until the problem changes) and
// leave the bones at their defaults.
#pragma once

#include <array>
#include <string>

#include "engine/core/transform.h"
#include "engine/events/event.h"
#include "engine/ik/finger_joint_limits.h"
#include "engine/ik/ik_bone.h"
#include "engine/math/vector.h"

namespace engine {

class FingerSolver {
 public:
  Transform* target = nullptr;  // the object aimed at; when set, IKPosition takes its world position at each solve
  Vector3 IKPosition{0.0f};     // world goal of the tip; writable (the game lifts it after a solve)
  std::array<IkBone, 3> bones;  // bone1, bone2, bone3
  Transform* tip = nullptr;     // the fingertip point (child of bone 3)
  FingerJointLimits limits;
  Event<> OnPostUpdate;  // raised after every solve, once the bones are set

  // Puts the default local rotations on the three bones, then turns bones 1
  // and 2 so the tip reaches toward IKPosition. Does nothing while no bone is set.
  void Solve();

 private:
  bool HasNoBones() const;
  // What keeps the bones from being solved at all, or empty.
  std::string ChainProblem() const;
  // What keeps the goal from being solved for, or empty.
  std::string GoalProblem() const;
  void BendTowardGoal();
  // Logs `problem` unless it is the one logged last.
  void Report(const std::string& problem);

  std::string reported_;
};

}  // namespace engine
