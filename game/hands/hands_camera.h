// HandsCamera: the camera that films the hands. When the game moves on to
// the next level it pans sideways, then jumps back to where play happens.
//
// The scene is framed for a 9:16 screen. A narrower one (most phones are
// about 9:19.5) keeps the same width of the scene in view and sees more of
// the wall above and below, rather than losing the hands' sides: the
// vertical field of view widens to match.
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
  // The shape of screen the scene is framed for, width over height.
  static constexpr float FRAMED_ASPECT = 9.0f / 16.0f;

  // The vertical field of view, in degrees, that shows on a screen of
  // `aspect` at least the width `framedDegrees` shows at FRAMED_ASPECT.
  static float FieldOfViewFor(float framedDegrees, float aspect);

  engine::Camera* cam = nullptr;  // the camera on the same object, taken on creation

  // Listeners of the game manager's asynchronous events of the same names.
  engine::Routine OnFigureFinished(bool final);
  // Starts the pan after RESTART_PAN_DELAY and ends without waiting for it.
  engine::Routine OnGameRestart();

 protected:
  void OnAwake() override;
  void Update() override;

 private:
  float framedFieldOfView_ = 60.0f;  // the camera's field as built, at FRAMED_ASPECT
};

}  // namespace game
