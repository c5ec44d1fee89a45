/*
 * Poses one finger per Solve: checks the chain, puts the default rotations back, then measures the
 * finger in bone 1's frame and has FingerChain work out the angles. A broken chain ends the call
 * before any bone is touched and without the event, while a bad goal or bad limits still reset the
 * bones and raise OnPostUpdate. Both go through Report, which uses reported_ to keep a lasting
 * problem from filling the log.
 */
#include "engine/ik/finger_solver.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/core/game_object.h"
#include "engine/ik/finger_chain.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"

namespace engine {
namespace {

std::string NameOf(const Transform& transform) { return transform.gameObject().name(); }

}  // namespace

void FingerSolver::Solve() {
  if (HasNoBones()) return;
  if (const std::string problem = ChainProblem(); !problem.empty()) {
    Report(problem);
    return;
  }
  if (target != nullptr) IKPosition = target->position();
  // BendTowardGoal measures this pose and multiplies its turns onto it; without the reset the
  // turns would add up frame after frame.
  for (const IkBone& bone : bones) bone.transform->localRotation(bone.defaultLocalRotation);
  if (const std::string problem = GoalProblem(); problem.empty()) {
    BendTowardGoal();
    // Only a solve that bends the finger forgets the last problem, so the same one is logged again
    // if it returns later.
    reported_.clear();
  } else {
    Report(problem);
  }
  OnPostUpdate.Raise();
}

bool FingerSolver::HasNoBones() const {
  for (const IkBone& bone : bones)
    if (bone.transform != nullptr) return false;
  return true;
}

std::string FingerSolver::ChainProblem() const {
  for (std::size_t i = 0; i < bones.size(); ++i)
    if (bones[i].transform == nullptr) return fmt::format("bone {0} is not set", i + 1);
  if (tip == nullptr) return "the tip is not set";
  for (std::size_t i = 1; i < bones.size(); ++i) {
    const Transform& bone = *bones[i].transform;
    const Transform& previous = *bones[i - 1].transform;
    if (bone.parent() != &previous)
      return fmt::format("bone {0} '{1}' is not a child of bone {2} '{3}'", i + 1, NameOf(bone), i, NameOf(previous));
  }
  if (tip->parent() != bones[2].transform)
    return fmt::format("the tip '{0}' is not a child of bone 3 '{1}'", NameOf(*tip), NameOf(*bones[2].transform));
  return {};
}

std::string FingerSolver::GoalProblem() const {
  if (std::string problem = limits.Problem(); !problem.empty()) return "limits: " + problem;
  if (!std::isfinite(IKPosition.x) || !std::isfinite(IKPosition.y) || !std::isfinite(IKPosition.z))
    return fmt::format("IKPosition ({0}, {1}, {2}) is not a finite point", IKPosition.x, IKPosition.y, IKPosition.z);
  return {};
}

void FingerSolver::BendTowardGoal() {
  Transform& bone1 = *bones[0].transform;
  Transform& bone2 = *bones[1].transform;
  const Transform& bone3 = *bones[2].transform;
  const Vector3 flexAxis = Normalize(limits.flexAxis);
  const Vector3 spreadAxis = Normalize(limits.spreadAxis);

  // Bone 1's local coordinates at its default rotation: the chain's own frame.
  FingerChain chain;
  chain.joint2 = bone2.localPosition();
  // Works from the tip inward, one parent frame at a time. With no rotation, unit scales and
  // offsets of 3, 2 and 1 along one axis, joint2 is 3, tipInBone2 is 2 + 1 = 3 and chain.tip is 6.
  const Vector3 tipInBone2 =
      bone3.localPosition() + bone3.localRotation() * (bone3.localScale() * tip->localPosition());
  chain.tip = chain.joint2 + bone2.localRotation() * (bone2.localScale() * tipInBone2);
  chain.spreadAxis = spreadAxis;
  chain.flexAxis1 = flexAxis;
  chain.flexAxis2 = bone2.localRotation() * flexAxis;

  // Bone 1 must still be at its default here, so that the goal lands in the same frame as the
  // chain's points.
  const FingerAngles angles = chain.Solve(bone1.InverseTransformPoint(IKPosition), limits);
  // Spread outermost: it swings the plane in which bone 1 then flexes.
  bone1.localRotation(bone1.localRotation() * glm::angleAxis(angles.spread, spreadAxis) *
                      glm::angleAxis(angles.flex1, flexAxis));
  bone2.localRotation(bone2.localRotation() * glm::angleAxis(angles.flex2, flexAxis));
}

void FingerSolver::Report(const std::string& problem) {
  if (problem == reported_) return;
  reported_ = problem;
  for (const IkBone& bone : bones) {
    if (bone.transform != nullptr) {
      log::Error("Finger IK at '{0}': {1}; the finger is not bent", NameOf(*bone.transform), problem);
      return;
    }
  }
}

}  // namespace engine
