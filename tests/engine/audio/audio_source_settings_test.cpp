// AudioSource's settings and refusals: what it does with values out of
// range, with nothing to play, when disabled, and when its object is copied.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "tests/engine/audio/audio_fixture.h"

namespace engine {
namespace {

// Calls AudioSource's setters and play methods and reads the outcome from its getters and the
// captured log, without rendering any sound. The fixture steps no frames, so a source stays as the
// last call left it and isPlaying is the evidence for playback. Refusals are logged under the name
// of the source's object, which is why the cases look for "Music" or "Sfx" in the messages.
class AudioSourceSettingsTest : public testing::AudioTest {};

TEST_F(AudioSourceSettingsTest, VolumeIsClampedAndPitchMustBeAboveZero) {
  AudioSource& source = MakeSource("Music");
  source.volume(1.5f);
  EXPECT_EQ(source.volume(), 1.0f);
  source.volume(-0.5f);
  EXPECT_EQ(source.volume(), 0.0f);
  // NaN is refused rather than clamped, so the 0 set just before stays.
  source.volume(std::nanf(""));
  EXPECT_EQ(source.volume(), 0.0f);
  EXPECT_TRUE(log.Contains(log::Level::Error, "AudioSource \"Music\": volume cannot be NaN"));

  // A valid pitch goes in first, so that a refused value can be seen to leave it alone. Zero
  // itself is refused, and so is infinity. Each refusal is logged, giving four messages for four
  // values.
  source.pitch(1.5f);
  for (const float refused : {0.0f, -1.0f, std::nanf(""), std::numeric_limits<float>::infinity()}) {
    source.pitch(refused);
    EXPECT_EQ(source.pitch(), 1.5f) << refused;
  }
  EXPECT_EQ(log.Count("AudioSource \"Music\": pitch must be above 0"), 4);
}

TEST_F(AudioSourceSettingsTest, NothingPlaysWithoutAClipOrFromAFileThatCannotBeRead) {
  AudioSource& source = MakeSource("Sfx");
  source.Play();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(log.Contains(log::Level::Warning, "AudioSource \"Sfx\" has no clip to play"));

  // Making a clip from a missing file raises nothing here; the failure shows when it is played.
  // Play and PlayOneShot each report it, hence the count of 2.
  source.clip(std::make_shared<const AudioClip>("pop", "no/such/folder/pop.wav"));
  source.Play();
  source.PlayOneShot(source.clip());
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(log.Count("AudioSource \"Sfx\" cannot play no/such/folder/pop.wav: cannot read the file"), 2);
}

TEST_F(AudioSourceSettingsTest, ADisabledSourceFallsSilentAndRefusesToPlay) {
  AudioSource& source = MakeSource("Sfx");
  source.clip(testing::SineClip(440.0f, 1.0f));
  source.loop(true);
  source.Play();
  source.PlayOneShot(testing::SineClip(880.0f, 1.0f));

  source.enabled(false);
  EXPECT_FALSE(source.isPlaying());
  source.Play();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(log.Contains(log::Level::Warning, "AudioSource \"Sfx\" is disabled or inactive and cannot play"));

  source.enabled(true);
  // The source is enabled again, but an inactive object is enough to keep it from playing.
  source.gameObject().SetActive(false);
  source.PlayOneShot(source.clip());
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceSettingsTest, ACopiedObjectHasTheSameSettingsAndPlaysNothing) {
  AudioSource& original = MakeSource("Sfx");
  const auto clip = testing::SineClip(440.0f, 1.0f);
  original.clip(clip);
  original.volume(0.3f);
  original.pitch(1.2f);
  original.loop(true);
  original.mute(true);
  original.Play();

  // The copy shares the original's clip object, as the pointer comparison shows. Playback is not a
  // setting, so the copy is silent while the original plays on.
  const auto& copy = *Instantiate(original.gameObject()).GetComponent<AudioSource>();
  EXPECT_EQ(copy.clip(), clip);
  EXPECT_EQ(copy.volume(), 0.3f);
  EXPECT_EQ(copy.pitch(), 1.2f);
  EXPECT_TRUE(copy.loop());
  EXPECT_TRUE(copy.mute());
  EXPECT_FALSE(copy.isPlaying());
  EXPECT_TRUE(original.isPlaying());
}

}  // namespace
}  // namespace engine
