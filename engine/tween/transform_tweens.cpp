/*
 * Makes tweens that drive a transform's position, rotation or scale. Each shortcut wraps a getter
 * and a setter of the transform in lambdas, passes them to Tweens::To or, for the punches, to a
 * PunchDriver, and sends the result through BoundTo. The lambdas hold a plain pointer to the
 * transform, so the link set by BoundTo is what keeps them from being called after it is
 * destroyed; a new shortcut has to go through it too.
 */
#include "engine/tween/transform_tweens.h"

#include <memory>

#include "engine/core/transform.h"
#include "engine/tween/punch_driver.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

// Every shortcut belongs to its transform: found by it, and gone with it.
Tween BoundTo(Transform& transform, Tween tween) { return tween.SetTarget(&transform).SetLink(transform); }

// A tween of one world axis that leaves the other two as they are each frame.
template <int Axis>
Tween MoveAxis(Transform& transform, float endValue, float duration) {
  // The lambdas outlive this call, so they capture a pointer by value, not the reference
  // parameter.
  Transform* const t = &transform;
  return BoundTo(transform, Tweens::To<float>([t] { return t->position()[Axis]; },
                                              [t](float value) {
                                                // The position is read afresh at each step and one
                                                // axis replaced, so a MoveX and a MoveY can run on
                                                // the same transform without undoing each other.
                                                Vector3 position = t->position();
                                                position[Axis] = value;
                                                t->position(position);
                                              },
                                              endValue, duration));
}

}  // namespace

Tween Tweens::Move(Transform& transform, const Vector3& endValue, float duration) {
  Transform* const t = &transform;
  return BoundTo(transform,
                 To<Vector3>([t] { return t->position(); }, [t](Vector3 v) { t->position(v); }, endValue, duration));
}

Tween Tweens::MoveX(Transform& transform, float endValue, float duration) {
  return MoveAxis<0>(transform, endValue, duration);
}

Tween Tweens::MoveY(Transform& transform, float endValue, float duration) {
  return MoveAxis<1>(transform, endValue, duration);
}

Tween Tweens::MoveZ(Transform& transform, float endValue, float duration) {
  return MoveAxis<2>(transform, endValue, duration);
}

// Reads and writes localPosition, so the end value is in the parent's space, unlike that of Move.
Tween Tweens::LocalMove(Transform& transform, const Vector3& endValue, float duration) {
  Transform* const t = &transform;
  return BoundTo(transform, To<Vector3>([t] { return t->localPosition(); }, [t](Vector3 v) { t->localPosition(v); },
                                        endValue, duration));
}

Tween Tweens::Rotate(Transform& transform, const Quaternion& endValue, float duration) {
  Transform* const t = &transform;
  return BoundTo(transform, To<Quaternion>([t] { return t->rotation(); }, [t](Quaternion q) { t->rotation(q); },
                                           endValue, duration));
}

Tween Tweens::LocalRotate(Transform& transform, const Quaternion& endValue, float duration) {
  Transform* const t = &transform;
  return BoundTo(transform, To<Quaternion>([t] { return t->localRotation(); },
                                           [t](Quaternion q) { t->localRotation(q); }, endValue, duration));
}

// Blends three angles as a Vector3, where LocalRotate blends a Quaternion. The end is therefore a
// set of numbers to reach, not just an orientation: 360 degrees differs from 0 here, though both
// face the same way.
Tween Tweens::LocalEuler(Transform& transform, const Vector3& endDegrees, float duration) {
  Transform* const t = &transform;
  return BoundTo(transform, To<Vector3>([t] { return t->localEulerAngles(); },
                                        [t](Vector3 degrees) { t->localEulerAngles(degrees); }, endDegrees, duration));
}

// Here `punch` is an offset in degrees added to the angles read at the start, not an end value.
// With vibrato 1 and elasticity 0.5, linear progress 0.25 adds 0.75 of it and progress 0.75 takes
// away 0.125 of it.
Tween Tweens::PunchRotation(Transform& transform, const Vector3& punch, float duration, int vibrato,
                            float elasticity) {
  Transform* const t = &transform;
  // Built by hand because a punch needs its own driver; To takes an end value, and a punch ends
  // where it began.
  auto driver = std::make_unique<PunchDriver<Vector3>>([t] { return t->localEulerAngles(); },
                                                       [t](Vector3 degrees) { t->localEulerAngles(degrees); }, punch,
                                                       vibrato, elasticity);
  return BoundTo(transform, detail::CreateTweener(std::move(driver), duration));
}

Tween Tweens::Scale(Transform& transform, const Vector3& endValue, float duration) {
  Transform* const t = &transform;
  return BoundTo(transform, To<Vector3>([t] { return t->localScale(); }, [t](Vector3 v) { t->localScale(v); }, endValue,
                                        duration));
}

Tween Tweens::Scale(Transform& transform, float endValue, float duration) {
  // The conversion picks the Vector3 overload; passing the float on would call this function again
  // without end.
  return Scale(transform, Vector3(endValue), duration);
}

Tween Tweens::PunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato, float elasticity) {
  Transform* const t = &transform;
  auto driver = std::make_unique<PunchDriver<Vector3>>(
      [t] { return t->localScale(); }, [t](Vector3 v) { t->localScale(v); }, punch, vibrato, elasticity);
  return BoundTo(transform, detail::CreateTweener(std::move(driver), duration));
}

}  // namespace engine
