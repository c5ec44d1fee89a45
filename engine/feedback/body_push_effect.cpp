/*
 * Applies one angular impulse as the effect begins; with no body, nothing happens and the
 * direction does not flip.
 */
#include "engine/feedback/body_push_effect.h"

#include "engine/math/mathf.h"

namespace engine {

void BodyPushEffect::OnBegin() {
  Rigidbody2D* const pushed = body.get();
  if (pushed == nullptr) return;
  pushed->AddTorque(direction_ * spin * Deg2Rad * pushed->inertia(), ForceMode2D::Impulse);
  if (alternate) direction_ = -direction_;
}

}  // namespace engine
