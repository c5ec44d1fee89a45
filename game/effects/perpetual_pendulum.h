// PerpetualPendulum: places a pendulum's end as it starts. The end keeps its
// distance from this object (the pivot) and is put `targetAngle` degrees
// counter-clockwise from straight down: 0 hangs it straight below the pivot.
#pragma once

#include "engine/core/behaviour.h"

namespace engine {
class Transform;
}

namespace game {

class PerpetualPendulum : public engine::Behaviour {
 public:
  static constexpr float DEG_TO_RAD = 0.017453292f;

  // ---- Set by the scene -------------------------------------------------------
  engine::Transform* pendulumEnd = nullptr;
  float targetAngle = 45.0f;  // degrees

 protected:
  void Start() override;
};

}  // namespace game
