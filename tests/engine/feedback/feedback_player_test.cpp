// Feedback players: effects start after their delays and run their course,
// a player found by name plays and stops, and whatever a feedback shook, lit
// or punched is put back when it ends, is stopped, or its player is destroyed.
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/feedback/body_push_effect.h"
#include "engine/feedback/camera_shake_effect.h"
#include "engine/feedback/feedback_player.h"
#include "engine/feedback/haptic_effect.h"
#include "engine/feedback/scale_punch_effect.h"
#include "engine/feedback/screen_flash_effect.h"
#include "engine/haptics/haptics.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/ui/image.h"
#include "tests/support/engine_test.h"

namespace engine::testing {
namespace {

// Tests here play effects on the shared camera and image, move time on themselves with Step or
// StepSeconds, and then look at what the effects changed.
class FeedbackPlayerTest : public EngineTest {
 protected:
  // A main camera, a flash image and a player named "Snap" with nothing in it yet.
  void SetUp() override {
    EngineTest::SetUp();
    LoadTestScene([this](Scene&) {
      GameObject& view = GameObject::Create("Main Camera");
      // The shakes below are never handed a camera; the tag is what marks this one as the main
      // camera.
      view.tag(Camera::kMainCameraTag);
      camera = &view.AddComponent<Camera>();
      flash = &GameObject::Create("Flash").AddComponent<Image>();
      // White but fully transparent, so an alpha above zero can come only from a flash.
      flash->color = Color{1.0f, 1.0f, 1.0f, 0.0f};
      player = &GameObject::Create("Snap").AddComponent<FeedbackPlayer>();
    });
  }

  // Plain pointers to components that belong to their game objects: once a test has destroyed one
  // and stepped, it must not be used again.
  Camera* camera = nullptr;
  Image* flash = nullptr;
  FeedbackPlayer* player = nullptr;
};

TEST_F(FeedbackPlayerTest, EffectsStartAfterTheirDelaysAndThePlayEndsWithTheLast) {
  HapticEffect& now = player->Add<HapticEffect>();
  now.impact = HapticImpact::Light;
  HapticEffect& later = player->Add<HapticEffect>();
  later.impact = HapticImpact::Heavy;
  later.delay = 0.5f;

  EXPECT_TRUE(FeedbackPlayer::PlayNamed("Snap"));
  EXPECT_EQ(Haptics::recorded(), std::vector<HapticImpact>{HapticImpact::Light})
      << "an effect due at once is felt as the play begins";
  // At 0.4 s the second effect, due at 0.5 s, is still waiting, and a waiting effect keeps the
  // play going. The next step reaches 0.6 s and passes it.
  StepSeconds(0.4);
  EXPECT_EQ(Haptics::recorded().size(), 1u);
  EXPECT_TRUE(player->isPlaying());
  StepSeconds(0.2);
  EXPECT_EQ(Haptics::recorded(), (std::vector<HapticImpact>{HapticImpact::Light, HapticImpact::Heavy}));
  EXPECT_FALSE(player->isPlaying());
  StepSeconds(1.0);
  EXPECT_EQ(Haptics::recorded().size(), 2u) << "each effect happens once a play";
}

TEST_F(FeedbackPlayerTest, AShakeMovesThePictureButNotWhereScreenPointsFallAndSettlesAtTheEnd) {
  CameraShakeEffect& shake = player->Add<CameraShakeEffect>();
  shake.amplitude = 0.1f;
  shake.duration = 0.3f;
  const Vector3 wallPoint(0.2f, 0.1f, 5.0f);
  // Taken before the shake begins, as the still picture's answer to compare with later.
  const Vector3 onScreen = camera->WorldToScreenPoint(wallPoint);

  player->Play();
  Step(3);
  EXPECT_GT(glm::length(camera->shakeOffset), 0.0f);
  EXPECT_NE(camera->shakenWorldToCameraMatrix(), camera->worldToCameraMatrix());
  EXPECT_EQ(camera->WorldToScreenPoint(wallPoint), onScreen) << "touches meet the play where it stands";
  // Comes on top of the three steps already taken, so the 0.3 s of the shake are over whatever the
  // length of a step.
  StepSeconds(0.3);
  EXPECT_EQ(camera->shakeOffset, Vector3(0.0f));
  EXPECT_EQ(camera->shakenWorldToCameraMatrix(), camera->worldToCameraMatrix());
}

TEST_F(FeedbackPlayerTest, AFlashStartsAtItsAlphaAndFadesToClear) {
  ScreenFlashEffect& light = player->Add<ScreenFlashEffect>();
  light.graphic = flash;
  light.color = Color{1.0f, 0.9f, 0.6f, 0.5f};
  light.duration = 0.5f;

  player->Play();
  EXPECT_FLOAT_EQ(flash->color.a, 0.5f);
  StepSeconds(0.25);
  EXPECT_GT(flash->color.a, 0.0f);
  // Half-way through, a straight fade from 0.5 would stand at exactly 0.25. Being below that means
  // the flash loses most of its light early.
  EXPECT_LT(flash->color.a, 0.25f);
  StepSeconds(0.3);
  EXPECT_EQ(flash->color.a, 0.0f);
}

TEST_F(FeedbackPlayerTest, StoppingPutsBackWhatEveryEffectChanged) {
  CameraShakeEffect& shake = player->Add<CameraShakeEffect>();
  shake.duration = 1.0f;
  ScreenFlashEffect& light = player->Add<ScreenFlashEffect>();
  light.graphic = flash;
  light.duration = 1.0f;
  ScalePunchEffect& punch = player->Add<ScalePunchEffect>();
  punch.target = &flash->transform();
  punch.duration = 1.0f;
  // A rest scale other than 1, set before the play begins, tells putting back the old scale apart
  // from merely resetting it to 1.
  flash->transform().localScale(Vector3(2.0f));

  player->Play();
  Step(5);
  // If the punch had not moved the scale by now, finding it at 2 after the stop would prove
  // nothing.
  ASSERT_NE(flash->transform().localScale(), Vector3(2.0f));
  EXPECT_TRUE(FeedbackPlayer::StopNamed("Snap"));
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(camera->shakeOffset, Vector3(0.0f));
  EXPECT_EQ(flash->color.a, 0.0f);
  EXPECT_EQ(flash->transform().localScale(), Vector3(2.0f));
}

TEST_F(FeedbackPlayerTest, APunchSpringsBackToItsScaleAndAReplayStartsOver) {
  ScalePunchEffect& punch = player->Add<ScalePunchEffect>();
  punch.target = &flash->transform();
  punch.duration = 0.4f;
  player->Play();
  StepSeconds(0.2);
  player->Play();  // again, half-way: the punch starts over from the rest scale
  // The second play must not take the half-punched scale for the rest scale, or the target would
  // end each replay a little off.
  EXPECT_EQ(flash->transform().localScale(), Vector3(1.0f));
  // Now 0.5 s after the first play but 0.3 s after the second: the punch of 0.4 s still runs only
  // if the replay restarted its clock. The next 0.2 s end it.
  StepSeconds(0.3);
  EXPECT_TRUE(player->isPlaying());
  StepSeconds(0.2);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(flash->transform().localScale(), Vector3(1.0f));
}

TEST_F(FeedbackPlayerTest, ADestroyedPlayerLeavesNothingShakenAndADestroyedTargetIsSkipped) {
  CameraShakeEffect& shake = player->Add<CameraShakeEffect>();
  shake.duration = 1.0f;
  ScreenFlashEffect& light = player->Add<ScreenFlashEffect>();
  light.graphic = flash;
  light.duration = 1.0f;
  player->Play();
  Step(2);
  // The effect still refers to the image as it goes, so the steps that follow must pass over the
  // missing target without ending the shake.
  Destroy(flash->gameObject());
  Step(2);  // the flash has gone; the shake goes on
  EXPECT_TRUE(player->isPlaying());
  Destroy(player->gameObject());
  // Gives the destruction a step to take effect before the camera is checked.
  Step();
  EXPECT_EQ(camera->shakeOffset, Vector3(0.0f));
  EXPECT_FALSE(FeedbackPlayer::PlayNamed("Snap"));
  // Asking for a player that is gone is answered with false and a warning that names it, not with
  // a failure.
  EXPECT_TRUE(log.Contains(log::Level::Warning, "no enabled player named 'Snap'"));
}

TEST_F(FeedbackPlayerTest, APushSwingsABodyOneWayThenTheOther) {
  Rigidbody2D* lamp = nullptr;
  LoadTestScene([&](Scene&) {
    lamp = &GameObject::Create("Lamp").AddComponent<Rigidbody2D>();
    // Without gravity or drag nothing but the pushes changes the spin, so they can be added up
    // exactly.
    lamp->gravityScale(0.0f);
    lamp->angularDrag(0.0f);
  });
  BodyPushEffect& push = player->Add<BodyPushEffect>();
  push.body = lamp;
  push.spin = 90.0f;
  player->Play();
  EXPECT_NEAR(lamp->angularVelocity(), 90.0f, 0.01f);
  player->Play();
  // Pushes add to the spin the body has: +90 and then -90 leave 0.
  EXPECT_NEAR(lamp->angularVelocity(), 0.0f, 0.01f) << "the next push turns it the other way";
  push.alternate = false;
  player->Play();
  player->Play();
  // With alternation off both pushes go the same way, so 0 + 90 + 90 gives 180.
  EXPECT_NEAR(lamp->angularVelocity(), 2.0f * 90.0f, 0.01f);
}

TEST_F(FeedbackPlayerTest, ADisabledPlayerRefusesToPlay) {
  // Has no delay, so a play that did begin would leave an impact in the record at once.
  player->Add<HapticEffect>();
  player->enabled(false);
  player->Play();
  EXPECT_FALSE(player->isPlaying());
  EXPECT_TRUE(Haptics::recorded().empty());
  // The lookup by name passes over disabled players too, though the object is still there.
  EXPECT_EQ(FeedbackPlayer::Find("Snap"), nullptr);
}

}  // namespace
}  // namespace engine::testing
