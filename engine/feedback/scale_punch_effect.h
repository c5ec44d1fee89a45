// ScalePunchEffect: a transform's scale is knocked by `punch` and springs
// back, `vibrato` swings in all (the tweens' punch wave, PunchWave), to the
// scale it had when the punch began.
#pragma once

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/feedback/feedback_effect.h"
#include "engine/math/vector.h"

namespace engine {

class ScalePunchEffect final : public FeedbackEffect {
 public:
  Ref<Transform> target;
  Vector3 punch{0.15f};
  int vibrato = 5;
  float elasticity = 1.0f;  // 0 to 1: how far back past its scale each swing goes

 protected:
  void OnBegin() override;
  void OnProgress(float progress) override;
  void OnEnd() override;

 private:
  Ref<Transform> punched_;
  Vector3 startScale_{1.0f};
};

}  // namespace engine
