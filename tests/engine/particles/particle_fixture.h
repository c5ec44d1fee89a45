// A stage for particle systems: each is made inside a test scene, so its
// settings are in place before it wakes (and plays on awake, if it does).
// The defaults are a quiet system: not playing on awake, not looping, no
// emission over time, particles born still at its origin that live 10 s.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "tests/support/engine_test.h"

namespace engine::testing {

class ParticleTest : public EngineTest {
 protected:
  using Configure = std::function<void(ParticleSystem&)>;

  // A quiet system, changed by `configure` before it wakes.
  static void MakeQuiet(ParticleSystem& system) {
    system.playOnAwake = false;
    system.loop = false;
    system.duration(1.0f);
    system.rateOverTime(0.0f);
    system.startLifetime = 10.0f;
    system.startSpeed = 0.0f;
    system.shape.type = ParticleShape::Type::Point;
  }

  ParticleSystem& MakeSystem(const Configure& configure = {}) {
    ParticleSystem* made = nullptr;
    LoadTestScene([&](Scene&) { made = &AddSystem(GameObject::Create("Particles"), configure); });
    return *made;
  }

  // Adds a quiet system to an object of a scene being built.
  static ParticleSystem& AddSystem(GameObject& object, const Configure& configure = {}) {
    ParticleSystem& system = object.AddComponent<ParticleSystem>();
    MakeQuiet(system);
    if (configure) configure(system);
    return system;
  }

  static std::vector<Particle> LiveParticles(const ParticleSystem& system) {
    std::vector<Particle> particles(static_cast<std::size_t>(system.particleCount()));
    particles.resize(static_cast<std::size_t>(system.GetParticles(particles)));
    return particles;
  }
};

}  // namespace engine::testing
