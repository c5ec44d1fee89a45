// BodyPushEffect: a knock that sets a 2D body turning — a hanging sign or
// lamp swings. It adds `spin` degrees a second to the body's turn at once
// (an angular impulse of spin × its inertia), the other way at every play
// when `alternate` is set, so a lamp knocked again and again swings both
// ways. A body that does not simulate feels nothing.
#pragma once

#include "engine/core/ref.h"
#include "engine/feedback/feedback_effect.h"
#include "engine/physics2d/rigidbody2d.h"

namespace engine {

class BodyPushEffect final : public FeedbackEffect {
 public:
  BodyPushEffect() { duration = 0.0f; }

  Ref<Rigidbody2D> body;
  float spin = 60.0f;  // degrees per second, counter-clockwise positive
  bool alternate = true;

 protected:
  void OnBegin() override;

 private:
  float direction_ = 1.0f;
};

}  // namespace engine
