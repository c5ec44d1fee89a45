/*
 * Each setter looks its record up by id and writes one field; a stale handle changes nothing, yet
 * chaining still works.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_pool.h"

namespace engine {

Tween& Tween::SetEase(Ease ease) {
  if (detail::TweenRecord* record = detail::TweenPool::Instance().Find(id_)) record->ease = ease;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (detail::TweenRecord* record = detail::TweenPool::Instance().Find(id_)) record->relative = relative;
  return *this;
}

}  // namespace engine
