// The game's one shared random generator. A seed gives the same sequence on
// every machine and compiler: the generator (xoshiro128**) and the mapping to
// ranges are our own, not the standard library's implementation-defined
// distributions.
#pragma once

#include <array>
#include <cstdint>

namespace engine {

class Random {
 public:
  static void InitState(int seed);
  // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // A float in [0, 1], both ends included.
  static float value();
  // A float between min and max, both included (either order).
  static float Range(float min, float max);
  // Back to the fixed start-up seed (tests call this between cases).
  static void Reset();

 private:
  static std::uint32_t Next();

  static constexpr int kDefaultSeed = 0x4b616765;  // "Kage"
  static std::array<std::uint32_t, 4> state_;
};

}  // namespace engine
