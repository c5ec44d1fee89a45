// AnimatorParameters: one animator's values of its controller's parameters,
// and the tests that transitions make of them. Lookup by name and its
// warnings belong to the Animator; here parameters go by index.
#pragma once

#include <cassert>
#include <cstddef>
#include <vector>

#include "engine/animation/animator_controller.h"

namespace engine {

class AnimatorParameters {
 public:
  // Every value back to the controller's defaults; none without a controller.
  void Reset(const AnimatorController* controller);

  // `index` is a parameter of the controller, of the type the call reads or writes.
  float GetFloat(std::size_t index) const { return At(index).number; }
  int GetInt(std::size_t index) const { return At(index).integer; }
  // A bool's value, or whether a trigger is set.
  bool GetBool(std::size_t index) const { return At(index).on; }
  void SetFloat(std::size_t index, float value) { At(index).number = value; }
  void SetInt(std::size_t index, int value) { At(index).integer = value; }
  void SetBool(std::size_t index, bool value) { At(index).on = value; }

  bool AllHold(const std::vector<AnimatorCondition>& conditions) const;
  // Unsets every trigger the conditions test: the transition that fired used them up.
  void ConsumeTriggers(const std::vector<AnimatorCondition>& conditions);

 private:
  struct Value {
    float number = 0.0f;
    int integer = 0;
    bool on = false;
  };

  bool Holds(const AnimatorCondition& condition) const;
  const Value& At(std::size_t index) const {
    assert(index < values_.size());
    return values_[index];
  }
  Value& At(std::size_t index) {
    assert(index < values_.size());
    return values_[index];
  }

  const AnimatorController* controller_ = nullptr;
  std::vector<Value> values_;
};

}  // namespace engine
