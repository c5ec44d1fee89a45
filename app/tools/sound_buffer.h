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

  SoundBuffer() = default;
  // Silence lasting `seconds`.
  explicit SoundBuffer(double seconds) : samples_(FramesIn(seconds), 0.0f) {}

  std::vector<float>& samples() { return samples_; }
  const std::vector<float>& samples() const { return samples_; }
  double seconds() const { return static_cast<double>(samples_.size()) / kFrequency; }

  // Adds `sound` × `gain` from `atSeconds` on, lengthening this buffer to
  // hold all of it.
  void Mix(const SoundBuffer& sound, double atSeconds, float gain = 1.0f);
  // The same, but what reaches past the end is left out (it belongs to
  // whatever plays next).
  void MixWithin(const SoundBuffer& sound, double atSeconds, float gain = 1.0f);
  // The same for a buffer that is one turn of a loop: what reaches past the
  // end comes round to the start, as it will be heard when the loop repeats.
  void MixWrapped(const SoundBuffer& sound, double atSeconds, float gain = 1.0f);

  float Peak() const;
  // The RMS of the loudest 50 ms: how loud the sound seems at its loudest.
  float LoudestRms() const;
  void Scale(float gain);
  // Scales the sound so that it seems `rmsDecibels` dBFS loud at its loudest
  // (LoudestRms), or less where its peak would rise above `peakCeilingDecibels`.
  void NormaliseLoudness(float rmsDecibels, float peakCeilingDecibels);
  // Rounded to 16 bits; anything beyond full scale would have to clip, so
  // it is a fault of the recipe, caught by an assert.
  engine::PcmSound ToPcm() const;

 private:
  std::vector<float> samples_;
};

// The gain that brings `level` (a peak or an RMS) to `decibels` dBFS.
float GainToLevel(float level, float decibels);

}  // namespace tools
