// ParticlesToTarget: particles that end their lives flying into a target —
// the coins of a claimed reward going into the coin counter. Each particle's
// last seconds are in two phases, counted back from its death:
//
//   remaining life r > attraction + braking     it flies as the system moves it
//   attraction < r ≤ attraction + braking       braking: its velocity × (1 − 0.1 × brakingForce × frame time)
//   r ≤ attraction                              attraction: pulled onto the target by the blend
//                                               t = maxSpeed × ((attraction − r) / attraction)² × frame time
//
// A particle within ARRIVAL_DISTANCE of the target is left where it is. The
// particles go through one buffer of BUFFER_SIZE shared by every instance
// (a frame handles one system at a time), so a system never keeps more than
// the BUFFER_SIZE particles handled. It runs after the systems have moved.
#pragma once

#include <array>

#include "engine/core/behaviour.h"
#include "engine/particles/particle.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class ParticlesToTarget : public engine::Behaviour {
 public:
  static constexpr int BUFFER_SIZE = 100;
  static constexpr float ARRIVAL_DISTANCE = 0.1f;  // in the system's simulation units
  static constexpr float BRAKING_RATE = 0.1f;

  // ---- Set by the scene -------------------------------------------------------
  engine::Transform* Target = nullptr;
  engine::ParticleSystem* system = nullptr;  // the one on the same object when not set
  float brakingDuration = 1.0f;               // seconds
  float brakingForce = 1.0f;
  float attractionDuration = 1.0f;            // seconds
  float maxSpeed = 10.0f;

  static inline std::array<engine::Particle, BUFFER_SIZE> particles;

 protected:
  void LateUpdate() override;
};

}  // namespace game
