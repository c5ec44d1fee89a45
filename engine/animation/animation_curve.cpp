/*
 * Looks up a curve's value by binary search over its keys, which relies on the order the
 * constructor asserts.
 */
#include "engine/animation/animation_curve.h"

#include <algorithm>
#include <cassert>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  assert(!keys_.empty() && "a curve needs at least one key");
  assert(std::adjacent_find(keys_.begin(), keys_.end(),
                            [](const Keyframe& a, const Keyframe& b) { return a.time >= b.time; }) == keys_.end() &&
         "keys must be in strictly increasing time");
}

float AnimationCurve::Evaluate(float time) const {
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The first key later than `time`; the one before it starts the segment.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe& key) { return t < key.time; });
  // A numeric time that passes both returns above lies strictly between the first and last key, so
  // both neighbours exist.
  const Keyframe& from = *(next - 1);
  const Keyframe& to = *next;
  if (from.interpolation == KeyInterpolation::Constant) return from.value;
  // Keys (1 s, 10) and (3 s, 20) read at 2.5 s give t = 0.75 and a value of 17.5.
  const float t = (time - from.time) / (to.time - from.time);
  return from.value + (to.value - from.value) * t;
}

}  // namespace engine
