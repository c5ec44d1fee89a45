// Without an audio device the game plays silently, says so once, and its
// sounds still take the time they would take out loud: a sound started in a
// frame is heard from the next frame on, at its pitch, until its end.
#include <gtest/gtest.h>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "tests/engine/audio/audio_fixture.h"

namespace engine {
namespace {

class SilentPlaybackTest : public testing::AudioTest {
 protected:
  static constexpr double kFrame = 0.01;

  // Frames of 10 ms: the first ends the frame the sounds were started in.
  static void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) AudioOutput::Update(kFrame);
  }
};

TEST_F(SilentPlaybackTest, AMissingDeviceIsReportedOnceAndTheGamePlaysOnSilently) {
  EXPECT_FALSE(AudioOutput::OpenDevice("no such device"));
  EXPECT_FALSE(AudioOutput::OpenDevice("no such device"));
  EXPECT_FALSE(AudioOutput::hasDevice());
  EXPECT_EQ(log.Count("No audio device (\"no such device\"): the game plays without sound"), 1);

  AudioSource& source = MakeSource();
  source.clip(testing::SineClip(440.0f, 0.5f));
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  EXPECT_THROW(AudioOutput::Render(100), std::logic_error);
}

TEST_F(SilentPlaybackTest, ASoundTakesItsLengthOverItsPitch) {
  struct Case {
    float pitch;
    int framesToEnd;  // after the frame it started in (the last frame ends on the clip's end)
  };
  for (const Case& c : {Case{1.0f, 50}, Case{2.0f, 25}, Case{0.5f, 100}}) {
    SCOPED_TRACE(::testing::Message() << "pitch " << c.pitch);
    AudioSource& source = MakeSource();
    source.clip(testing::SineClip(440.0f, 0.5f));
    source.pitch(c.pitch);
    source.Play();
    RunFrames(1);
    EXPECT_FLOAT_EQ(source.time(), 0.0f);
    RunFrames(c.framesToEnd - 1);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.5f - kFrame * c.pitch, 1e-4f);
    RunFrames(2);  // past the end, clear of where rounding could put it
    EXPECT_FALSE(source.isPlaying());
  }
}

TEST_F(SilentPlaybackTest, ALoopWrapsAndAOneShotEndsUnderIt) {
  AudioSource& source = MakeSource();
  source.clip(testing::SineClip(440.0f, 0.3f));
  source.loop(true);
  source.Play();
  source.PlayOneShot(testing::SineClip(880.0f, 0.1f));
  RunFrames(1 + 40);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.1f, 1e-4f);

  source.loop(false);
  RunFrames(19);
  EXPECT_TRUE(source.isPlaying());
  RunFrames(2);
  EXPECT_FALSE(source.isPlaying());
}

}  // namespace
}  // namespace engine
