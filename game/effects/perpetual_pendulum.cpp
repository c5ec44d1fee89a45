/*
 * Places the end once, when the component starts, by turning the target angle into a direction in
 * the pivot's XY plane.
 */
#include "game/effects/perpetual_pendulum.h"

#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"

namespace game {

void PerpetualPendulum::Start() {
  if (pendulumEnd == nullptr) {
    engine::log::Error("PerpetualPendulum '{0}': pendulumEnd is not set; nothing is placed", gameObject().name());
    return;
  }
  const engine::Vector3 pivot = transform().position();
  const float distance = glm::distance(pivot, pendulumEnd->position());
  // Angles are measured from +x, counter-clockwise: straight down is 270 degrees.
  const float theta = (targetAngle + 270.0f) * DEG_TO_RAD;
  // The default 45 gives theta 315 degrees, so the end lands at about (0.71, -0.71) × distance
  // from the pivot, at the pivot's own z.
  pendulumEnd->position(pivot + engine::Vector3(std::cos(theta), std::sin(theta), 0.0f) * distance);
}

}  // namespace game
