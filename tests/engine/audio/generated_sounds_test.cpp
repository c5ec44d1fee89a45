// The game's synthesised sounds, as the build made them: each one is there,
// mono 16-bit at 44.1 kHz, audible, clear of clipping, and without a click
// where it starts, ends, or where the music goes round.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_levels.h"

#ifndef KAGEE_SOUNDS_DIR
#error "KAGEE_SOUNDS_DIR names the folder the build synthesises the sounds into (app/tools/CMakeLists.txt)"
#endif

namespace engine {
namespace {

const std::filesystem::path kSoundsFolder = KAGEE_SOUNDS_DIR;

constexpr float kHighestPeak = 0.9f;
constexpr float kQuietestRmsDecibels = -40.0f;
// An effect starts and ends within a hair of silence, or it clicks.
constexpr int kEdgeSamples = 330;  // 1% of full scale
constexpr float kLongestEffectSeconds = 2.5f;

std::shared_ptr<const AudioClip> LoadSound(const std::string& name) {
  return AudioClip::Load(kSoundsFolder / (name + ".wav"));
}

// The largest change from one sample to the next within `samples`.
int LargestStep(std::span<const std::int16_t> samples) {
  int largest = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
  return largest;
}

// Going from the end of `before` to the start of `after` is no bigger a step
// than the music itself takes around there: a click would be many times larger.
void ExpectSeamless(std::span<const std::int16_t> before, std::span<const std::int16_t> after) {
  constexpr std::size_t kAround = 441;  // 10 ms either side
  ASSERT_GE(before.size(), kAround);
  ASSERT_GE(after.size(), kAround);
  const int seam = std::abs(after.front() - before.back());
  const int around = std::max(LargestStep(before.last(kAround)), LargestStep(after.first(kAround)));
  EXPECT_LE(seam, around * 3 / 2) << "the music steps by " << around << " around the seam";
}

void ExpectWellMade(const std::string& name, const PcmSound& pcm) {
  SCOPED_TRACE(name);
  EXPECT_EQ(pcm.channels, 1);
  EXPECT_EQ(pcm.frequency, 44100);
  const AudioLevels levels = AudioLevels::Of(pcm.samples);
  EXPECT_LE(levels.peak, kHighestPeak);
  EXPECT_GE(AudioLevels::ToDecibels(levels.rms), kQuietestRmsDecibels);
}

class GeneratedEffectTest : public ::testing::TestWithParam<std::string> {};

TEST_P(GeneratedEffectTest, IsShortAudibleUnclippedAndStartsAndEndsAtSilence) {
  const auto clip = LoadSound(GetParam());
  const PcmSound& pcm = clip->pcm();
  ExpectWellMade(GetParam(), pcm);
  EXPECT_LE(clip->length(), kLongestEffectSeconds);
  EXPECT_LE(std::abs(pcm.samples.front()), kEdgeSamples);
  EXPECT_LE(std::abs(pcm.samples.back()), kEdgeSamples);
}

INSTANTIATE_TEST_SUITE_P(EverySound, GeneratedEffectTest,
                         ::testing::Values("button", "StickerPop", "CoinStep", "CoinExplosion", "Subject_bird",
                                           "Subject_dog", "Subject_rabbit", "Subject_swan", "Subject_snail",
                                           "Subject_deer", "Subject_crab", "Subject_wolf"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(GeneratedMusicTest, TheIntroRunsIntoTheLoopAndTheLoopIntoItselfWithoutAClick) {
  const auto intro = LoadSound("MusicIntro");
  const auto loop = LoadSound("MusicLoop");
  ExpectWellMade("MusicIntro", intro->pcm());
  ExpectWellMade("MusicLoop", loop->pcm());
  EXPECT_LE(std::abs(intro->pcm().samples.front()), kEdgeSamples);  // it starts from silence

  const std::span<const std::int16_t> introSamples = intro->pcm().samples;
  const std::span<const std::int16_t> loopSamples = loop->pcm().samples;
  {
    SCOPED_TRACE("intro into loop");
    ExpectSeamless(introSamples, loopSamples);
  }
  {
    SCOPED_TRACE("loop into itself");
    ExpectSeamless(loopSamples, loopSamples);
  }
}

}  // namespace
}  // namespace engine
