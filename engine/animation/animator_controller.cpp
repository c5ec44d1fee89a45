/*
 * Holds a state machine as vectors moved out of a Definition and looks states and parameters up by
 * name with a linear scan. States, transitions and conditions refer to one another by index. The
 * constructor checks those indices once, inside an assert, so builds without asserts take over the
 * definition as given.
 */
#include "engine/animation/animator_controller.h"

#include <cassert>

#include "engine/animation/animation_clip.h"

namespace engine {
namespace {

bool RefersToKnown(const AnimatorStateTransition& transition, std::size_t stateCount, std::size_t parameterCount) {
  if (transition.destination >= stateCount) return false;
  for (const AnimatorCondition& condition : transition.conditions)
    if (condition.parameter >= parameterCount) return false;
  return true;
}

// Every index points at something and no speed runs backwards: the animator
// trusts both without checking again.
[[maybe_unused]] bool IsWellFormed(const AnimatorController& controller) {
  const std::size_t stateCount = controller.states().size();
  const std::size_t parameterCount = controller.parameters().size();
  if (stateCount == 0 || controller.defaultState() >= stateCount) return false;
  for (const AnimatorState& state : controller.states()) {
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // rejected along with negative speeds.
    if (!(state.speed >= 0.0f)) return false;
    for (const AnimatorStateTransition& transition : state.transitions)
      if (!RefersToKnown(transition, stateCount, parameterCount)) return false;
  }
  for (const AnimatorStateTransition& transition : controller.anyStateTransitions())
    if (!RefersToKnown(transition, stateCount, parameterCount)) return false;
  return true;
}

}  // namespace

AnimatorController::AnimatorController(Definition definition)
    : RuntimeAnimatorController(std::move(definition.name)),
      parameters_(std::move(definition.parameters)),
      states_(std::move(definition.states)),
      defaultState_(definition.defaultState),
      anyStateTransitions_(std::move(definition.anyStateTransitions)) {
  // Runs after the members are initialised, because the check reads them through the public
  // accessors.
  assert(IsWellFormed(*this));
}

// Gives the index of the first state with that name, the same index that `destination` and
// `defaultState` use, or nullopt.
std::optional<std::size_t> AnimatorController::FindState(std::string_view stateName) const {
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == stateName) return i;
  return std::nullopt;
}

std::optional<std::size_t> AnimatorController::FindParameter(std::string_view parameterName) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == parameterName) return i;
  return std::nullopt;
}

// The reference points into this controller's own state, so it lasts as long as the controller;
// the pointer is null for a state without a clip.
const std::shared_ptr<const AnimationClip>& AnimatorController::ClipOf(std::size_t stateIndex) const {
  assert(stateIndex < states_.size());
  return states_[stateIndex].clip;
}

}  // namespace engine
