// PlayParticlesEvent: a particle system played at a moment of an animation
// clip (the event "PlayParticles").
#pragma once

#include "engine/core/behaviour.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class PlayParticlesEvent : public engine::Behaviour {
 public:
  static constexpr const char* PLAY_PARTICLES = "PlayParticles";

  engine::ParticleSystem* particleSystem = nullptr;  // set by the scene

  void PlayParticles();

 protected:
  void Awake() override;
};

}  // namespace game
