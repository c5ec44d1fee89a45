// ValueDriver: the part of a tween that knows its value type. The player only
// deals in eased progress; a driver reads the start value when the tween
// starts and writes the in-between value for each progress.
//
// PropertyDriver<T> drives any Tweenable type through a getter/setter pair:
//   float, Vector2/3/4, Color  component by component
//   int                        rounded to the nearest whole number
//   Quaternion                 spherical, the short way round
#pragma once

#include <cmath>
#include <concepts>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <utility>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

template <typename T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vector2> ||
    std::same_as<T, Vector3> || std::same_as<T, Vector4> || std::same_as<T, Quaternion> || std::same_as<T, Color>;

// The value at `progress` between `from` (0) and `to` (1). Progress may leave
// [0, 1] (the Back and Elastic eases), so this extrapolates.
template <Tweenable T>
T Interpolate(const T& from, const T& to, float progress) {
  if constexpr (std::same_as<T, int>) {
    const double value = from + (static_cast<double>(to) - from) * progress;
    constexpr double kLowest = std::numeric_limits<int>::lowest();
    constexpr double kHighest = std::numeric_limits<int>::max();
    return static_cast<int>(std::lround(std::fmin(std::fmax(value, kLowest), kHighest)));
  } else if constexpr (std::same_as<T, Quaternion>) {
    // q and -q are the same rotation; picking the one nearer `from` makes the
    // turn the short one.
    const Quaternion nearTo = glm::dot(from, to) < 0.0f ? -to : to;
    return glm::slerp(from, nearTo, progress);
  } else {
    return from + (to - from) * progress;
  }
}

// `start` moved by `offset`: added for plain values, turned by for rotations
// (the offset is applied in the start rotation's own frame).
template <Tweenable T>
T Offset(const T& start, const T& offset) {
  if constexpr (std::same_as<T, Quaternion>) {
    return start * offset;
  } else {
    return start + offset;
  }
}

class ValueDriver {
 public:
  virtual ~ValueDriver() = default;
  // False when the getter or setter is missing: such a tween cannot run.
  virtual bool IsBound() const = 0;
  // Reads the start value; the end is then the given value, or start + given
  // for a relative tween.
  virtual void Capture(bool relative) = 0;
  // Writes the value at eased `progress` (0 start, 1 end).
  virtual void Apply(float progress) = 0;
};

template <Tweenable T>
class PropertyDriver final : public ValueDriver {
 public:
  PropertyDriver(std::function<T()> getter, std::function<void(T)> setter, T endValue)
      : getter_(std::move(getter)), setter_(std::move(setter)), given_(endValue), start_(endValue), end_(endValue) {}

  bool IsBound() const override { return getter_ && setter_; }
  void Capture(bool relative) override {
    start_ = getter_();
    end_ = relative ? Offset(start_, given_) : given_;
  }
  void Apply(float progress) override { setter_(Interpolate(start_, end_, progress)); }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  const T given_;
  T start_;
  T end_;
};

}  // namespace engine
