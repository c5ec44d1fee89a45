/*
 * Writes the scale as the captured start plus the punch wave, so frames do not accumulate.
 */
#include "engine/feedback/scale_punch_effect.h"

#include "engine/tween/punch_driver.h"

namespace engine {

void ScalePunchEffect::OnBegin() {
  // Kept apart from target, so retargeting during a play still restores the transform first
  // punched.
  punched_ = target;
  if (Transform* const shown = punched_.get()) startScale_ = shown->localScale();
}

void ScalePunchEffect::OnProgress(float progress) {
  if (Transform* const shown = punched_.get())
    shown->localScale(startScale_ + punch * PunchWave(progress, vibrato, elasticity));
}

void ScalePunchEffect::OnEnd() {
  if (Transform* const shown = punched_.get()) shown->localScale(startScale_);
  punched_ = nullptr;
}

}  // namespace engine
