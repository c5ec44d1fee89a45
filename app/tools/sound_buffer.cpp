/*
 * Mixes, measures and scales float samples, then converts them to 16 bits. The three mixing
 * methods differ only in what happens at the buffer's end. Sums may pass full scale while mixing,
 * so a sound has to be scaled, by NormaliseLoudness or Scale, before ToPcm.
 */
#include "app/tools/sound_buffer.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace tools {

std::size_t SoundBuffer::FramesIn(double seconds) {
  assert(seconds >= 0.0);
  // Rounds to the nearest frame, since a time such as 60/84 s has no exact double and truncating
  // could lose one of its 31500 frames.
  return static_cast<std::size_t>(std::llround(seconds * kFrequency));
}

void SoundBuffer::Mix(const SoundBuffer& sound, double atSeconds, float gain) {
  const std::size_t start = FramesIn(atSeconds);
  // Grows first, with silence, so that MixWithin finds room for the whole sound; max keeps a
  // longer buffer from being shortened.
  samples_.resize(std::max(samples_.size(), start + sound.samples_.size()), 0.0f);
  MixWithin(sound, atSeconds, gain);
}

void SoundBuffer::MixWithin(const SoundBuffer& sound, double atSeconds, float gain) {
  const std::size_t start = FramesIn(atSeconds);
  for (std::size_t i = 0; i < sound.samples_.size() && start + i < samples_.size(); ++i) {
    samples_[start + i] += sound.samples_[i] * gain;
  }
}

void SoundBuffer::MixWrapped(const SoundBuffer& sound, double atSeconds, float gain) {
  assert(!samples_.empty());
  const std::size_t start = FramesIn(atSeconds);
  for (std::size_t i = 0; i < sound.samples_.size(); ++i) {
    // In a loop of 100 samples, 30 samples from 90 on fill 90 to 99 and then 0 to 19. A sound
    // longer than the loop goes round again.
    samples_[(start + i) % samples_.size()] += sound.samples_[i] * gain;
  }
}

float SoundBuffer::Peak() const {
  float peak = 0.0f;
  for (const float sample : samples_) peak = std::max(peak, std::abs(sample));
  return peak;
}

float SoundBuffer::LoudestRms() const {
  // 50 ms is 2205 samples; a shorter sound is measured whole, and an empty one gives 0.
  const std::size_t window = std::min(FramesIn(0.05), samples_.size());
  double sumOfSquares = 0.0;
  double loudest = 0.0;
  for (std::size_t i = 0; i < samples_.size(); ++i) {
    sumOfSquares += static_cast<double>(samples_[i]) * samples_[i];
    // A running sum: each step adds the newest square and drops the one leaving the window, so the
    // cost doesn't grow with the window. Only full windows count, the first ending at sample 2204.
    if (i >= window) sumOfSquares -= static_cast<double>(samples_[i - window]) * samples_[i - window];
    if (i + 1 >= window) loudest = std::max(loudest, sumOfSquares);
  }
  return window == 0 ? 0.0f : static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
}

void SoundBuffer::Scale(float gain) {
  for (float& sample : samples_) sample *= gain;
}

void SoundBuffer::NormaliseLoudness(float rmsDecibels, float peakCeilingDecibels) {
  // The smaller gain meets both limits. With an RMS of 0.1 and a peak of 0.5, -12 dB asks for 2.51
  // but a -1.5 dB ceiling allows 1.68, so 1.68 is used.
  Scale(std::min(GainToLevel(LoudestRms(), rmsDecibels), GainToLevel(Peak(), peakCeilingDecibels)));
}

engine::PcmSound SoundBuffer::ToPcm() const {
  engine::PcmSound pcm;
  pcm.channels = 1;
  pcm.frequency = kFrequency;
  pcm.samples.reserve(samples_.size());
  for (const float sample : samples_) {
    assert(std::abs(sample) <= 1.0f && "a synthesised sound must be scaled below full scale before it is stored");
    pcm.samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f)));
  }
  return pcm;
}

float GainToLevel(float level, float decibels) {
  assert(level > 0.0f && "a silent sound cannot be brought to a level");
  // Amplitude decibels, 20 to a factor of ten: -6 dB is about 0.5, so a level of 0.25 needs a gain
  // of 2.
  return std::pow(10.0f, decibels / 20.0f) / level;
}

}  // namespace tools
