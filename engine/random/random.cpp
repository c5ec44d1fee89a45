#include "engine/random/random.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {
namespace {

// splitmix64 spreads one seed over the generator's 128 bits of state, so that
// nearby seeds (1, 2, 3) still start far apart.
constexpr std::uint64_t SplitMix64(std::uint64_t& x) {
  x += 0x9e3779b97f4a7c15ULL;
  std::uint64_t z = x;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

constexpr std::array<std::uint32_t, 4> StateFromSeed(int seed) {
  std::uint64_t x = static_cast<std::uint32_t>(seed);
  const std::uint64_t low = SplitMix64(x);
  const std::uint64_t high = SplitMix64(x);
  const std::array<std::uint32_t, 4> state = {
      static_cast<std::uint32_t>(low), static_cast<std::uint32_t>(low >> 32),
      static_cast<std::uint32_t>(high), static_cast<std::uint32_t>(high >> 32)};
  assert((state[0] | state[1] | state[2] | state[3]) != 0 && "xoshiro never leaves the zero state");
  return state;
}

constexpr std::uint32_t RotateLeft(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

}  // namespace

// Constant-initialised, so code running before main already draws from the
// default seed.
constinit std::array<std::uint32_t, 4> Random::state_ = StateFromSeed(Random::kDefaultSeed);

void Random::InitState(int seed) { state_ = StateFromSeed(seed); }

void Random::Reset() { InitState(kDefaultSeed); }

std::uint32_t Random::Next() {
  const std::uint32_t result = RotateLeft(state_[1] * 5, 7) * 9;
  const std::uint32_t t = state_[1] << 9;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = RotateLeft(state_[3], 11);
  return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Unsigned arithmetic wraps by definition, so even INT_MIN..INT_MAX fits.
  const std::uint32_t span =
      static_cast<std::uint32_t>(maxExclusive) - static_cast<std::uint32_t>(minInclusive);
  // Draws below `threshold` would make the low results more likely than the
  // high ones under the modulo; drawing again keeps every result equally likely.
  const std::uint32_t threshold = (0u - span) % span;
  std::uint32_t draw = Next();
  while (draw < threshold) draw = Next();
  return static_cast<int>(static_cast<std::uint32_t>(minInclusive) + draw % span);
}

float Random::value() {
  // 24 bits is all a float holds exactly; dividing by 2^24 - 1 reaches 1.
  constexpr float kLargest = 16777215.0f;
  return static_cast<float>(Next() >> 8) / kLargest;
}

float Random::Range(float min, float max) {
  // std::fma rounds once on every machine, where a * b + c may or may not be
  // fused depending on the compiler and the hardware.
  const float result = std::fma(max - min, value(), min);
  return std::clamp(result, std::min(min, max), std::max(min, max));
}

}  // namespace engine
