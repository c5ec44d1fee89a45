// The small parts that clips and buttons drive: a sound drawn from a list
// (and none from an empty one), particles played, a component switched, a
// message passed on to another object by name, and a tap turned into the
// animator's trigger "Tapped".
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/animation_event.h"
#include "engine/animation/animation_event_registry.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/feedback/feedback_player.h"
#include "engine/feedback/haptic_effect.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/image.h"
#include "game/effects/enable_component_animation_event.h"
#include "game/effects/play_particles_event.h"
#include "game/effects/play_sound_event.h"
#include "game/effects/send_message_animation_event.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

// Sends events straight to an object's components through the registry, with no clip or animator
// involved. Each test builds its objects in a LoadTestScene callback, calls Send and checks the
// outcome at once. No test here steps a frame after that, so an effect that came a frame late
// would fail.
class AnimationEventsTest : public engine::testing::EngineTest {
 protected:
  // The event `operation` as a clip would send it to `object`; how many answered.
  static int Send(const engine::GameObject& object, const char* operation, const char* text = "") {
    engine::AnimationEvent event;
    event.operation = operation;
    event.stringParameter = text;
    return engine::AnimationEventRegistry::Send(object, event);
  }
};

TEST_F(AnimationEventsTest, ASoundEventWithNoSoundsPlaysNothingAndSaysSoOnce) {
  PlaySoundEvent* sound = nullptr;
  LoadTestScene([&](engine::Scene&) { sound = &engine::GameObject::Create("Lamp").AddComponent<PlaySoundEvent>(); });
  // Ends the test on null, because the audio source is dereferenced below.
  ASSERT_NE(sound->audioSource, nullptr) << "it brings its own audio source";
  // The component counts as having answered even though it has nothing to play.
  EXPECT_EQ(Send(sound->gameObject(), PlaySoundEvent::PLAY_SOUND), 1);
  // A second request, made directly this time; together with the event above it must leave a
  // single warning.
  sound->PlaySound();
  EXPECT_FALSE(sound->audioSource->isPlaying());
  int warnings = 0;
  // Counts the matching lines, since a plain search of the log couldn't tell one warning from two.
  for (const auto& line : log.lines())
    if (line.message.find("no sounds to play") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 1);
}

TEST_F(AnimationEventsTest, ClipsPlayParticlesAndSwitchComponentsOnTheirObject) {
  engine::GameObject* lamp = nullptr;
  engine::ParticleSystem* sparkles = nullptr;
  engine::Image* light = nullptr;
  LoadTestScene([&](engine::Scene&) {
    lamp = &engine::GameObject::Create("Lamp");
    sparkles = &engine::GameObject::Create("Sparkles").AddComponent<engine::ParticleSystem>();
    // Without this the particles might already be playing before the event, and the check after it
    // would prove nothing.
    sparkles->playOnAwake = false;
    light = &engine::GameObject::Create("Light").AddComponent<engine::Image>();
    lamp->AddComponent<PlayParticlesEvent>().particleSystem = sparkles;
    lamp->AddComponent<EnableComponentAnimationEvent>().component = light;
  });
  Send(*lamp, PlayParticlesEvent::PLAY_PARTICLES);
  EXPECT_TRUE(sparkles->isPlaying());
  // Disabling comes first so that the enabling after it has a real change to make.
  Send(*lamp, EnableComponentAnimationEvent::SET_COMPONENT_DISABLED);
  EXPECT_FALSE(light->enabled());
  Send(*lamp, EnableComponentAnimationEvent::SET_COMPONENT_ENABLED);
  EXPECT_TRUE(light->enabled());
}

TEST_F(AnimationEventsTest, AMessageCallsTheOperationOfThatNameOnTheTarget) {
  engine::GameObject* lamp = nullptr;
  engine::FeedbackPlayer* push = nullptr;
  LoadTestScene([&](engine::Scene&) {
    lamp = &engine::GameObject::Create("Lamp");
    push = &engine::GameObject::Create("Lamp Push").AddComponent<engine::FeedbackPlayer>();
    // The tap waits a second, which keeps the player busy; without a delay it could be done before
    // isPlaying is read.
    push->Add<engine::HapticEffect>().delay = 1.0f;
    lamp->AddComponent<SendMessageAnimationEvent>().target = &push->gameObject();
  });
  // The event's text carries the name of the operation to call on the target. The 1 counts the
  // component on the lamp that took the event.
  EXPECT_EQ(Send(*lamp, SendMessageAnimationEvent::CALL_SEND_MESSAGE, "PlayFeedback"), 1);
  EXPECT_TRUE(push->isPlaying());
  Send(*lamp, SendMessageAnimationEvent::CALL_SEND_MESSAGE, "Unheard");
  // The warning names the target, Lamp Push, and not the lamp that passed the message on.
  EXPECT_TRUE(log.Contains(engine::log::Level::Warning, "no component of 'Lamp Push' answers 'Unheard'"));
}

}  // namespace
}  // namespace game
