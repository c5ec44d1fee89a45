/*
 * Turns a hand recipe into the arm setting a figure stores: where the arm stands, plus each
 * fingertip's target and start, both hand-local and in the world. The arm is applied to the live
 * hand first, because every fingertip is then measured through that hand's transform. Each
 * finger's target comes before its start, which borrows the target's depth. Bends are posed joint
 * by joint, while tips and shifts go through the finger IK, and either way the result is read back
 * from the hand's bones. Problems are collected as the work goes on, and one is enough to withhold
 * the setting at the end.
 */
#include "app/tools/figure_baker/hand_poser.h"

#include <array>
#include <cmath>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "app/tools/figure_baker/arm_placer.h"
#include "engine/ik/finger_solver.h"
#include "engine/math/mathf.h"
#include "game/hands/hand_character.h"

namespace tools {

using engine::Quaternion;
using engine::Vector3;
using game::HandSide;

namespace {

// Both ends count as inside. NaN fails both comparisons, so it is reported as out of range.
struct Range {
  float min;
  float max;
  bool Holds(float value) const { return value >= min && value <= max; }
};

// Spreads are written toward the little finger for either hand; the right
// hand's rig is the left's mirror image, which turns the other way about its
// spread axis.
float RigSpread(float written, HandSide side) { return side == HandSide::Left ? written : -written; }
// Negating a range swaps its ends. With rig limits of -10 to 20, the right hand's written range is
// -20 to 10: a written 5 becomes -5 on the rig and fits, while a written 15 becomes -15 and does
// not.
Range WrittenSpreadRange(const engine::FingerJointLimits& limits, HandSide side) {
  return side == HandSide::Left ? Range{limits.spreadMin, limits.spreadMax}
                                : Range{-limits.spreadMax, -limits.spreadMin};
}

// HandPose takes the world points first, the reverse of the parameters here. Both sets have the
// same type, so the compiler would not notice a swap.
game::HandPose PoseOf(const std::array<Vector3, game::kFingerCount>& local,
                      const std::array<Vector3, game::kFingerCount>& world) {
  return game::HandPose(world[0], world[1], world[2], world[3], world[4], local[0], local[1], local[2], local[3],
                        local[4]);
}

}  // namespace

std::optional<game::ArmSetting> HandPoser::Pose(const HandRecipe& recipe) {
  game::ArmInitialSetting initial = ApplyArm(recipe);

  // A finger that cannot be placed leaves zeros here; the failure check after the loop keeps them
  // out of the result.
  std::array<Vector3, game::kFingerCount> targetLocal{}, targetWorld{}, startLocal{}, startWorld{};
  for (std::size_t i = 0; i < recipe.fingers.size(); ++i) {
    const int f = static_cast<int>(i);
    const FingerRecipe& finger = recipe.fingers[i];
    const std::optional<Vector3> target = PlaceTip(f, finger.target, Vector3(0.0f));
    // The start is worked out from the target, so it is skipped too, but the remaining fingers are
    // still tried and one run reports their problems as well.
    if (!target) continue;
    targetLocal[i] = *target;
    targetWorld[i] = hand_.transform().TransformPoint(*target);
    // A finger the player does not move starts on its target.
    const std::optional<Vector3> start = finger.start ? PlaceStart(f, *finger.start, targetWorld[i]) : target;
    if (!start) continue;
    startLocal[i] = *start;
    startWorld[i] = hand_.transform().TransformPoint(*start);
  }
  if (failed_) return std::nullopt;

  initial.initialPose = PoseOf(startLocal, startWorld);
  return game::ArmSetting(std::move(initial), PoseOf(targetLocal, targetWorld));
}

game::ArmInitialSetting HandPoser::ApplyArm(const HandRecipe& recipe) {
  game::ArmInitialSetting initial;
  initial.armPosition = recipe.armPosition;
  initial.armRotation = recipe.armRotation;
  initial.forearmPosition = recipe.forearmPosition;
  initial.forearmRotation = recipe.forearmRotation;
  initial.wristRotation = recipe.wristRotation;
  // A placement replaces the arm's position and rotation and the wrist's rotation; the forearm's
  // values stay as written and are handed to the placer. When it fails, the written values stand
  // in so that the fingers can still be checked.
  if (recipe.place) {
    std::string field, problem;
    const std::optional<ArmPose> pose = ArmPlacer(hand_).Place(
        *recipe.place, recipe.forearmPosition, recipe.forearmRotation, recipe.wristRotation, field, problem);
    if (pose) {
      initial.armPosition = pose->armPosition;
      initial.armRotation = pose->armRotation;
      initial.wristRotation = pose->wristRotation;
    } else {
      Fail(recipe.field + ".place." + field, problem);
    }
  }
  // A written quaternion need not have unit length: (2, 0, 0, 0) becomes (1, 0, 0, 0).
  initial.thumbRotation = glm::normalize(recipe.thumbRotation);
  game::HandControl control;
  control.thumbControl = recipe.fingers[0].control;
  control.indexControl = recipe.fingers[1].control;
  control.middleControl = recipe.fingers[2].control;
  control.ringControl = recipe.fingers[3].control;
  control.pinkieControl = recipe.fingers[4].control;
  initial.handControl = control;
  hand_.Init(initial, nullptr, true);  // without an initial pose the IK targets stay where they are

  // Every end joint is written, bent or not: a figure that left them out
  // would keep the bends of the figure played before it. The hand is fresh
  // from the rig builder, so the solver's defaults are the rest pose.
  std::array<game::FingerInitialSetting, game::kFingerCount> bones{};
  for (int f = 0; f < game::kFingerCount; ++f) {
    const auto finger = static_cast<game::Finger>(f);
    game::FingerInitialSetting setting =
        hand_.GetFingerBonesRotations(finger, game::HandCharacter::BoneRotationGetMethod::FromSolver);
    const engine::FingerSolver& solver = *hand_.GetSolver(f);
    // The bend is applied on top of the rest rotation, about the finger's own flex axis, so an end
    // bend of 0 gives exactly the rest pose.
    setting.bone3Rotation = solver.bones[2].defaultLocalRotation *
                            glm::angleAxis(glm::radians(recipe.fingers[static_cast<std::size_t>(f)].endBend),
                                           engine::Normalize(solver.limits.flexAxis));
    bones[static_cast<std::size_t>(f)] = setting;
  }
  initial.handInitialSetting = game::HandInitialSetting(bones[0], bones[1], bones[2], bones[3], bones[4]);
  hand_.fingersBonesRotations(*initial.handInitialSetting);
  return initial;
}

// Takes the target tip in world space, which matters to a shift alone, and returns a hand-local
// tip.
std::optional<Vector3> HandPoser::PlaceTip(int f, const FingerPlacement& placement, const Vector3& targetTip) {
  switch (placement.kind) {
    case FingerPlacement::Kind::Bend:
      return BendTo(f, placement);
    case FingerPlacement::Kind::Tip:
      return ReachFor(f, hand_.transform().TransformPoint(placement.tip), placement.field + ".tip",
                      "a tip within the finger's reach");
    case FingerPlacement::Kind::Shift:
      // The zero z keeps the target's depth: a target at (0.10, 0.20, 0.50) shifted by (0.03,
      // -0.01) gives the goal (0.13, 0.19, 0.50).
      return ReachFor(f, targetTip + Vector3(placement.shift, 0.0f), placement.field + ".shift",
                      "a shift within the finger's reach");
  }
  // A new kind needs its own case: ending here reports no problem, so Pose would carry on with
  // zeros for that finger.
  return std::nullopt;
}

// Wherever bends or a point put the start tip, it is taken to the depth of
// its target, the plane its circle moves it in; a shift is made in that plane.
std::optional<Vector3> HandPoser::PlaceStart(int f, const FingerPlacement& placement, const Vector3& targetTip) {
  std::optional<Vector3> start = PlaceTip(f, placement, targetTip);
  if (start && placement.kind != FingerPlacement::Kind::Shift) {
    const Vector3 seen = hand_.transform().TransformPoint(*start);
    // The second reach keeps the x and y found first and swaps in the target's z: a start at
    // (0.10, 0.20, 0.48) for a target at z 0.50 is tried again at (0.10, 0.20, 0.50).
    start = ReachFor(f, Vector3(seen.x, seen.y, targetTip.z), placement.field,
                     "a start the finger can reach at its target's depth, the plane its circle moves it in");
  }
  if (!start) return std::nullopt;
  const float startDepth = hand_.transform().TransformPoint(*start).z;
  // ReachFor accepts a miss in whatever direction it falls, so the depth gets a check with its own
  // tolerance. This covers shifts too.
  if (std::abs(startDepth - targetTip.z) > kDepthTolerance) {
    Fail(placement.field,
         fmt::format("expected a start tip at its target's depth (world z {0:.5f}), since a circle moves its "
                     "fingertip at one depth, found z {1:.5f}: the finger cannot reach there at that depth",
                     targetTip.z, startDepth));
    return std::nullopt;
  }
  return start;
}

// The bones turned as the solver turns them (spread outermost), so the pose is
// one the finger IK itself can take.
std::optional<Vector3> HandPoser::BendTo(int f, const FingerPlacement& placement) {
  engine::FingerSolver& solver = *hand_.GetSolver(f);
  const engine::FingerJointLimits& limits = solver.limits;
  const HandSide side = hand_.handSide();
  // The order must match the two name tables below, which are read with the same index.
  const std::array<std::pair<float, Range>, 3> joints{{
      {placement.bend.x, Range{limits.bone1FlexMin, limits.bone1FlexMax}},
      {placement.bend.y, Range{limits.bone2FlexMin, limits.bone2FlexMax}},
      {placement.spread, WrittenSpreadRange(limits, side)},
  }};
  constexpr std::array<const char*, 3> kJointFields{"bend[0]", "bend[1]", "spread"};
  constexpr std::array<const char*, 3> kJointNames{"the knuckle's bend", "the middle joint's bend", "the spread"};
  bool withinLimits = true;
  for (std::size_t j = 0; j < joints.size(); ++j) {
    const auto& [degrees, range] = joints[j];
    if (range.Holds(degrees)) continue;
    Fail(placement.field + "." + kJointFields[j], fmt::format("expected {0} within [{1}, {2}] degrees, found {3}",
                                                              kJointNames[j], range.min, range.max, degrees));
    // Kept apart from failed_, which an earlier finger may already have set. The loop runs on so
    // that each joint out of range gets its own message.
    withinLimits = false;
  }
  if (!withinLimits) return std::nullopt;

  const Vector3 flexAxis = engine::Normalize(limits.flexAxis);
  const Vector3 spreadAxis = engine::Normalize(limits.spreadAxis);
  engine::Transform& bone1 = *solver.bones[0].transform;
  engine::Transform& bone2 = *solver.bones[1].transform;
  engine::Transform& bone3 = *solver.bones[2].transform;
  // The rightmost rotation acts first: flex, then spread, then the rest rotation. Starting from
  // the rest rotation, not the current one, keeps a start pose from adding to the target pose just
  // taken.
  bone1.localRotation(solver.bones[0].defaultLocalRotation *
                      glm::angleAxis(glm::radians(RigSpread(placement.spread, side)), spreadAxis) *
                      glm::angleAxis(glm::radians(placement.bend.x), flexAxis));
  bone2.localRotation(solver.bones[1].defaultLocalRotation * glm::angleAxis(glm::radians(placement.bend.y), flexAxis));
  bone3.localRotation(solver.bones[2].defaultLocalRotation);
  return hand_.GetTipLocalPosition(f);
}

// Moves the solver's target to the goal, solves, and measures where the tip really ended up. The
// returned tip is the one reached, not the goal, so the two may differ by up to kReachTolerance.
std::optional<Vector3> HandPoser::ReachFor(int f, const Vector3& worldGoal, const std::string& field,
                                           std::string_view expected) {
  engine::FingerSolver& solver = *hand_.GetSolver(f);
  solver.target->position(worldGoal);
  solver.Solve();
  const float miss = glm::distance(hand_.GetTipPosition(f), worldGoal);
  if (miss > kReachTolerance) {
    Fail(field, fmt::format("expected {0}, found one the finger IK misses by {1:.1f} mm", expected, miss * 1000.0f));
    return std::nullopt;
  }
  return hand_.GetTipLocalPosition(f);
}

// Records the problem and lets the caller go on. The flag is not cleared by Pose, so after one
// failure further calls on the same poser return nothing as well.
void HandPoser::Fail(const std::string& field, std::string message) {
  errors_.push_back(engine::DataError{file_, field, std::move(message)});
  failed_ = true;
}

}  // namespace tools
