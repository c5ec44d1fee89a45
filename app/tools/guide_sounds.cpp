// The guide's sounds: the tone whose pitch follows a dragged fingertip to its
// target, and the chime of the fingertip coming within snapping distance.
#include <cmath>
#include <numbers>

#include "app/tools/game_sounds.h"
#include "app/tools/instruments.h"
#include "game/guide/guide_tone.h"

namespace tools {
namespace {

// The odd harmonics of a soft triangle wave, each at 1/k² of the first with
// alternating sign. Four are enough for its mellow edge: at the guide's
// highest pitch (three times the clip's) the last is still well below 5 kHz.
constexpr int kTriangleHarmonics[] = {1, 3, 5, 7};

// A steady soft triangle at game::GuideTone::TONE_HERTZ, as long as
// TONE_SECONDS, which holds a whole number of its periods: every harmonic
// ends a whole number of turns in, exactly where it starts, so the loop runs
// round without a seam. The phase is counted in whole samples of the period
// (sample × frequency modulo the sample rate), which keeps it exact.
SoundBuffer GuideTone() {
  constexpr auto kHertz = static_cast<long long>(game::GuideTone::TONE_HERTZ);
  static_assert(static_cast<float>(kHertz) == game::GuideTone::TONE_HERTZ, "the tone's pitch is a whole number of Hz");
  constexpr double kPeriods = game::GuideTone::TONE_HERTZ * game::GuideTone::TONE_SECONDS;
  static_assert(kPeriods == static_cast<double>(static_cast<long long>(kPeriods)),
                "the loop holds a whole number of the tone's periods");
  SoundBuffer sound(game::GuideTone::TONE_SECONDS);
  std::vector<float>& samples = sound.samples();
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const long long step = (static_cast<long long>(i) * kHertz) % SoundBuffer::kFrequency;
    const double turn = static_cast<double>(step) / SoundBuffer::kFrequency;  // of one period, in [0, 1)
    double value = 0.0;
    for (const int k : kTriangleHarmonics) {
      const double sign = (k / 2) % 2 == 0 ? 1.0 : -1.0;
      value += sign * std::sin(2.0 * std::numbers::pi * k * turn) / (k * k);
    }
    samples[i] = static_cast<float>(value);
  }
  // Soft: it sounds for as long as a circle is dragged.
  sound.NormaliseLoudness(-18.0f, kPeakCeilingDecibels);
  return sound;
}

// Two small bells a fifth apart, an octave over the tone's top (E5 is the
// 660 Hz the tone reaches at the snap distance): bright and brief, heard over
// the tone without clashing with it.
SoundBuffer GuideChime() {
  SoundBuffer sound;
  Play(sound, Bell(Note("E6"), 0.06f), 0.0);
  Play(sound, Bell(Note("B6"), 0.05f), 0.05, 0.6f);
  sound.NormaliseLoudness(-16.0f, kPeakCeilingDecibels);
  return sound;
}

}  // namespace

std::vector<GeneratedSound> MakeGuideSounds() {
  return {{game::GuideTone::TONE_CLIP, GuideTone().ToPcm()}, {game::GuideTone::CHIME_CLIP, GuideChime().ToPcm()}};
}

}  // namespace tools
