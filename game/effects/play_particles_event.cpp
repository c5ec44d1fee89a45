#include "game/effects/play_particles_event.h"

#include "engine/animation/animation_event_registry.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/particles/particle_system.h"

namespace game {
namespace {

const bool kAnimationEventsRegistered = [] {
  engine::AnimationEventRegistry::Register<PlayParticlesEvent>(PlayParticlesEvent::PLAY_PARTICLES,
                                                               &PlayParticlesEvent::PlayParticles);
  return true;
}();

}  // namespace

// Keeps this file, and with it the registration above, in every program that uses the component.
void PlayParticlesEvent::Awake() { (void)kAnimationEventsRegistered; }

void PlayParticlesEvent::PlayParticles() {
  if (particleSystem == nullptr) {
    engine::log::Error("PlayParticlesEvent '{0}': particleSystem is not set; nothing plays", gameObject().name());
    return;
  }
  particleSystem->Play();
}

}  // namespace game
