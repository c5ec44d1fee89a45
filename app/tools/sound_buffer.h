// SoundBuffer: a mono sound being synthesised, as floats at 44.1 kHz where 1
// is full scale. Sounds are built by mixing shorter ones into longer ones,
// then scaled to a chosen peak and turned into 16-bit samples.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/audio/pcm_sound.h"

namespace tools {

class SoundBuffer {
 public:
  static constexpr int kFrequency = 44100;
  static std::size_t FramesIn(double seconds);

  // Silence lasting `seconds`.
  explicit SoundBuffer(double seconds) : samples_(FramesIn(seconds), 0.0f) {}

  std::vector<float>& samples() { return samples_; }
  const std::vector<float>& samples() const { return samples_; }
  double seconds() const { return static_cast<double>(samples_.size()) / kFrequency; }

  // Adds `sound` × `gain` from `atSeconds` on; what reaches past the end is cut off.
  void Mix(const SoundBuffer& sound, double atSeconds, float gain = 1.0f);
  // The same for a buffer that is one turn of a loop: what reaches past the
  // end comes round to the start, as it will be heard when the loop repeats.
  void MixWrapped(const SoundBuffer& sound, double atSeconds, float gain = 1.0f);

  float Peak() const;
  void Scale(float gain);
  // Scales the sound so that its peak lies at `decibels` dBFS.
  void NormalisePeak(float decibels);
  // Rounded to 16 bits; anything beyond full scale would have to clip, so
  // it is a fault of the recipe, caught by an assert.
  engine::PcmSound ToPcm() const;

 private:
  std::vector<float> samples_;
};

// The gain that brings `peak` to `decibels` dBFS.
float GainToPeak(float peak, float decibels);

}  // namespace tools
