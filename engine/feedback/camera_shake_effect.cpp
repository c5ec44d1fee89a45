#include "engine/feedback/camera_shake_effect.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// The two axes swing at unrelated rates, so the view wanders instead of
// tracing a line.
constexpr float kUpRate = 1.37f;
constexpr float kUpPhase = 1.1f;

}  // namespace

void CameraShakeEffect::OnBegin() { shaken_ = camera ? camera : Ref<Camera>(Camera::main()); }

void CameraShakeEffect::OnProgress(float progress) {
  Camera* const view = shaken_.get();
  if (view == nullptr) return;
  const float turn = 2.0f * std::numbers::pi_v<float> * frequency * progress * duration;
  const float reach = amplitude * (1.0f - progress);
  view->shakeOffset = Vector3(std::sin(turn), std::sin(turn * kUpRate + kUpPhase), 0.0f) * reach;
}

void CameraShakeEffect::OnEnd() {
  if (Camera* const view = shaken_.get()) view->shakeOffset = Vector3(0.0f);
  shaken_ = nullptr;
}

}  // namespace engine
