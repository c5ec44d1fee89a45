// AudioSource through the loopback device: what a player would hear when a
// source plays, loops, changes pitch or volume, mutes, plays one-shots over
// its clip and stops.
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/runtime/runtime.h"
#include "tests/engine/audio/audio_fixture.h"

namespace engine {
namespace {

// Plays sounds through the loopback device and judges them by measuring the samples that come out.
// Audio time moves on when a case calls Hear, so settings are changed between calls and show in
// the next stretch. Sign changes measure a tone's pitch and RMS its loudness, while the mean
// measures a steady level. Since a tone averages to zero over whole cycles, a level and a tone can
// be told apart even when mixed.
class AudioSourceTest : public testing::LoopbackAudioTest {};

// A 450 Hz sine changes sign 900 times a second, and 0.02 s of it holds
// whole cycles, so it loops without a jump.
constexpr float kToneHertz = 450.0f;

// Takes out a steady level so that sign changes are counted around the tone's own centre. A tone
// of amplitude 0.25 lifted by 0.125 swings from -0.125 to 0.375, and from -0.25 to 0.25 once the
// mean is gone. The samples are taken by value, so the caller's stay as they were.
std::vector<float> WithoutMean(std::vector<float> samples) {
  const float mean = testing::Mean(samples);
  for (float& sample : samples) sample -= mean;
  return samples;
}

TEST_F(AudioSourceTest, PitchTwoPlaysTwiceAsFastAndAnOctaveUp) {
  AudioSource& source = MakeSource();
  source.clip(testing::SineClip(kToneHertz, 1.0f));
  source.Play();
  const int atPitchOne = testing::SignChanges(Hear(0.1f));
  // 900 sign changes a second over 0.1 s make 90; one more or less may fall at the edges of the
  // stretch.
  EXPECT_NEAR(atPitchOne, 90, 1);

  source.pitch(2.0f);
  const int atPitchTwo = testing::SignChanges(Hear(0.1f));
  EXPECT_NEAR(atPitchTwo, 2 * atPitchOne, 2);
  // 0.1 s at pitch 1, then 0.1 s at pitch 2: 0.3 s into the clip.
  EXPECT_NEAR(source.time(), 0.3f, 1e-3f);
}

TEST_F(AudioSourceTest, VolumeScalesWhatIsHeardAndTheListenerScalesEverySource) {
  AudioSource& source = MakeSource();
  source.clip(testing::SineClip(kToneHertz, 1.0f, 0.5f));
  // The case hears 0.1 s here and 0.2 s in each of five rows, 1.1 s in all, which outlasts the
  // one-second clip.
  source.loop(true);
  source.Play();
  const float full = testing::Rms(Hear(0.1f));
  // A sine of amplitude 0.5 has an RMS of about 0.354. This is an ASSERT because the rows below
  // divide by it.
  ASSERT_GT(full, 0.3f);

  struct Case {
    float sourceVolume;
    float listenerVolume;
    float expectedFraction;
  };
  // The two volumes multiply, so 0.5 and 0.5 leave a quarter of the full loudness.
  for (const Case& c : {Case{0.5f, 1.0f, 0.5f}, Case{1.0f, 0.25f, 0.25f}, Case{0.5f, 0.5f, 0.25f},
                        Case{2.0f, 1.0f, 1.0f} /* clamped */, Case{1.0f, 0.0f, 0.0f}}) {
    SCOPED_TRACE(::testing::Message() << "source " << c.sourceVolume << ", listener " << c.listenerVolume);
    source.volume(c.sourceVolume);
    AudioListener::volume(c.listenerVolume);
    Hear(0.1f);  // OpenAL glides to a new gain over one mix, so that it never clicks
    EXPECT_NEAR(testing::Rms(Hear(0.1f)) / full, c.expectedFraction, 0.01f);
  }
}

TEST_F(AudioSourceTest, ARestartedGameHearsAtFullVolumeAgain) {
  // The listener's volume is static and belongs to no source, so it would carry over into the next
  // game if Reset did not put it back to 1.
  AudioListener::volume(0.0f);
  Runtime::Reset();
  EXPECT_EQ(AudioListener::volume(), 1.0f);

  AudioSource& source = MakeSource();
  source.clip(testing::SteadyClip(0.25f, 1.0f));
  source.Play();
  EXPECT_NEAR(testing::Mean(Hear(0.1f)), 0.25f, 1e-3f);
}

TEST_F(AudioSourceTest, AMutedSourceIsSilentButPlaysOn) {
  AudioSource& source = MakeSource();
  source.clip(testing::SineClip(kToneHertz, 1.0f));
  source.mute(true);
  source.Play();

  EXPECT_EQ(testing::Loudest(Hear(0.2f)), 0.0f);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.2f, 1e-3f);

  source.mute(false);
  // This stretch is thrown away because the gain is still gliding up from silence.
  Hear(0.05f);
  EXPECT_GT(testing::Rms(Hear(0.1f)), 0.3f);
}

TEST_F(AudioSourceTest, AOneShotMixesOverTheLoopingClipAndLeavesIt) {
  AudioSource& source = MakeSource();
  const auto tone = testing::SineClip(kToneHertz, 0.02f, 0.25f);  // shorter than what is heard: it must loop
  source.clip(tone);
  source.loop(true);
  source.Play();
  // The level of 0.25 at a scale of 0.5 raises the mean by 0.125. It lasts 0.1 s, so it ends
  // exactly with the first stretch heard.
  source.PlayOneShot(testing::SteadyClip(0.25f, 0.1f), 0.5f);

  // Both at once: the steady level (scaled by half) lifts the tone, which goes on underneath.
  const std::vector<float> both = Hear(0.1f);
  EXPECT_NEAR(testing::Mean(both), 0.125f, 2e-3f);
  EXPECT_NEAR(testing::SignChanges(WithoutMean(both)), 90, 1);
  EXPECT_EQ(source.clip(), tone);

  // The one-shot has ended; the loop plays on alone.
  const std::vector<float> after = Hear(0.1f);
  EXPECT_NEAR(testing::Mean(after), 0.0f, 2e-3f);
  EXPECT_NEAR(testing::SignChanges(after), 90, 1);
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsPlayOverEachOtherAndKeepTheSourceBusyUntilTheLastEnds) {
  AudioSource& source = MakeSource();
  source.PlayOneShot(testing::SteadyClip(0.1f, 0.1f, "short"));
  source.PlayOneShot(testing::SteadyClip(0.2f, 0.2f, "long"));
  EXPECT_TRUE(source.isPlaying());
  // One-shots do not become the source's clip, which stays null.
  EXPECT_EQ(source.clip(), nullptr);

  // While both sound, their levels add up: 0.1 + 0.2 = 0.3. The short one then ends and leaves 0.2
  // for the second stretch.
  EXPECT_NEAR(testing::Mean(Hear(0.1f)), 0.3f, 2e-3f);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(testing::Mean(Hear(0.1f)), 0.2f, 2e-3f);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, StopSilencesTheClipAndEveryOneShot) {
  AudioSource& source = MakeSource();
  source.clip(testing::SineClip(kToneHertz, 0.5f));
  source.loop(true);
  source.Play();
  source.PlayOneShot(testing::SteadyClip(0.25f, 1.0f));
  // Lets both sounds get under way, so that Stop has to cut them off in mid-play.
  Hear(0.05f);

  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(testing::Loudest(Hear(0.1f)), 0.0f);
}

TEST_F(AudioSourceTest, AClipThatDoesNotLoopEndsByItselfAndOneThatLoopsPlaysOn) {
  AudioSource& source = MakeSource();
  source.clip(testing::SteadyClip(0.25f, 0.05f));
  source.Play();
  const std::vector<float> heard = Hear(0.1f);
  // 2205 samples are 0.05 s at 44100 a second, the length of the clip. What follows must be
  // exactly zero, and the time returns to 0 at the end.
  EXPECT_NEAR(testing::Mean({heard.begin(), heard.begin() + 2205}), 0.25f, 1e-3f);
  EXPECT_EQ(testing::Loudest({heard.begin() + 2205, heard.end()}), 0.0f);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.time(), 0.0f);

  // Looping switched on while it plays carries it past its end.
  source.Play();
  Hear(0.02f);
  // 0.03 s of the clip is left. Without the loop the 0.2 s heard next would average about 0.04
  // instead of 0.25.
  source.loop(true);
  EXPECT_NEAR(testing::Mean(Hear(0.2f)), 0.25f, 1e-3f);
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsTheClipAndANewClipStopsTheOldOne) {
  AudioSource& source = MakeSource();
  source.clip(testing::SineClip(kToneHertz, 1.0f));
  source.Play();
  Hear(0.3f);
  source.Play();
  EXPECT_NEAR(source.time(), 0.0f, 1e-3f);

  // Setting another clip stops the source and does not start the new one.
  source.clip(testing::SineClip(kToneHertz, 1.0f, 0.5f, "other"));
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(testing::Loudest(Hear(0.05f)), 0.0f);
}

TEST_F(AudioSourceTest, TimeSeeksWhilePlayingAndSetsTheStartWhileStopped) {
  AudioSource& source = MakeSource();
  source.clip(testing::SineClip(kToneHertz, 1.0f));
  source.Play();
  Hear(0.25f);
  EXPECT_NEAR(source.time(), 0.25f, 1e-3f);

  source.time(0.5f);
  Hear(0.1f);
  EXPECT_NEAR(source.time(), 0.6f, 1e-3f);

  source.Stop();
  // While stopped, the time is where the next Play begins: 0.3 plus the 0.1 s heard gives 0.4.
  source.time(0.3f);
  EXPECT_FLOAT_EQ(source.time(), 0.3f);
  source.Play();
  Hear(0.1f);
  EXPECT_NEAR(source.time(), 0.4f, 1e-3f);

  // The clip's own length, 1.0, is already outside. A refused time leaves the position at 0.4.
  for (const float outside : {-0.1f, 1.0f, 5.0f}) {
    source.time(outside);
    EXPECT_NEAR(source.time(), 0.4f, 1e-3f) << outside;
  }
  EXPECT_TRUE(log.Contains(log::Level::Error, "lies outside \"sine\", which lasts 1 s"));
}

TEST_F(AudioSourceTest, ClosingTheOutputStopsEverySoundAndTheSourcePlaysAgainOnTheNextOne) {
  AudioSource& source = MakeSource();
  source.clip(testing::SteadyClip(0.25f, 1.0f));
  source.Play();
  Hear(0.05f);

  AudioOutput::Close();
  EXPECT_FALSE(source.isPlaying());

  // A new output does not resume what the old one was playing; the source needs another Play,
  // though it keeps its clip.
  AudioOutput::OpenLoopback(testing::kAudioFrequency);
  EXPECT_FALSE(source.isPlaying());
  source.Play();
  EXPECT_NEAR(testing::Mean(Hear(0.1f)), 0.25f, 1e-3f);
}

}  // namespace
}  // namespace engine
