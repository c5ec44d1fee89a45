/*
 * Steers particles by the lifetime they have left: first free flight, then braking, then a pull to
 * the target. Each frame copies the particles into a buffer, changes them there and hands them
 * back. It runs in LateUpdate and does nothing without both a system and a target.
 */
#include "game/effects/particles_to_target.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/time/time.h"

namespace game {

void ParticlesToTarget::LateUpdate() {
  if (system == nullptr) system = GetComponent<engine::ParticleSystem>();
  if (system == nullptr || Target == nullptr) return;

  const int count = system->GetParticles(particles);
  const float frameTime = engine::Time::deltaTime();
  // The particles live in the system's simulation space; the target is in the world.
  const engine::Vector3 target(glm::inverse(system->simulationToWorldMatrix()) *
                               engine::Vector4(Target->position(), 1.0f));
  for (int i = 0; i < count; ++i) {
    engine::Particle& particle = particles[static_cast<std::size_t>(i)];
    const float remaining = particle.remainingLifetime;
    // With an attraction of 1 s and braking of 0.5 s, a particle with 2 s left flies free, one
    // with 1.2 s brakes, and one with 0.8 s is pulled.
    if (remaining > attractionDuration + brakingDuration) continue;
    if (remaining > attractionDuration) {
      particle.velocity *= 1.0f - BRAKING_RATE * brakingForce * frameTime;
      continue;
    }
    if (glm::distance(particle.position, target) <= ARRIVAL_DISTANCE) continue;
    // Grows from 0 to 1 over the attraction phase; squared below, so halfway through the pull has
    // a quarter of its strength.
    const float pulled = (attractionDuration - remaining) / attractionDuration;
    // The clamp keeps a long frame from carrying the particle past the target.
    const float t = std::clamp(maxSpeed * pulled * pulled * frameTime, 0.0f, 1.0f);
    particle.position = glm::mix(particle.position, target, t);
  }
  system->SetParticles(particles, count);
}

}  // namespace game
