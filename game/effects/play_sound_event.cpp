/*
 * Registers PlaySound as an animation event operation at static initialisation, and plays a random
 * clip through the object's audio source when called.
 */
#include "game/effects/play_sound_event.h"

#include "engine/animation/animation_event_registry.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/random/random.h"

namespace game {
namespace {

const bool kAnimationEventsRegistered = [] {
  engine::AnimationEventRegistry::Register<PlaySoundEvent>(PlaySoundEvent::PLAY_SOUND, &PlaySoundEvent::PlaySound);
  return true;
}();

}  // namespace

void PlaySoundEvent::Awake() {
  (void)kAnimationEventsRegistered;
  audioSource = GetComponent<engine::AudioSource>();
  if (audioSource == nullptr) audioSource = &gameObject().AddComponent<engine::AudioSource>();
}

void PlaySoundEvent::PlaySound() {
  if (sounds.empty()) {
    // The flag limits the warning to the first call, as a looping clip could otherwise repeat it
    // on every pass.
    if (!silenceReported_)
      engine::log::Warning("PlaySoundEvent '{0}': no sounds to play; it stays silent", gameObject().name());
    silenceReported_ = true;
    return;
  }
  if (audioSource == nullptr) return;  // asked before it woke
  // The count itself is passed as the upper bound, so the index relies on Range excluding it:
  // three sounds give 0, 1 or 2.
  audioSource->PlayOneShot(sounds[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(sounds.size())))]);
}

}  // namespace game
