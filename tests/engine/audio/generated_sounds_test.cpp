// The game's synthesised sounds, as the build made them: each one is there,
// mono 16-bit at 44.1 kHz, audible, clear of clipping, and without a click
// where it starts, ends, or where the music and the guide's tone go round.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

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

// How sharply a sound bends at sample `i`: its second difference there.
// A smooth sound bends little from one sample to the next; a click, a break
// in the wave, bends as far as the wave jumps.
int BendAt(std::span<const std::int16_t> samples, std::size_t i) {
  return std::abs(samples[i + 1] - 2 * samples[i] + samples[i - 1]);
}

// `after` carries on from the end of `before` as smoothly as the sound
// leading into the seam moves: no sharper bend across the seam than in the
// last 10 ms before it (with a hair of slack for a near-silent end).
void ExpectSeamless(std::span<const std::int16_t> before, std::span<const std::int16_t> after) {
  constexpr std::size_t kLeadIn = 441;
  constexpr int kSlack = 16;
  ASSERT_GE(before.size(), kLeadIn + 2);
  ASSERT_GE(after.size(), 2u);
  const std::vector<std::int16_t> across{before[before.size() - 2], before.back(), after[0], after[1]};
  const int seam = std::max(BendAt(across, 1), BendAt(across, 2));
  const std::span<const std::int16_t> leadIn = before.last(kLeadIn);
  int leadInBend = 0;
  for (std::size_t i = 1; i + 1 < leadIn.size(); ++i) leadInBend = std::max(leadInBend, BendAt(leadIn, i));
  EXPECT_LE(seam, leadInBend * 3 / 2 + kSlack) << "the sound bends by at most " << leadInBend << " before the seam";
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
                         ::testing::Values("button", "StickerPop", "CoinStep", "CoinExplosion", "LotteryTick",
                                           "Whoosh", "Cheer", "Subject_bird", "Subject_dog", "Subject_rabbit",
                                           "Subject_swan", "Subject_snail", "Subject_deer", "Subject_crab",
                                           "Subject_wolf", "Subject_duck", "Subject_goose", "Subject_horse",
                                           "Subject_cat", "Subject_owl", "Subject_bat", "Subject_butterfly",
                                           "Subject_eagle", "Subject_elephant", "Subject_camel",
                                           "Subject_moose", "Subject_spider", "GuideChime"),
                         [](const ::testing::TestParamInfo<std::string>& sound) { return sound.param; });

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

// The guide's tone is bent to every pitch it plays at, so it must hold its
// own: 220 Hz exactly, steady from end to end, and round its loop unbroken.
TEST(GeneratedGuideToneTest, IsASteady220HzToneThatLoopsWithoutAClick) {
  const auto tone = LoadSound("GuideTone");
  const PcmSound& pcm = tone->pcm();
  ExpectWellMade("GuideTone", pcm);
  const std::span<const std::int16_t> samples = pcm.samples;
  ExpectSeamless(samples, samples);
  // Twice a period, counted round the loop: a whole number of periods, 220 of them a second.
  int crossings = 0;
  for (std::size_t i = 0; i < samples.size(); ++i)
    crossings += (samples[i] < 0) != (samples[(i + 1) % samples.size()] < 0) ? 1 : 0;
  EXPECT_EQ(crossings, static_cast<int>(std::lround(2.0 * 220.0 * tone->seconds())));
  // Steady: every tenth of it as loud as the whole.
  const std::size_t tenth = samples.size() / 10;
  const float whole = AudioLevels::Of(samples).rms;
  for (std::size_t part = 0; part < 10; ++part)
    EXPECT_NEAR(AudioLevels::Of(samples.subspan(part * tenth, tenth)).rms, whole, whole * 0.01f) << "part " << part;
}

}  // namespace
}  // namespace engine
