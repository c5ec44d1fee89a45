// Tweens: values animated over time, for the whole game.
//
//   Making       To (any Tweenable value through a getter and a setter),
//                Sequence; shortcuts for transforms in transform_tweens.h
//   By target    Kill, Complete (every tween given that SetTarget)
//   Everything   KillAll, ActiveCount
//   Frame        Update (called by the runtime once per frame), Reset (tests)
//
// A tween plays from the frame it is made: its delay counts down, then it
// reads its start value from the getter and OnStart runs, and each frame it
// writes the eased value through the setter and OnUpdate runs; at the end
// OnComplete and then OnKill run and the tween is gone. Unless told
// otherwise a tween lasts one loop, eases OutQuad and follows game time.
// Tweens advance in the order they were made; one made during an update
// (from a callback) first advances in the next one. A tween or sequence of
// zero length completes on its first update, whatever its loops.
//
// Callbacks may make, kill or complete any tweens, their own included.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/value_driver.h"

namespace engine {

namespace detail {
// A tween of `duration` seconds around `driver`; an empty handle (with an
// error in the log) when the driver has no getter or setter.
Tween CreateTweener(std::unique_ptr<ValueDriver> driver, float duration);
}  // namespace detail

namespace Tweens {

// From the getter's value at the start to `endValue` in `duration` seconds.
// T comes from `endValue`, so lambdas can be passed as they are:
//   Tweens::To([&] { return fill; }, [&](float v) { fill = v; }, 1.0f, 0.5f);
template <Tweenable T>
Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
         T endValue, float duration) {
  return detail::CreateTweener(std::make_unique<PropertyDriver<T>>(std::move(getter), std::move(setter), endValue),
                               duration);
}

// An empty sequence, to be filled in this frame (see sequence.h).
::engine::Sequence Sequence();

// Kills (or completes) every top-level tween and sequence whose target is
// `target`; tweens inside sequences are left to their sequence.
void Kill(const void* target, bool complete = false);
void Complete(const void* target);
void KillAll(bool complete = false);

// Advances every tween: by `deltaTime`, or by `unscaledDeltaTime` for those
// set to real time.
void Update(float deltaTime, float unscaledDeltaTime);
// Drops every tween at once, without callbacks; old handles become stale.
void Reset();
// Top-level tweens and sequences alive.
int ActiveCount();

}  // namespace Tweens
}  // namespace engine
