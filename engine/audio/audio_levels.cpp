/*
 * Measures samples in one pass, peak and sum of squares together, then scales both to fractions of
 * full scale.
 */
#include "engine/audio/audio_levels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {
namespace {

constexpr double kFullScale = 32768.0;

}  // namespace

AudioLevels AudioLevels::Of(std::span<const std::int16_t> samples) {
  if (samples.empty()) return {};
  int peak = 0;
  double sumOfSquares = 0.0;
  for (const std::int16_t sample : samples) {
    // Widening to int lets -32768 become 32768, which gives a peak of exactly 1.
    peak = std::max(peak, std::abs(static_cast<int>(sample)));
    sumOfSquares += static_cast<double>(sample) * sample;
  }
  const double meanSquare = sumOfSquares / static_cast<double>(samples.size());
  return {static_cast<float>(peak / kFullScale), static_cast<float>(std::sqrt(meanSquare) / kFullScale)};
}

float AudioLevels::ToDecibels(float fraction) {
  // The logarithm of 0 or less is not finite; a fraction of 0.5 gives about -6 dB.
  if (fraction <= 0.0f) return -std::numeric_limits<float>::infinity();
  return 20.0f * std::log10(fraction);
}

}  // namespace engine
