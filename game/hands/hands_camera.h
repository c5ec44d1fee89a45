// HandsCamera: the camera that films the hands. When the game moves on to
// the next level it pans sideways, then jumps back to where play happens.
#pragma once

#include "engine/routines/routine.h"
#include "game/core/mono_singleton.h"

namespace engine {
class Camera;
}

namespace game {

class HandsCamera : public MonoSingleton<HandsCamera> {
 public:
  // Where the restart pan ends, in world x, and how long it takes.
  static constexpr float RESTART_PAN_X = -8.574374f;
  static constexpr float RESTART_PAN_DURATION = 1.5f;
  static constexpr float RESTART_PAN_DELAY = 1.0f;

  engine::Camera* cam = nullptr;  // the camera on the same object, taken on creation

  // Listeners of the game manager's asynchronous events of the same names.
  engine::Routine OnFigureFinished(bool final);
  // Starts the pan after RESTART_PAN_DELAY and ends without waiting for it.
  engine::Routine OnGameRestart();

 protected:
  void OnAwake() override;
};

}  // namespace game
