// ArmPlacer: the arm position and rotation that stand a hand where a
// HandPlacement says, with the forearm and wrist settings left as they are.
// The hand's palm frame is read from the rig itself: +z along the fingers, +x
// the way the palm faces.
#pragma once

#include <optional>
#include <string>

#include "app/tools/figure_baker/figure_recipe.h"
#include "engine/math/vector.h"

namespace game {
class HandCharacter;
}

namespace tools {

struct ArmPose {
  engine::Vector3 armPosition{0.0f};
  engine::Vector3 armRotation{0.0f};  // Euler degrees
};

class ArmPlacer {
 public:
  // `hand` must be awake and wired.
  explicit ArmPlacer(const game::HandCharacter& hand) : hand_(hand) {}

  // Nothing, with `problem` naming the field and what is wrong, when the
  // placement's directions give no frame (a zero one, or the palm along the fingers).
  std::optional<ArmPose> Place(const HandPlacement& placement, const engine::Vector3& forearmPosition,
                               const engine::Vector3& forearmRotation, const engine::Vector3& wristRotation,
                               std::string& problemField, std::string& problem) const;

 private:
  const game::HandCharacter& hand_;
};

}  // namespace tools
