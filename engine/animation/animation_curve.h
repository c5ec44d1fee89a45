// AnimationCurve: one number over time, given by keys. Between two keys the
// value follows the earlier key's interpolation: a straight line to the next
// key, or held until the next key (a step). Before the first key the curve
// reads the first value, after the last key the last value.
#pragma once

#include <vector>

namespace engine {

enum class KeyInterpolation { Linear, Constant };

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  // How the value travels from this key to the next one.
  KeyInterpolation interpolation = KeyInterpolation::Linear;
};

class AnimationCurve {
 public:
  // At least one key, in strictly increasing time.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  float Evaluate(float time) const;
  const std::vector<Keyframe>& keys() const { return keys_; }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
