// PlayParticlesOnFinish: the particle system on its object bursts when a
// figure is finished (confetti), and the figure's finish waits a second for it.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/routines/routine.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class PlayParticlesOnFinish : public engine::Behaviour {
 public:
  static constexpr float PLAY_SECONDS = 1.0f;

  engine::ParticleSystem* particleSystem = nullptr;  // on the same object, taken on creation

  // The listener of the game manager's asynchronous OnFigureFinished.
  engine::Routine OnFigureFinished(bool final);

 protected:
  void Awake() override;
};

}  // namespace game
