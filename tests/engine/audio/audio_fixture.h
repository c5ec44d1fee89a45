// Fixtures for the audio tests: clips made in memory (a sine, a steady
// level), sources on fresh objects, and the loopback device, through which a
// test hears exactly what was played.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "tests/support/engine_test.h"

namespace engine::testing {

inline constexpr int kAudioFrequency = 44100;

inline std::shared_ptr<const AudioClip> SineClip(float hertz, float seconds, float amplitude = 0.5f,
                                                 std::string name = "sine") {
  PcmSound sound;
  sound.frequency = kAudioFrequency;
  const auto frames = static_cast<std::size_t>(std::lround(seconds * kAudioFrequency));
  for (std::size_t i = 0; i < frames; ++i) {
    const double phase = 2.0 * std::numbers::pi * hertz * static_cast<double>(i) / kAudioFrequency;
    sound.samples.push_back(static_cast<std::int16_t>(std::lround(amplitude * 32767.0 * std::sin(phase))));
  }
  return std::make_shared<const AudioClip>(std::move(name), std::move(sound));
}

// A clip holding one level throughout: mixed over another sound it shifts
// the mean of the output by exactly its level.
inline std::shared_ptr<const AudioClip> SteadyClip(float level, float seconds, std::string name = "steady") {
  PcmSound sound;
  sound.frequency = kAudioFrequency;
  sound.samples.assign(static_cast<std::size_t>(std::lround(seconds * kAudioFrequency)),
                       static_cast<std::int16_t>(std::lround(level * 32768.0f)));
  return std::make_shared<const AudioClip>(std::move(name), std::move(sound));
}

inline int SignChanges(const std::vector<float>& samples) {
  int changes = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    if ((samples[i - 1] < 0.0f) != (samples[i] < 0.0f)) ++changes;
  }
  return changes;
}

inline float Rms(const std::vector<float>& samples) {
  double sum = 0.0;
  for (const float sample : samples) sum += static_cast<double>(sample) * sample;
  return samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

inline float Mean(const std::vector<float>& samples) {
  double sum = 0.0;
  for (const float sample : samples) sum += sample;
  return samples.empty() ? 0.0f : static_cast<float>(sum / static_cast<double>(samples.size()));
}

inline float Loudest(const std::vector<float>& samples) {
  float loudest = 0.0f;
  for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
  return loudest;
}

// Sources on objects of their own, with the log captured and the runtime
// fresh. The frame loop is never stepped: each test moves the audio on itself.
class AudioTest : public EngineTest {
 protected:
  static AudioSource& MakeSource(const std::string& name = "Speaker") {
    return GameObject::Create(name).AddComponent<AudioSource>();
  }
};

// The same, playing through the loopback device: Hear mixes the next stretch
// of output, then lets the output forget the sounds that ended in it.
class LoopbackAudioTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    AudioOutput::OpenLoopback(kAudioFrequency);
  }
  void TearDown() override {
    AudioOutput::Close();
    AudioTest::TearDown();
  }

  static std::vector<float> Hear(float seconds) {
    std::vector<float> heard = AudioOutput::Render(static_cast<int>(std::lround(seconds * kAudioFrequency)));
    AudioOutput::Update(seconds);
    return heard;
  }
};

}  // namespace engine::testing
