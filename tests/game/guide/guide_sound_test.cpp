// The sound of the match in the game scene's stage (ControllersTest: the game
// manager, the two hands and their circles), with the game's own tone and
// chime as the build made them: the tone's pitch against the dragged
// fingertip's distance, silence when nothing is dragged or the setting is
// off, gain that only ever ramps, one chime per coming within snapping
// distance, one tone for two fingers, and, through the loopback device, a
// pitch that rises as the player drags a circle toward its target.
//
// Most cases hold the circle still and move the figure's target instead: the
// fingertip stays put and its distance to the target is exactly what the case
// sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "game/content/shadow_figure.h"
#include "game/guide/guide_sound.h"
#include "game/guide/guide_tone.h"
#include "game/hands/hand_character.h"
#include "tests/engine/audio/audio_fixture.h"
#include "tests/game/controls/controls_fixture.h"

namespace game::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr HandControl kNone{false, false, false, false, false};
constexpr HandControl kIndexOnly{false, true, false, false, false};
constexpr HandControl kIndexAndMiddle{false, true, true, false, false};
constexpr int kIndex = HandCharacter::INDEX_INDEX;
constexpr int kMiddle = HandCharacter::MIDDLE_INDEX;

constexpr float kSnap = 0.01f;
constexpr float kFar = 0.09f;
constexpr float kVolume = 0.5f;
constexpr float kRamp = 0.04f;
// The most the gain may move in one frame of 1/60 s.
constexpr float kRampStep = kVolume / 60.0f / kRamp;

std::shared_ptr<const engine::AudioClip> BuiltSound(const char* name) {
  const std::filesystem::path sounds = std::filesystem::path(KAGEE_BAKED_CONTENT) / ".." / "sounds";
  return engine::AudioClip::Load((sounds / name).replace_extension(".wav"));
}

class GuideSoundTest : public ControllersTest {
 protected:
  void BuildWithGuide(const HandControl& left, bool on = true) {
    Build(left, kNone, [this](UIManager&, GameManager& g) {
      g.snapThreshold = kSnap;
      g.snapFingers = false;  // a released circle stays in play
      engine::GameObject& object = engine::GameObject::Create("Guide Sound");
      guide = &object.AddComponent<GuideSound>();
      tone = &object.AddComponent<engine::AudioSource>();
      tone->clip(BuiltSound(GuideTone::TONE_CLIP));
      tone->loop(true);
      chimeSource = &object.AddComponent<engine::AudioSource>();
      guide->toneSource = tone;
      guide->toneHertz = GuideTone::TONE_HERTZ;
      guide->chimeSource = chimeSource;
      guide->chime = BuiltSound(GuideTone::CHIME_CLIP);
      guide->pitch = GuidePitch{220.0f, 660.0f, kFar};
      guide->volume = kVolume;
      guide->rampSeconds = kRamp;
    });
    guide->on(on);
    guide->OnChime.Subscribe([this] { ++chimes; });
    StepUntilCirclesIn(left.ControllablesCount());
  }

  CircleController& Left(int finger) const { return circle(HandSide::Left, finger); }

  // A touch `fingerId` down on the circle, a little off its centre.
  void Grab(int fingerId, const CircleController& c) {
    Press(fingerId, Vector2(c.transform().position()) + Vector2(4.0f, -3.0f));
    Step();
    ASSERT_TRUE(c.IsBeingMoved());
  }

  // The left hand's `finger` target put `distance` from where its fingertip is now.
  void PutTargetAt(int finger, float distance) {
    const Vector3 tip = hands->leftHand->GetTipLocalPosition(finger);
    HandPose& pose = figure->figureSetting.leftArmSetting.targetPose;
    Vector3* targets[] = {&pose.thumbTip, &pose.indexTip, &pose.middleTip, &pose.ringTip, &pose.pinkieTip};
    *targets[finger] = tip + Vector3(distance, 0.0f, 0.0f);
  }

  // The tone's gain as heard: its volume while it plays, 0 otherwise.
  float Heard() const { return tone->isPlaying() ? tone->volume() : 0.0f; }

  GuideSound* guide = nullptr;
  engine::AudioSource* tone = nullptr;
  engine::AudioSource* chimeSource = nullptr;
  int chimes = 0;
};

// ---- Pitch --------------------------------------------------------------------------

struct PitchCase {
  const char* name;
  float distance;
  float hertz;  // 660 · (220 / 660)^t, t = (distance − snap) / (far − snap), clamped to [0, 1]
};

class GuideSoundPitchTest : public GuideSoundTest, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(GuideSoundPitchTest, TheToneSoundsAtThePitchOfTheDraggedFingertipsDistance) {
  BuildWithGuide(kIndexOnly);
  ASSERT_NO_FATAL_FAILURE(Grab(0, Left(kIndex)));
  PutTargetAt(kIndex, GetParam().distance);
  Step(2);
  ASSERT_NEAR(*GuideSound::DistanceToTarget(Left(kIndex)), GetParam().distance, 1e-4f)
      << "the fingertip moved while its circle was held";
  ASSERT_TRUE(tone->isPlaying());
  EXPECT_NEAR(tone->pitch() * GuideTone::TONE_HERTZ, GetParam().hertz, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Distances, GuideSoundPitchTest,
                         ::testing::Values(PitchCase{"OnTheTarget", 0.0f, 660.0f},
                                           PitchCase{"AtTheSnapDistance", kSnap, 660.0f},
                                           PitchCase{"AQuarterOut", 0.03f, 501.49f},
                                           PitchCase{"HalfwayOut", 0.05f, 381.05f},
                                           PitchCase{"ThreeQuartersOut", 0.07f, 289.54f},
                                           PitchCase{"AtFarDistance", kFar, 220.0f},
                                           PitchCase{"BeyondIt", 0.3f, 220.0f}),
                         [](const auto& instance) { return std::string(instance.param.name); });

// ---- Silence ---------------------------------------------------------------------------

struct SilenceCase {
  const char* name;
  bool on;
  bool dragged;
};

class GuideSoundSilenceTest : public GuideSoundTest, public ::testing::WithParamInterface<SilenceCase> {};

TEST_P(GuideSoundSilenceTest, NothingSoundsUnlessTheSettingIsOnAndACircleIsDragged) {
  const SilenceCase c = GetParam();
  BuildWithGuide(kIndexOnly, c.on);
  if (c.dragged) {
    ASSERT_NO_FATAL_FAILURE(Grab(0, Left(kIndex)));
  }
  // The fingertip swept in to its target and out again, past the snap distance.
  for (int frame = 0; frame <= 60; ++frame) {
    PutTargetAt(kIndex, kFar * std::abs(1.0f - static_cast<float>(frame) / 30.0f));
    Step();
    ASSERT_FALSE(tone->isPlaying()) << "frame " << frame;
    ASSERT_EQ(guide->gain(), 0.0f);
  }
  EXPECT_EQ(guide->guidedCircle(), c.on && c.dragged ? &Left(kIndex) : nullptr);
  EXPECT_EQ(chimes, 0);
  EXPECT_FALSE(chimeSource->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Cases, GuideSoundSilenceTest,
                         ::testing::Values(SilenceCase{"NothingDragged", true, false},
                                           SilenceCase{"SettingOff", false, true},
                                           SilenceCase{"SettingOffAndNothingDragged", false, false}),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(GuideSoundTest, TheGainRampsInAndOutNeverJumpingMoreThanARampStepAFrame) {
  BuildWithGuide(kIndexOnly);
  PutTargetAt(kIndex, 0.05f);
  std::vector<float> heard{Heard()};
  const auto frame = [&] {
    Step();
    heard.push_back(Heard());
  };
  ASSERT_NO_FATAL_FAILURE(Grab(0, Left(kIndex)));
  heard.push_back(Heard());
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_FLOAT_EQ(heard.back(), kVolume) << "the tone swells to its volume";
  const std::size_t ramped = heard.size();

  Release(0);  // let go: it fades out
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_FALSE(tone->isPlaying()) << "stopped once faded";
  ASSERT_NO_FATAL_FAILURE(Grab(0, Left(kIndex)));  // taken up again
  heard.push_back(Heard());
  for (int i = 0; i < 10; ++i) frame();
  guide->on(false);  // switched off mid-drag: it fades out as from a release
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_FALSE(tone->isPlaying());

  for (std::size_t i = 1; i < heard.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i));
    EXPECT_LE(std::abs(heard[i] - heard[i - 1]), kRampStep + 1e-5f);
  }
  // Three frames' ramp of 40 ms at 60 frames a second: not instant, not slow.
  const auto firstFull = std::find(heard.begin(), heard.end(), kVolume);
  EXPECT_LE(firstFull - heard.begin(), 4);
  EXPECT_GE(firstFull - heard.begin(), 3);
  EXPECT_GT(heard[ramped], 0.0f) << "a release fades, it does not cut";
}

// ---- The chime ------------------------------------------------------------------------------

TEST_F(GuideSoundTest, TheChimeRingsOnceEachTimeTheFingertipComesWithinSnappingDistance) {
  BuildWithGuide(kIndexOnly);
  PutTargetAt(kIndex, 0.05f);
  ASSERT_NO_FATAL_FAILURE(Grab(0, Left(kIndex)));
  const auto at = [&](float distance) {
    PutTargetAt(kIndex, distance);
    Step(3);
  };
  at(0.02f);
  EXPECT_EQ(chimes, 0) << "still outside";
  at(0.008f);
  EXPECT_EQ(chimes, 1) << "came within";
  EXPECT_TRUE(chimeSource->isPlaying());
  // Hovering on the edge, out a hair and back, and right onto the target: the same coming within.
  for (const float distance : {0.011f, 0.009f, 0.0115f, 0.0f}) at(distance);
  EXPECT_EQ(chimes, 1) << "a tremor on the edge rang again";
  at(0.02f);  // out well beyond the edge,
  at(0.009f);  // and within again
  EXPECT_EQ(chimes, 2);

  // Let go and taken up again within snapping distance: it has not come within.
  Release(0);
  Step(3);
  ASSERT_NO_FATAL_FAILURE(Grab(0, Left(kIndex)));
  at(0.005f);
  EXPECT_EQ(chimes, 2);
}

// ---- Two fingers ----------------------------------------------------------------------------

TEST_F(GuideSoundTest, ASecondFingerIsNotHeardUntilTheFirstLetsGo) {
  BuildWithGuide(kIndexAndMiddle);
  PutTargetAt(kIndex, 0.05f);
  PutTargetAt(kMiddle, 0.0f);
  ASSERT_NO_FATAL_FAILURE(Grab(0, Left(kIndex)));
  ASSERT_NO_FATAL_FAILURE(Grab(1, Left(kMiddle)));
  Step(5);
  EXPECT_EQ(guide->guidedCircle(), &Left(kIndex));
  EXPECT_NEAR(tone->pitch() * GuideTone::TONE_HERTZ, guide->pitch.Hertz(*GuideSound::DistanceToTarget(Left(kIndex)), kSnap),
              0.5f);
  EXPECT_LT(tone->pitch() * GuideTone::TONE_HERTZ, 600.0f) << "the second finger took the tone";
  EXPECT_EQ(chimes, 0) << "the second finger's fingertip rang from its target";

  Release(0);
  Step(2);
  EXPECT_EQ(guide->guidedCircle(), &Left(kMiddle));
  EXPECT_NEAR(tone->pitch() * GuideTone::TONE_HERTZ, 660.0f, 0.5f);
  EXPECT_FLOAT_EQ(Heard(), kVolume) << "the tone goes over without a fade";

  Release(1);
  Step(10);
  EXPECT_EQ(guide->guidedCircle(), nullptr);
  EXPECT_FALSE(tone->isPlaying());
}

// ---- Heard ---------------------------------------------------------------------------------------

// The largest change from one sample to the next: a click is a jump far
// larger than any the wave itself makes.
float LargestStep(const std::vector<float>& samples) {
  float largest = 0.0f;
  for (std::size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
  return largest;
}

class GuideSoundHeardTest : public GuideSoundTest {
 protected:
  void SetUp() override {
    GuideSoundTest::SetUp();
    engine::AudioOutput::OpenLoopback(engine::testing::kAudioFrequency);
  }
  void TearDown() override {
    engine::AudioOutput::Close();
    GuideSoundTest::TearDown();
  }

  // One frame, and what the output mixed over it.
  std::vector<float> StepHearing() {
    Step();
    std::vector<float> heard = engine::AudioOutput::Render(
        static_cast<int>(std::lround(kFrameTime * engine::testing::kAudioFrequency)));
    engine::AudioOutput::Update(kFrameTime);
    return heard;
  }
};

TEST_F(GuideSoundHeardTest, TheTonesPitchRisesAsACircleIsDraggedTowardItsTarget) {
  BuildWithGuide(kIndexOnly);  // the fingertip starts on its target
  CircleController& index = Left(kIndex);
  const Vector2 start(index.transform().position());
  const Vector2 away = start + Vector2(-40.0f, 0.0f);  // across the finger, the way it spreads
  Press(0, start);
  std::vector<float> swell = StepHearing();
  ASSERT_TRUE(index.IsBeingMoved());
  constexpr int kFrames = 30;
  for (int frame = 1; frame <= kFrames; ++frame) {
    Move(0, start + (away - start) * (static_cast<float>(frame) / kFrames));
    std::vector<float> heard = StepHearing();
    if (frame <= 5) swell.insert(swell.end(), heard.begin(), heard.end());
  }
  StepHearing();
  const float farthest = *GuideSound::DistanceToTarget(index);
  ASSERT_GT(farthest, kSnap * 2.0f) << "the drag did not take the fingertip away";

  // Back toward the target, a quarter of a second's listening at either end.
  std::vector<float> farWindow;
  std::vector<float> nearWindow;
  for (int frame = 1; frame <= kFrames; ++frame) {
    Move(0, away + (start - away) * (static_cast<float>(frame) / kFrames));
    std::vector<float> heard = StepHearing();
    if (frame <= 15) farWindow.insert(farWindow.end(), heard.begin(), heard.end());
  }
  // Back on the target, the chime rang: it dies away before the tone alone is heard again.
  EXPECT_EQ(chimes, 1);
  for (int frame = 0; frame < 45; ++frame) StepHearing();
  ASSERT_FALSE(chimeSource->isPlaying());
  for (int frame = 0; frame < 15; ++frame) {
    std::vector<float> heard = StepHearing();
    nearWindow.insert(nearWindow.end(), heard.begin(), heard.end());
  }
  const float nearest = *GuideSound::DistanceToTarget(index);
  ASSERT_LT(nearest, farthest * 0.5f) << "the drag did not bring the fingertip back";

  ASSERT_GT(engine::testing::Rms(farWindow), 0.01f) << "the tone is not heard";
  // The soft triangle crosses zero twice a period.
  const float farHertz = static_cast<float>(engine::testing::SignChanges(farWindow)) / 2.0f / 0.25f;
  const float nearHertz = static_cast<float>(engine::testing::SignChanges(nearWindow)) / 2.0f / 0.25f;
  EXPECT_GT(nearHertz, farHertz * 1.2f) << "from " << farHertz << " Hz to " << nearHertz << " Hz";
  EXPECT_NEAR(nearHertz, guide->pitch.Hertz(nearest, kSnap), 20.0f) << "the output is not at the tone's pitch";
  EXPECT_GE(farHertz, 220.0f - 20.0f);

  // Let go: the tone fades out. Neither its start nor its end steps further
  // from one sample to the next than the steady tone does at its highest.
  Release(0);
  std::vector<float> fade;
  for (int frame = 0; frame < 10; ++frame) {
    std::vector<float> heard = StepHearing();
    fade.insert(fade.end(), heard.begin(), heard.end());
  }
  EXPECT_LT(engine::testing::Loudest(std::vector<float>(fade.end() - 735, fade.end())), 1e-4f) << "still sounding";
  const float steady = LargestStep(nearWindow);
  EXPECT_LE(LargestStep(swell), steady * 1.05f) << "the start clicks";
  EXPECT_LE(LargestStep(fade), steady * 1.05f) << "the end clicks";
}

}  // namespace
}  // namespace game::testing
