/*
 * Turns a Tone into samples by additive synthesis. Render sizes the buffer from hold plus release,
 * then for each sample works out the bent and wavering pitch, sums the partials, adds noise and
 * scales the sum by the envelope. Phases and noise state carry over from sample to sample, so the
 * loop must run in order from the start. Both are created anew in each call, so equal tones give
 * equal samples.
 */
#include "app/tools/tone.h"

#include <cassert>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace tools {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Partials fade out between these frequencies: above them a sampled sine
// would fold back below the Nyquist frequency as a harsh, unrelated tone.
constexpr double kPartialFadeStartHertz = 15000.0;
constexpr double kPartialCutoffHertz = 19000.0;

// Fades in a straight line between the two limits, so a partial bending through them doesn't
// switch on or off abruptly: 17000 Hz gives 0.5.
float BandLimit(double hertz) {
  if (hertz <= kPartialFadeStartHertz) return 1.0f;
  if (hertz >= kPartialCutoffHertz) return 0.0f;
  return static_cast<float>((kPartialCutoffHertz - hertz) / (kPartialCutoffHertz - kPartialFadeStartHertz));
}

// Holds the first value before the contour and the last after it. From {0.05, 0} to {0.12, -4},
// 0.085 s is halfway and gives -2.
float SemitonesAt(const std::vector<PitchPoint>& contour, float seconds) {
  if (contour.empty()) return 0.0f;
  if (seconds <= contour.front().seconds) return contour.front().semitones;
  for (std::size_t i = 1; i < contour.size(); ++i) {
    const PitchPoint& from = contour[i - 1];
    const PitchPoint& to = contour[i];
    if (seconds < to.seconds) {
      const float along = (seconds - from.seconds) / (to.seconds - from.seconds);
      return from.semitones + (to.semitones - from.semitones) * along;
    }
  }
  return contour.back().semitones;
}

// Rises from 0 to 1 over the attack, fades while held, and falls back to 0
// over the release; the ramps are raised cosines, so the tone never clicks.
float EnvelopeAt(const Tone& tone, float seconds) {
  auto smoothRamp = [](float along) { return 0.5f - 0.5f * std::cos(static_cast<float>(std::numbers::pi) * along); };
  float level = tone.attack > 0.0f && seconds < tone.attack ? smoothRamp(seconds / tone.attack) : 1.0f;
  if (tone.decay > 0.0f) level *= std::exp(-seconds / tone.decay);
  // Multiplying lets a release that begins during the attack fall from the level reached so far.
  if (seconds > tone.hold) level *= tone.release > 0.0f ? 1.0f - smoothRamp((seconds - tone.hold) / tone.release) : 0.0f;
  return level;
}

// A small deterministic noise source (xorshift), the same on every machine.
class Noise {
 public:
  // Gives values from -1 to 1. The state must start non-zero, as xorshift would stay at zero
  // forever.
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }

 private:
  std::uint32_t state_ = 0x6b616765;
};

}  // namespace

SoundBuffer Render(const Tone& tone) {
  assert(tone.frequency > 0.0f && tone.hold >= 0.0f && tone.release >= 0.0f);
  SoundBuffer buffer(tone.seconds());
  std::vector<float>& samples = buffer.samples();
  // Phases are accumulated, not computed from the time, so a changing pitch leaves no jump in the
  // wave.
  std::vector<double> phases(tone.partials.size(), 0.0);
  double modulatorPhase = 0.0;
  Noise noise;
  const double step = 1.0 / SoundBuffer::kFrequency;

  for (std::size_t i = 0; i < samples.size(); ++i) {
    const auto seconds = static_cast<float>(static_cast<double>(i) * step);
    const float vibrato = 1.0f + tone.vibratoDepth * std::sin(static_cast<float>(kTwoPi) * tone.vibratoHertz * seconds);
    const double frequency = tone.frequency * std::exp2(SemitonesAt(tone.contour, seconds) / 12.0f) * vibrato;
    const float fmIndex = tone.fmDecay > 0.0f ? tone.fmIndex * std::exp(-seconds / tone.fmDecay) : tone.fmIndex;
    const double modulation = fmIndex * std::sin(modulatorPhase);

    float sample = 0.0f;
    for (std::size_t p = 0; p < tone.partials.size(); ++p) {
      const Partial& partial = tone.partials[p];
      const double hertz = frequency * partial.ratio;
      // EnvelopeAt already applies one decay, hence the minus 1: a fade of 3 adds exp(-2t/decay),
      // making exp(-3t/decay) in all.
      const float fade = tone.decay > 0.0f ? std::exp(-seconds * (partial.fade - 1.0f) / tone.decay) : 1.0f;
      sample += partial.amplitude * fade * BandLimit(hertz) * static_cast<float>(std::sin(phases[p] + modulation));
      phases[p] = std::fmod(phases[p] + kTwoPi * hertz * step, kTwoPi);
    }
    // noiseDecay must be non-zero even when noise is 0, since it always divides here.
    sample += tone.noise * std::exp(-seconds / tone.noiseDecay) * noise.Next();
    modulatorPhase = std::fmod(modulatorPhase + kTwoPi * frequency * tone.fmRatio * step, kTwoPi);
    samples[i] = tone.amplitude * EnvelopeAt(tone, seconds) * sample;
  }
  return buffer;
}

// Twelve notes double the frequency: 81 gives 880 Hz.
float MidiToHertz(float note) { return 440.0f * std::exp2((note - 69.0f) / 12.0f); }

}  // namespace tools
