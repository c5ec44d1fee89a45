// AudioLevels: how loud a sound is, as fractions of full scale (1 is the
// largest value a 16-bit sample can hold): its peak and its RMS.
#pragma once

#include <cstdint>
#include <span>

namespace engine {

struct AudioLevels {
  float peak = 0.0f;  // the largest |sample|
  float rms = 0.0f;   // the square root of the mean square: the perceived loudness

  static AudioLevels Of(std::span<const std::int16_t> samples);
  // A fraction of full scale in dBFS (0 dB is full scale); -inf for silence.
  static float ToDecibels(float fraction);
};

}  // namespace engine
