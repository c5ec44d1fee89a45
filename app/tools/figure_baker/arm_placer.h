// ArmPlacer: the arm position and rotation (and, when the placement gives
// the forearm's direction, the wrist rotation) that stand a hand where a
// HandPlacement says, the forearm's own setting left as it is. The palm's
// frame is read from the rig itself: +z along the fingers, +x the way the
// palm faces.
#pragma once

#include <optional>
#include <string>

#include "app/tools/figure_baker/figure_recipe.h"
#include "engine/math/vector.h"

namespace game {
class HandCharacter;
}

namespace tools {

// Euler degrees for the rotations, as an arm setting holds them.
struct ArmPose {
  engine::Vector3 armPosition{0.0f};
  engine::Vector3 armRotation{0.0f};
  engine::Vector3 wristRotation{0.0f};
};

class ArmPlacer {
 public:
  // `hand` must be awake and wired.
  explicit ArmPlacer(const game::HandCharacter& hand) : hand_(hand) {}

  // Keeps `wristRotation` unless the placement gives the forearm's
  // direction. Nothing, with the field of the placement and what is wrong
  // with it, when its directions give no frame (a zero one, or the palm along
  // the fingers).
  std::optional<ArmPose> Place(const HandPlacement& placement, const engine::Vector3& forearmPosition,
                               const engine::Vector3& forearmRotation, const engine::Vector3& wristRotation,
                               std::string& problemField, std::string& problem) const;

 private:
  const game::HandCharacter& hand_;
};

}  // namespace tools
