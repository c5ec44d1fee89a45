// The sound service: effects on their channels with the anti-repeat buffer,
// channels added when all are busy, music with an intro, volumes, the stored
// switches of effects and music, and the global mute with its holders.
#include "game/sound/sound_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/runtime/runtime.h"
#include "engine/settings/stored_settings.h"
#include "engine/time/time.h"
#include "tests/support/temporary_folder.h"
#include "tests/game/sound/sound_fixture.h"

namespace game::testing {
namespace {

using engine::AudioListener;
using engine::StoredSettings;
using engine::log::Level;
using ::testing::ElementsAre;

// ---- The buffer between effects ---------------------------------------------------

struct BufferCase {
  const char* name;
  double gap;               // game seconds between the two effects
  bool overridePrevious;    // the second one's flag
  // The first clip lasts a second, so it still sounds after either gap: 2 means the second effect
  // joined it, 1 means it was dropped.
  int heard;
};

class SoundBufferTest : public SoundTest, public ::testing::WithParamInterface<BufferCase> {};

TEST_P(SoundBufferTest, AnEffectTooSoonAfterTheLastIsDroppedUnlessItOverrides) {
  const BufferCase& c = GetParam();
  BuildSounds();
  sounds->PlaySfx("button");  // at game time 0: the very first effect always plays
  Step(1, c.gap);
  sounds->PlaySfx("StickerPop", c.overridePrevious);
  EXPECT_EQ(EffectsHeard(), c.heard);
}

// The gaps bracket the buffer: 0.03 seconds falls inside it and 0.06 does not. The third case
// repeats the short gap, so only the flag can account for the second effect being heard.
INSTANTIATE_TEST_SUITE_P(Gaps, SoundBufferTest,
                         ::testing::Values(BufferCase{"TooSoon", 0.03, false, 1},
                                           BufferCase{"LongEnough", 0.06, false, 2},
                                           BufferCase{"TooSoonButOverriding", 0.03, true, 2}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(SoundTest, OverridingEffectsStillRestartTheBufferForTheOthers) {
  BuildSounds();
  // Moves game time to 1.0 before the overriding effect. The next one comes at 1.03 and is dropped
  // only if the override recorded its own time; measured from the start of the game, the gap would
  // be long enough and two effects would sound.
  Step(1, 1.0);
  sounds->PlaySfx("button", true);
  Step(1, 0.03);
  sounds->PlaySfx("StickerPop");
  EXPECT_EQ(EffectsHeard(), 1);
}

// ---- Channels -------------------------------------------------------------------

TEST_F(SoundTest, EffectsPlayOnThePrimaryOrSecondaryChannelAtTheirPitch) {
  BuildSounds();
  // With a clip, the arguments after it are the override flag, the pitch, the loop flag and
  // whether to use the primary channel. The last false sends this effect to channel 1.
  sounds->PlaySfx(Effect("whoosh"), false, 1.5f, false, false);
  EXPECT_FALSE(channel(0).isPlaying());
  EXPECT_TRUE(channel(1).isPlaying());
  EXPECT_EQ(channel(1).pitch(), 1.5f);
  EXPECT_EQ(channel(1).clip(), nullptr) << "a one-shot leaves the channel's clip alone";

  // With a name, the flag comes first, then pitch and loop, and the effect goes to channel 0. It
  // has to override, because the whoosh started at this same game time and the buffer would drop
  // it.
  sounds->PlaySfx("button", true, 0.5f, true);
  EXPECT_TRUE(channel(0).isPlaying());
  ASSERT_NE(channel(0).clip(), nullptr);
  EXPECT_EQ(channel(0).clip()->name(), "button") << "a looping effect becomes the channel's clip";
  EXPECT_TRUE(channel(0).loop());
  EXPECT_EQ(channel(0).pitch(), 0.5f);

  // Overrides as well, so the buffer cannot be what keeps it silent. The two still heard are the
  // whoosh and the looping button.
  sounds->PlaySfx("no such effect", true);
  EXPECT_EQ(EffectsHeard(), 2) << "an unknown name plays nothing";
}

TEST_F(SoundTest, SmartEffectsTakeAnIdleChannelAndAddOneWhenAllAreBusy) {
  BuildSounds(2);
  // Set apart from channel 1's volume so that the volume of the added channel shows which one it
  // was copied from.
  channel(0).volume(0.8f);
  // Both calls come at the same game time and both play: smart effects are not held back by the
  // buffer that PlaySfx keeps.
  sounds->PlaySfxSmart("button");
  sounds->PlaySfxSmart("button");
  EXPECT_TRUE(channel(0).isPlaying());
  EXPECT_TRUE(channel(1).isPlaying());

  sounds->PlaySfxSmart("StickerPop", 1.0f, true);
  ASSERT_EQ(sounds->_sfxSource.size(), 3u);
  engine::AudioSource& added = channel(2);
  EXPECT_NE(&added.gameObject(), &channel(0).gameObject());
  EXPECT_EQ(added.transform().parent(), &root->transform()) << "beside the other channels";
  EXPECT_EQ(added.volume(), 0.8f) << "a copy of channel 0";
  EXPECT_TRUE(added.isPlaying());
  ASSERT_NE(added.clip(), nullptr);
  EXPECT_EQ(added.clip()->name(), "StickerPop");
  EXPECT_FALSE(channel(0).loop()) << "channel 0 itself is left as it was";
  // The count survives the lowered volume through rounding: with channel 1 at full volume the
  // levels are 0.08, 0.1 and 0.08, a mean of 0.26, and 2.6 rounds to 3.
  EXPECT_EQ(EffectsHeard(), 3);

  sounds->StopSfx();
  sounds->PlaySfxSmart("button");
  EXPECT_EQ(sounds->_sfxSource.size(), 3u) << "an idle channel is used again";
  EXPECT_TRUE(channel(0).isPlaying());
}

// The three looping effects fill channels 0, 1 and 2 in that order, so "button" sits on both sides
// of "StickerPop". Stopping by name must therefore go on past its first match.
TEST_F(SoundTest, LoopingEffectsStopByNameOrAllTogether) {
  BuildSounds(3);
  sounds->PlaySfxSmart("button", 1.0f, true);
  sounds->PlaySfxSmart("StickerPop", 1.0f, true);
  sounds->PlaySfxSmart("button", 1.0f, true);

  // StopSFX takes a name, while StopSfx below takes none and stops whatever is left. Both also
  // clear the clip of a channel they stop.
  sounds->StopSFX("button");
  EXPECT_FALSE(channel(0).isPlaying());
  EXPECT_EQ(channel(0).clip(), nullptr);
  EXPECT_TRUE(channel(1).isPlaying());
  EXPECT_FALSE(channel(2).isPlaying());
  EXPECT_EQ(EffectsHeard(), 1);

  sounds->StopSfx();
  EXPECT_FALSE(channel(1).isPlaying());
  EXPECT_EQ(channel(1).clip(), nullptr);
  EXPECT_EQ(EffectsHeard(), 0);
}

TEST_F(SoundTest, WithoutEffectChannelsNothingPlaysAndNothingBreaks) {
  BuildSounds(0);
  EXPECT_TRUE(log.Contains(Level::Error, "No sfx channel !"));
  sounds->PlaySfx("button", true);
  sounds->PlaySfxSmart("button");
  EXPECT_EQ(EffectsHeard(), 0) << "the effects were never taken in";

  // These three calls need channel 0 and log its absence once each, which makes the count of 3.
  // The two named calls above add nothing to it, since their names are unknown and they end before
  // a channel is looked for.
  sounds->PlaySfx(Effect("direct"), true, 1.0f, false, true);
  sounds->StopMusic(Effect("stop"));
  sounds->SetSfxSourceVolume(0.5f, false);
  EXPECT_EQ(log.Count("there is no effect channel 0"), 3);
  EXPECT_EQ(EffectsHeard(), 0);
}

TEST_F(SoundTest, MissingChannelsAndClipsAreReportedByName) {
  // The additions are in place before the manager wakes, so it meets a null channel at index 1, a
  // null effect at index 2 and a second "button" at index 3. It reports them and carries on.
  BuildSounds(1, [](SoundManager& manager) {
    manager._sfxSource.push_back(nullptr);
    manager._sfxs.push_back(nullptr);
    manager._sfxs.push_back(Effect("button"));
  });
  EXPECT_TRUE(log.Contains(Level::Error, "effect channel 1 is missing"));
  EXPECT_TRUE(log.Contains(Level::Error, "effect 2 of _sfxs has no clip"));
  EXPECT_TRUE(log.Contains(Level::Warning, "two effects are named \"button\""));
  ASSERT_EQ(sounds->_sfxSource.size(), 1u);

  sounds->PlaySfx(Effect("whoosh"), true, 1.0f, false, false);
  // Here true means the secondary channel, the opposite sense to the last argument of PlaySfx.
  // Both calls aim at channel 1, which was dropped from the list when its null entry was found.
  sounds->SetSfxSourceVolume(0.5f, true);
  EXPECT_EQ(log.Count("there is no effect channel 1"), 2);
  // A name listed twice still plays, and plays one effect, not two.
  sounds->PlaySfx("button", true);
  EXPECT_EQ(EffectsHeard(), 1);
}

// ---- Music ----------------------------------------------------------------------

TEST_F(SoundTest, MusicPlaysItsIntroOnceThenLoopsEvenWhileTheGameIsFrozen) {
  BuildSounds();
  const SoundManager::Clip intro = engine::testing::SteadyClip(0.2f, 0.5f, "intro");
  const SoundManager::Clip loop = engine::testing::SteadyClip(0.2f, 1.0f, "loop");
  engine::Time::timeScale(0.0f);  // the intro is timed in real seconds

  sounds->PlayMusic(intro, loop);
  EXPECT_EQ(music().clip(), intro);
  EXPECT_FALSE(music().loop());
  EXPECT_TRUE(music().isPlaying());
  EXPECT_EQ(sounds->currentMusic(), intro);

  // The intro lasts 0.5 seconds, so it is still on at 0.45 and the loop has taken over by 0.55.
  // With the time scale at 0, a wait in game time would never end.
  StepSeconds(0.45);
  EXPECT_EQ(music().clip(), intro);
  StepSeconds(0.1);
  EXPECT_EQ(music().clip(), loop);
  EXPECT_TRUE(music().loop());
  EXPECT_TRUE(music().isPlaying());
  EXPECT_EQ(sounds->currentMusic(), loop);
}

TEST_F(SoundTest, MusicWithoutALoopLoopsItsIntro) {
  BuildSounds();
  const SoundManager::Clip theme = engine::testing::SteadyClip(0.2f, 0.5f, "theme");
  sounds->PlayMusic(theme);
  EXPECT_TRUE(music().loop());
  // Twice the length of the clip, so it can still be playing only if it has started again.
  StepSeconds(1.0);
  EXPECT_EQ(music().clip(), theme);
  EXPECT_TRUE(music().isPlaying());
}

TEST_F(SoundTest, NewMusicReplacesALoopStillWaitingForItsIntro) {
  BuildSounds();
  sounds->PlayMusic(engine::testing::SteadyClip(0.2f, 0.3f, "first intro"),
                    engine::testing::SteadyClip(0.2f, 1.0f, "first loop"));
  const SoundManager::Clip second = engine::testing::SteadyClip(0.2f, 2.0f, "second");
  sounds->PlayMusic(second);
  // The first intro would have ended at 0.3 seconds. If its wait outlived the second PlayMusic,
  // "first loop" would have replaced the music by now.
  StepSeconds(0.5);
  EXPECT_EQ(music().clip(), second);
}

TEST_F(SoundTest, StoppingMusicCancelsItsLoopAndPlaysTheStopSoundOnAnIdleChannel) {
  BuildSounds(2);
  const SoundManager::Clip intro = engine::testing::SteadyClip(0.2f, 0.5f, "intro");
  sounds->PlayMusic(intro, engine::testing::SteadyClip(0.2f, 1.0f, "loop"));
  sounds->PlaySfxSmart("button", 1.0f, true);  // channel 0 is busy, and looping

  const SoundManager::Clip stop = Effect("stop");
  sounds->StopMusic(stop);
  EXPECT_FALSE(music().isPlaying());
  EXPECT_EQ(sounds->currentMusic(), nullptr);
  // The stop sound becomes the channel's clip although it does not loop, unlike a one-shot from
  // PlaySfx, so the test can identify it by its clip.
  EXPECT_EQ(channel(1).clip(), stop);
  EXPECT_TRUE(channel(1).isPlaying());
  EXPECT_FALSE(channel(1).loop());

  // Goes well past the end of the 0.5 second intro, when the loop would have started had StopMusic
  // left its wait running. The music channel keeps the intro as its clip even though currentMusic
  // is already null.
  StepSeconds(1.0);
  EXPECT_FALSE(music().isPlaying()) << "the loop never follows";
  EXPECT_EQ(music().clip(), intro);

  // All channels busy: channel 0 takes it, and plays it once.
  sounds->PlaySfxSmart("button", 1.0f, true);
  // No music is playing now, yet the stop sound is still taken. Where PlaySfxSmart would add a
  // channel, StopMusic takes over channel 0, and it must clear the loop flag the button left there
  // or the stop sound would repeat.
  sounds->StopMusic(stop);
  EXPECT_EQ(channel(0).clip(), stop);
  EXPECT_FALSE(channel(0).loop());
}

// ---- Volumes --------------------------------------------------------------------

TEST_F(SoundTest, VolumesScaleFromTheChannelsVolumesAtCreation) {
  // The volumes are set before the manager wakes, because those it finds then are the base for
  // later scaling. All three differ, so a result shows which base it came from.
  BuildSounds(2, [](SoundManager& manager) {
    manager._sfxSource[0]->volume(0.8f);
    manager._sfxSource[1]->volume(0.4f);
    manager._musicSource->volume(0.6f);
  });

  sounds->HalfMusicVolume(true);
  EXPECT_FLOAT_EQ(music().volume(), 0.3f);
  sounds->HalfMusicVolume(false);
  EXPECT_FLOAT_EQ(music().volume(), 0.6f);

  // Music goes from 0.6 to 0.3 and channel 0 from 0.8 to 0.4. Channel 1 also lands on 0.4, where
  // half of its own 0.4 would have been 0.2.
  sounds->SetGlobalVolume(0.5f);
  EXPECT_FLOAT_EQ(music().volume(), 0.3f);
  EXPECT_FLOAT_EQ(channel(0).volume(), 0.4f);
  EXPECT_FLOAT_EQ(channel(1).volume(), 0.4f) << "every effect channel scales channel 0's volume";
  // Scaling starts from the remembered base and not from the current volume: multiplying the
  // present 0.4 by 1 would leave it at 0.4 instead of bringing back 0.8.
  sounds->SetGlobalVolume(1.0f);
  EXPECT_FLOAT_EQ(channel(0).volume(), 0.8f);

  sounds->SetSfxSourceVolume(0.2f, true);
  sounds->SetSfxSourceVolume(0.7f, false);
  EXPECT_FLOAT_EQ(channel(1).volume(), 0.2f);
  EXPECT_FLOAT_EQ(channel(0).volume(), 0.7f);
}

// ---- The stored switches ----------------------------------------------------------

struct SwitchCase {
  const char* name;
  // The bits say what is switched on, despite the key: 1 is effects and 2 is music. So 3 mutes
  // nothing, 0 mutes both, and a missing value counts as 3.
  int stored;  // under "muted"; -1: nothing stored
  bool sfxMuted;
  bool musicMuted;
};

class SoundSwitchTest : public SoundTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SoundSwitchTest, TheStoredValueMutesExactlyTheKindsSwitchedOff) {
  const SwitchCase& c = GetParam();
  // Has to come before BuildSounds, since the manager takes its switches from the stored value as
  // it starts.
  if (c.stored >= 0) StoredSettings::SetInt("muted", c.stored);
  BuildSounds(2);
  EXPECT_EQ(sounds->isSfxMuted(), c.sfxMuted);
  EXPECT_EQ(sounds->isMusicMuted(), c.musicMuted);
  EXPECT_EQ(sounds->isMuted(), c.sfxMuted && c.musicMuted);
  EXPECT_EQ(channel(0).mute(), c.sfxMuted);
  EXPECT_EQ(channel(1).mute(), c.sfxMuted);
  EXPECT_EQ(music().mute(), c.musicMuted);

  // A channel added later is muted alike.
  sounds->PlaySfxSmart("button");
  sounds->PlaySfxSmart("button");
  // Two channels are busy by now, so this call adds channel 2. That holds in the muted cases too:
  // a muted channel still counts as playing, otherwise no channel would be added and channel(2)
  // would throw.
  sounds->PlaySfxSmart("button");
  EXPECT_EQ(channel(2).mute(), c.sfxMuted);
  EXPECT_EQ(EffectsHeard(), c.sfxMuted ? 0 : 3);
}

INSTANTIATE_TEST_SUITE_P(StoredValues, SoundSwitchTest,
                         ::testing::Values(SwitchCase{"NothingStored", -1, false, false},
                                           SwitchCase{"Both", 3, false, false},
                                           SwitchCase{"EffectsOnly", 1, false, true},
                                           SwitchCase{"MusicOnly", 2, true, false},
                                           SwitchCase{"None", 0, true, true}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(SoundTest, AStoredValueOutsideTheFlagsIsReportedAndEverythingIsOn) {
  // The flags cover 0 to 3. 7 contains both known bits and one unknown bit, and the manager
  // answers with a warning and the default instead of an error.
  StoredSettings::SetInt("muted", 7);
  BuildSounds();
  EXPECT_TRUE(log.Contains(Level::Warning, "Stored \"muted\" is 7"));
  EXPECT_EQ(sounds->enabledSounds(), Sounds::Both);
}

TEST_F(SoundTest, TogglesFlipTheirKindAndStoreTheResult) {
  struct Case {
    const char* name;
    Sounds from;
    void (*toggle)(SoundManager&);
    Sounds to;
  };
  const auto toggleMusic = [](SoundManager& manager) { manager.ToggleMusic(); };
  const auto toggleSfx = [](SoundManager& manager) { manager.ToggleSfx(); };
  // ToggleSound is no plain flip: it switches everything off only when both kinds are on. From
  // effects alone it goes to both, not to music alone.
  const auto toggleSound = [](SoundManager& manager) { manager.ToggleSound(); };
  const Case cases[] = {
      {"music off", Sounds::Both, toggleMusic, Sounds::SFX},
      {"music on", Sounds::SFX, toggleMusic, Sounds::Both},
      {"effects off", Sounds::Both, toggleSfx, Sounds::Music},
      {"effects on", Sounds::None, toggleSfx, Sounds::SFX},
      {"all off", Sounds::Both, toggleSound, Sounds::None},
      {"all on from some", Sounds::SFX, toggleSound, Sounds::Both},
      {"all on from none", Sounds::None, toggleSound, Sounds::Both},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Runtime::Reset();  // a fresh game for each case
    StoredSettings::SetInt("muted", static_cast<int>(c.from));
    BuildSounds();
    c.toggle(*sounds);
    EXPECT_EQ(sounds->enabledSounds(), c.to);
    EXPECT_EQ(StoredSettings::GetInt("muted"), static_cast<int>(c.to));
    EXPECT_EQ(channel(0).mute(), !HasFlag(c.to, Sounds::SFX));
    EXPECT_EQ(music().mute(), !HasFlag(c.to, Sounds::Music));
  }
}

TEST_F(SoundTest, MusicSwitchedBackOnIsOnDiskAtOnce) {
  const engine::testing::TemporaryFolder folder;
  const auto file = folder / "settings.db";
  StoredSettings::Open(file);
  StoredSettings::SetInt("muted", 1);
  // Puts 1 on disk first, so that reading 3 from the reopened file can only come from the toggle's
  // own write.
  StoredSettings::Save();

  BuildSounds();
  EXPECT_FALSE(sounds->isSfxMuted());
  EXPECT_TRUE(sounds->isMusicMuted());
  sounds->ToggleMusic();
  EXPECT_FALSE(music().mute());

  // Killed before the frame ends: nothing left pending survives, yet the switch does.
  StoredSettings::Reset();
  StoredSettings::Open(file);
  EXPECT_EQ(StoredSettings::GetInt("muted"), 3);
  StoredSettings::Reset();
}

// ---- The global mute ----------------------------------------------------------------

TEST_F(SoundTest, TheGameStaysSilentUntilEveryHolderHasLetGoOfTheMute) {
  BuildSounds();
  sounds->PlaySfx("button", true, 1.0f, true);
  // Only the addresses of these two matter: a holder is told apart by its pointer, and the values
  // are not used.
  const int ads = 0;
  const int toggle = 0;

  SoundManager::MuteAudio(&ads);
  SoundManager::SetMuteState(true, &toggle);
  EXPECT_EQ(AudioListener::volume(), 0.0f);
  Hear(0.05f);  // OpenAL glides to a new gain over one mix
  EXPECT_EQ(EffectsHeard(), 0);

  SoundManager::UnmuteAudio(&ads);
  SoundManager::UnmuteAudio(&ads);  // it holds nothing more: nothing changes
  EXPECT_EQ(AudioListener::volume(), 0.0f) << "the toggle still holds it";
  EXPECT_THAT(SoundManager::muters(), ElementsAre(&toggle));

  SoundManager::SetMuteState(false, &toggle);
  EXPECT_EQ(AudioListener::volume(), 1.0f);
  Hear(0.05f);
  EXPECT_EQ(EffectsHeard(), 1);
  // Each change logs the count of holders before and after it.
  EXPECT_EQ(log.messages(), (std::vector<std::string>{"0", "1", "1", "2", "2", "1", "1", "1", "1", "0"}));
}

// Holds are counted per holder, so two mutes from one pointer leave one hold after a single
// release. No manager is built here: the mute is static and works without one.
TEST_F(SoundTest, AHolderThatMutesTwiceMustUnmuteTwice) {
  const int ads = 0;
  SoundManager::MuteAudio(&ads);
  SoundManager::MuteAudio(&ads);
  SoundManager::UnmuteAudio(&ads);
  EXPECT_EQ(AudioListener::volume(), 0.0f);
  SoundManager::UnmuteAudio(&ads);
  EXPECT_EQ(AudioListener::volume(), 1.0f);
}

TEST_F(SoundTest, ARestartedGameBeginsWithNobodyHoldingTheMute) {
  const int ads = 0;
  SoundManager::MuteAudio(&ads);
  // The hold is never released by its owner, so the reset itself must clear the static list and
  // bring the listener's volume back to 1.
  engine::Runtime::Reset();
  EXPECT_TRUE(SoundManager::muters().empty());
  EXPECT_EQ(AudioListener::volume(), 1.0f);
}

}  // namespace
}  // namespace game::testing
