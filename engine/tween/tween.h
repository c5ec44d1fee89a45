// Tween: the handle of one value animated over time. Made by Tweens::To (and
// the shortcuts in transform_tweens.h); configure it in the same statement:
//
//   Tweens::To(getter, setter, 1.0f, 0.3f).SetEase(Ease::OutBack).SetDelay(0.1f);
//
// Everything a sequence handle also offers comes from FluentTween.
#pragma once

#include "engine/tween/ease.h"
#include "engine/tween/fluent_tween.h"

namespace engine {

class Tween : public FluentTween<Tween> {
 public:
  using FluentTween::FluentTween;

  // The curve from start to end; OutQuad unless set.
  Tween& SetEase(Ease ease);
  // The end value becomes start + the given value (for rotations: the start
  // turned by it). Takes effect when the tween starts.
  Tween& SetRelative(bool relative = true);
};

}  // namespace engine
