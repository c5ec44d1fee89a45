/*
 * Looks up the particle system on waking, then answers each finish event with a routine that
 * starts it and waits.
 */
#include "game/effects/play_particles_on_finish.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/log/log.h"
#include "engine/particles/particle_system.h"
#include "game/core/game_manager.h"

namespace game {

void PlayParticlesOnFinish::Awake() {
  particleSystem = GetComponent<engine::ParticleSystem>();
  if (particleSystem == nullptr)
    engine::log::Error("PlayParticlesOnFinish '{0}': no ParticleSystem on its object; a finish bursts nothing",
                       gameObject().name());
  GameManager* manager = GameManager::instance();
  if (manager == nullptr) return;
  const engine::Ref<PlayParticlesOnFinish> self(this);
  // The Ref guards against an event raised after this component is gone; an empty routine is
  // returned then.
  manager->OnFigureFinished.Subscribe(
      [self](bool final) { return self ? self->OnFigureFinished(final) : engine::Routine(); });
}

engine::Routine PlayParticlesOnFinish::OnFigureFinished(bool /*final*/) {
  // The wait follows even with no particle system. Nothing after it reads a member, so no check of
  // the object is needed there.
  if (particleSystem != nullptr) particleSystem->Play();
  co_await engine::WaitForSeconds(PLAY_SECONDS);
}

}  // namespace game
