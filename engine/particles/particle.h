// Particle: one live particle as a particle system holds it, the record that
// ParticleSystem::GetParticles hands out and SetParticles takes back.
// Positions and velocities are in the system's simulation space (its own
// local space, or world space).
#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

struct Particle {
  Vector3 position{0.0f};
  Vector3 velocity{0.0f};  // units per second
  // Seconds left before it dies; a particle handed back with none left dies
  // on the system's next step.
  float remainingLifetime = 0.0f;
  float startLifetime = 0.0f;
  // As it was born; drawn multiplied by the system's size and colour over
  // lifetime.
  float startSize = 1.0f;
  Color startColor = Color::white;

  // 0 at birth, 1 at death.
  float normalizedAge() const {
    return startLifetime > 0.0f ? 1.0f - remainingLifetime / startLifetime : 1.0f;
  }
};

}  // namespace engine
