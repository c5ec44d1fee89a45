// PunchDriver: a value knocked by `punch` that springs back. It swings out
// towards start + punch, back past the start (by `elasticity` of the swing,
// 0 to 1), `vibrato` times in all, shrinking steadily, and comes to rest
// exactly at its start value when the tween ends.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <functional>
#include <numbers>
#include <utility>

#include "engine/math/vector.h"
#include "engine/tween/value_driver.h"

namespace engine {

// The punch's share at `progress` (0 to 1): 0 at both ends.
inline float PunchWave(float progress, int vibrato, float elasticity) {
  const float t = std::clamp(progress, 0.0f, 1.0f);
  const float swing = std::sin(2.0f * std::numbers::pi_v<float> * static_cast<float>(vibrato) * t);
  const float side = swing < 0.0f ? elasticity : 1.0f;
  return swing * side * (1.0f - t);
}

template <typename T>
requires std::same_as<T, float> || std::same_as<T, Vector2> || std::same_as<T, Vector3>
class PunchDriver final : public ValueDriver {
 public:
  PunchDriver(std::function<T()> getter, std::function<void(T)> setter, T punch, int vibrato, float elasticity)
      : getter_(std::move(getter)),
        setter_(std::move(setter)),
        punch_(punch),
        vibrato_(std::max(vibrato, 1)),
        elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

  bool IsBound() const override { return getter_ && setter_; }
  // A punch always springs back to where it began; relative changes nothing.
  void Capture(bool) override { start_ = getter_(); }
  void Apply(float progress) override { setter_(start_ + punch_ * PunchWave(progress, vibrato_, elasticity_)); }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  const T punch_;
  const int vibrato_;
  const float elasticity_;
  T start_{};
};

}  // namespace engine
