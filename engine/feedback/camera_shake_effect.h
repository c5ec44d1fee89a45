// CameraShakeEffect: the picture shakes, as if the camera had been knocked.
// It moves the camera's drawn view (Camera::shakeOffset) across its own
// right and up, `amplitude` world units at first and dying away to nothing,
// `frequency` times a second; the play itself does not move. The camera is
// the one set here, or the main camera as the shake begins.
#pragma once

#include "engine/camera/camera.h"
#include "engine/core/ref.h"
#include "engine/feedback/feedback_effect.h"

namespace engine {

class CameraShakeEffect final : public FeedbackEffect {
 public:
  Ref<Camera> camera;
  float amplitude = 0.02f;  // world units
  float frequency = 24.0f;  // swings a second

 protected:
  void OnBegin() override;
  void OnProgress(float progress) override;
  void OnEnd() override;

 private:
  Ref<Camera> shaken_;
};

}  // namespace engine
