// FloatRange: a setting that is either one value or picked anew, uniformly
// between two, for each particle (its lifetime, speed, size). A plain float
// converts to a constant range.
#pragma once

namespace engine {

struct FloatRange {
  float min = 0.0f;
  float max = 0.0f;

  constexpr FloatRange(float constant) : min(constant), max(constant) {}  // implicit: a float reads as a constant
  constexpr FloatRange(float low, float high) : min(low), max(high) {}

  bool isConstant() const { return min == max; }
  // A value between min and max from the engine's random generator; a
  // constant draws nothing, so it does not shift the generator's sequence.
  float Pick() const;
};

}  // namespace engine
