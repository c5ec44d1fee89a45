// AnimatorController: a state machine over clips, driven by parameters.
//
// One layer: the animator is always in exactly one state (or fading from one
// into the next). Transitions leave the current state, or any state, for
// another when all their conditions hold and, if they have an exit time, when
// the state's normalised time reaches it (see Animator for the rules).
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/runtime_animator_controller.h"

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Trigger;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;  // triggers start unset
};

// If: a bool is true or a trigger is set; IfNot: a bool is false. The others
// compare an int or a float with the threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::size_t parameter = 0;  // index into the controller's parameters
  float threshold = 0.0f;
};

struct AnimatorStateTransition {
  std::size_t destination = 0;  // index into the controller's states
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;  // normalised time of the source state
  float duration = 0.0f;  // seconds of cross-fade; 0 cuts
  // For transitions from any state: whether one may restart the state it leads to.
  bool canTransitionToSelf = true;
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // null: the state animates nothing
  float speed = 1.0f;                         // 0 or more
  std::vector<std::string> behaviours;        // names in the StateMachineBehaviourRegistry
  std::vector<AnimatorStateTransition> transitions;
};

class AnimatorController final : public RuntimeAnimatorController {
 public:
  struct Definition {
    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorState> states;  // at least one
    std::size_t defaultState = 0;
    std::vector<AnimatorStateTransition> anyStateTransitions;  // checked before the current state's
  };

  explicit AnimatorController(Definition definition);

  const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorState>& states() const { return states_; }
  std::size_t defaultState() const { return defaultState_; }
  const std::vector<AnimatorStateTransition>& anyStateTransitions() const { return anyStateTransitions_; }

  std::optional<std::size_t> FindState(std::string_view stateName) const;
  std::optional<std::size_t> FindParameter(std::string_view parameterName) const;

  const AnimatorController& stateMachine() const override { return *this; }
  const std::shared_ptr<const AnimationClip>& ClipOf(std::size_t stateIndex) const override;

 private:
  std::vector<AnimatorControllerParameter> parameters_;
  std::vector<AnimatorState> states_;
  std::size_t defaultState_;
  std::vector<AnimatorStateTransition> anyStateTransitions_;
};

}  // namespace engine
