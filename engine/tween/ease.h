// Easing curves: how a tween's progress through time becomes progress
// through its values. Every curve starts at 0 and ends at 1; the Back and
// Elastic ones overshoot in between, which is what makes a circle "bump".
#pragma once

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,  // the default of every tween: quick start, gentle landing
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
  OutElastic,
};

// Eased progress for linear progress `t`. t is clamped to [0, 1], so a
// curve never runs past its ends whatever the caller's rounding.
float Evaluate(Ease ease, float t);

}  // namespace engine
