// Coins flying into their counter: a particle's last seconds are braked, then
// pulled onto the target ever harder, in the system's own space; a system
// keeps no more than the hundred particles the shared buffer handles.
#include "game/effects/particles_to_target.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using engine::Particle;
using engine::Vector3;

constexpr float kFrame = 1.0f / 60.0f;  // the fixture's frame

class ParticlesToTargetTest : public engine::testing::EngineTest {
 protected:
  // A still system at the origin, a target at (10, 0, 0) and the mover
  // between them, with the durations of 1 s and 1 s and a maximum speed of 10.
  void SetUp() override {
    EngineTest::SetUp();
    LoadTestScene([this](engine::Scene&) {
      engine::GameObject& object = engine::GameObject::Create("Coins");
      system = &object.AddComponent<engine::ParticleSystem>();
      system->playOnAwake = false;
      system->rateOverTime(0.0f);
      system->maxParticles(500);
      system->simulationSpace = engine::ParticleSimulationSpace::World;
      engine::GameObject& counter = engine::GameObject::Create("Counter");
      counter.transform().position(Vector3(10.0f, 0.0f, 0.0f));
      mover = &object.AddComponent<ParticlesToTarget>();
      mover->Target = &counter.transform();
    });
  }

  // One particle, handed to the system as it stands after this frame's move.
  Particle& Only(float remaining, Vector3 velocity) {
    Particle particle;
    particle.velocity = velocity;
    particle.remainingLifetime = remaining + kFrame;  // the system ages it by a frame first
    particle.startLifetime = 5.0f;
    system->SetParticles(std::vector<Particle>{particle}, 1);
    Step();
    system->GetParticles(seen);
    return seen[0];
  }

  engine::ParticleSystem* system = nullptr;
  ParticlesToTarget* mover = nullptr;
  std::vector<Particle> seen = std::vector<Particle>(1);
};

TEST_F(ParticlesToTargetTest, AParticleIsLeftThenBrakedThenPulledAsItsLifeRunsOut) {
  struct Case {
    float remaining;
    Vector3 velocity;     // as the frame leaves it, before the mover
    Vector3 position;     // the same
    Vector3 expectedVelocity;
    float expectedX;
  };
  const Vector3 still(0.0f);
  const Vector3 fast(60.0f, 0.0f, 0.0f);  // one unit a frame
  const float braked = 1.0f - 0.1f * kFrame;
  const float pull = 10.0f * 0.25f * kFrame;  // ((1 - 0.5) / 1)² of the way at 10 a second
  const Case cases[] = {
      {2.5f, fast, Vector3(1.0f, 0.0f, 0.0f), fast, 1.0f},                 // not yet: flies on
      {1.5f, fast, Vector3(1.0f, 0.0f, 0.0f), fast * braked, 1.0f},        // braked, not moved
      {0.5f, still, Vector3(0.0f), still, 10.0f * pull},                   // pulled a quarter as hard as at its end
      {0.5f, still, Vector3(9.95f, 0.0f, 0.0f), still, 9.95f},             // arrived: left alone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remaining);
    Particle particle;
    particle.position = c.position - c.velocity * kFrame;
    particle.velocity = c.velocity;
    particle.remainingLifetime = c.remaining + kFrame;
    particle.startLifetime = 5.0f;
    system->SetParticles(std::vector<Particle>{particle}, 1);
    Step();
    ASSERT_EQ(system->GetParticles(seen), 1);
    EXPECT_NEAR(seen[0].velocity.x, c.expectedVelocity.x, 1e-4f);
    EXPECT_NEAR(seen[0].position.x, c.expectedX, 1e-4f);
  }
}

TEST_F(ParticlesToTargetTest, TheTargetIsReachedInTheSystemsOwnSpace) {
  system->simulationSpace = engine::ParticleSimulationSpace::Local;
  system->transform().position(Vector3(4.0f, 0.0f, 0.0f));  // the target lies 6 units along its x
  const Particle& pulled = Only(0.0001f, Vector3(0.0f));
  EXPECT_NEAR(pulled.position.x, 6.0f * 10.0f * kFrame, 1e-3f)
      << "at its very end a particle goes maxSpeed × frame of the way";
}

TEST_F(ParticlesToTargetTest, ASystemKeepsOnlyTheHundredParticlesHandled) {
  std::vector<Particle> many(150);
  for (Particle& particle : many) {
    particle.remainingLifetime = 4.0f;
    particle.startLifetime = 4.0f;
  }
  system->SetParticles(many, static_cast<int>(many.size()));
  Step();
  EXPECT_EQ(system->particleCount(), ParticlesToTarget::BUFFER_SIZE);
}

TEST_F(ParticlesToTargetTest, WithoutATargetNothingIsTouched) {
  mover->Target = nullptr;
  const Particle& left = Only(0.5f, Vector3(0.0f));
  EXPECT_EQ(left.position, Vector3(0.0f));
}

}  // namespace
}  // namespace game
