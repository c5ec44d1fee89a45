/*
 * Holds one value per parameter, in the controller's own order, so that a condition's index
 * reaches both the value here and the type in the controller. Reset has to run with a controller
 * before conditions are tested. Only a plain pointer to that controller is kept, so it must stay
 * alive until the next Reset.
 */
#include "engine/animation/animator_parameters.h"

#include <cassert>

namespace engine {

void AnimatorParameters::Reset(const AnimatorController* controller) {
  controller_ = controller;
  values_.clear();
  if (controller == nullptr) return;
  for (const AnimatorControllerParameter& parameter : controller->parameters())
    values_.push_back(Value{parameter.defaultFloat, parameter.defaultInt,
                            parameter.type == AnimatorControllerParameterType::Bool && parameter.defaultBool});
}

// An empty list holds, so a caller that wants at least one condition must check for that itself.
bool AnimatorParameters::AllHold(const std::vector<AnimatorCondition>& conditions) const {
  for (const AnimatorCondition& condition : conditions)
    if (!Holds(condition)) return false;
  return true;
}

// Bools tested by the same conditions keep their value.
void AnimatorParameters::ConsumeTriggers(const std::vector<AnimatorCondition>& conditions) {
  for (const AnimatorCondition& condition : conditions)
    if (controller_->parameters()[condition.parameter].type == AnimatorControllerParameterType::Trigger)
      values_[condition.parameter].on = false;
}

bool AnimatorParameters::Holds(const AnimatorCondition& condition) const {
  assert(controller_ != nullptr && condition.parameter < values_.size());
  const Value& value = values_[condition.parameter];
  // Ints are compared exactly: their thresholds are whole numbers.
  const bool isInt = controller_->parameters()[condition.parameter].type == AnimatorControllerParameterType::Int;
  // A double holds every 32-bit int exactly, whereas a float would round 16777217 to 16777216 and
  // make the two compare equal.
  const double number = isInt ? static_cast<double>(value.integer) : static_cast<double>(value.number);
  const double threshold = condition.threshold;
  switch (condition.mode) {
    case AnimatorConditionMode::If: return value.on;
    case AnimatorConditionMode::IfNot: return !value.on;
    case AnimatorConditionMode::Greater: return number > threshold;
    case AnimatorConditionMode::Less: return number < threshold;
    case AnimatorConditionMode::Equals: return number == threshold;
    case AnimatorConditionMode::NotEqual: return number != threshold;
  }
  return false;
}

}  // namespace engine
