// HandPoser: poses one of the game's hands as a hand recipe says and reads
// the figure's arm setting off the rig: the arm, forearm, wrist and thumb
// settings, the end-joint bends, which fingers are controllable, and the
// fingertips of the target and start poses by forward kinematics of that very
// rig. A tip given by joint bends is where those bends put it; one given as a
// point or a shift is reached by the finger IK, and must be reached.
//
// A circle moves its fingertip's IK target in a plane of constant depth, so a
// controllable finger's start tip is taken to its target tip's world depth:
// bends or a point say where the start is seen, and the IK finds it at that
// depth; a shift moves across the plane itself.
//
// Checked on the way, each problem named by the recipe's file and field: bends
// within the joint limits, tips within reach, start tips at their depth.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/tools/figure_baker/figure_recipe.h"
#include "engine/math/vector.h"
#include "game/content/arm_setting.h"
#include "engine/data/data_error.h"

namespace game {
class HandCharacter;
}

namespace tools {

class HandPoser {
 public:
  // How far a tip reached by the IK may end from where the recipe puts it
  // (goals at the edge of reach are met within a fraction of this), and how
  // far a start tip's depth may be from its target's, in metres.
  static constexpr float kReachTolerance = 1e-3f;
  static constexpr float kDepthTolerance = 1e-4f;

  // `hand` must be awake, wired and unposed since it was built; `file` names
  // the recipe in messages.
  HandPoser(game::HandCharacter& hand, std::string file, std::vector<engine::DataError>& errors)
      : hand_(hand), file_(std::move(file)), errors_(errors) {}

  // Leaves the hand at the recipe's arm setting. Nothing when the recipe
  // cannot be posed (the problems are recorded).
  std::optional<game::ArmSetting> Pose(const HandRecipe& recipe);

 private:
  // The arm, forearm, wrist, thumb and end-joint settings, applied to the hand.
  game::ArmInitialSetting ApplyArm(const HandRecipe& recipe);
  // The tip where `placement` puts finger `f`, hand-local; `targetTip` (world)
  // is what a shift moves.
  std::optional<engine::Vector3> PlaceTip(int f, const FingerPlacement& placement, const engine::Vector3& targetTip);
  // The start tip of a controllable finger, at the depth of `targetTip` (world).
  std::optional<engine::Vector3> PlaceStart(int f, const FingerPlacement& placement, const engine::Vector3& targetTip);
  std::optional<engine::Vector3> BendTo(int f, const FingerPlacement& placement);
  // The tip the finger IK reaches toward `worldGoal`, hand-local, or nothing
  // when it misses by more than kReachTolerance (`expected` says what the
  // recipe should have given).
  std::optional<engine::Vector3> ReachFor(int f, const engine::Vector3& worldGoal, const std::string& field,
                                          std::string_view expected);
  void Fail(const std::string& field, std::string message);

  game::HandCharacter& hand_;
  std::string file_;
  std::vector<engine::DataError>& errors_;
  bool failed_ = false;
};

}  // namespace tools
