#include "app/tools/figure_baker/arm_placer.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include "engine/core/transform.h"
#include "engine/math/euler.h"
#include "game/hands/hand_character.h"

namespace tools {

using engine::Quaternion;
using engine::Vector3;

namespace {

// The camera looks down world −z, so the picture's right is world −x.
Vector3 ToWorld(const Vector3& picture) { return Vector3(-picture.x, picture.y, picture.z); }

constexpr float kShortest = 1e-4f;

}  // namespace

std::optional<ArmPose> ArmPlacer::Place(const HandPlacement& placement, const Vector3& forearmPosition,
                                        const Vector3& forearmRotation, const Vector3& wristRotation,
                                        std::string& problemField, std::string& problem) const {
  const Vector3 fingers = ToWorld(placement.fingers);
  const Vector3 palm = ToWorld(placement.palm);
  if (glm::length(fingers) < kShortest) {
    problemField = "fingers";
    problem = "expected a direction [x, y, z], found none";
    return std::nullopt;
  }
  const Vector3 along = glm::normalize(fingers);
  const Vector3 across = palm - along * glm::dot(palm, along);
  if (glm::length(across) < kShortest * std::max(1.0f, glm::length(palm))) {
    problemField = "palm";
    problem = "expected a direction across the fingers, found one along them (or none)";
    return std::nullopt;
  }
  // The palm's frame in the world: +x where it faces, +z along the fingers.
  const Vector3 faces = glm::normalize(across);
  const Quaternion palmWorld = glm::normalize(glm::quat_cast(glm::mat3(faces, glm::cross(along, faces), along)));

  const engine::Transform& handTransform = hand_.transform();
  const engine::Transform& arm = *handTransform.parent()->parent();
  // Every finger but the thumb hangs straight from the palm.
  const engine::Transform& palmTransform = *hand_.GetFinger(game::HandCharacter::INDEX_INDEX).bone1->parent();
  const Quaternion palmInHand = palmTransform.localRotation();

  const Quaternion forearmTurn = engine::EulerToQuaternion(forearmRotation);
  const Quaternion belowArm = forearmTurn * engine::EulerToQuaternion(wristRotation) * palmInHand;
  const Quaternion armWorld = glm::normalize(palmWorld * glm::inverse(belowArm));
  const engine::Transform* hands = arm.parent();
  const Quaternion handsTurn = hands != nullptr ? hands->rotation() : engine::kIdentityRotation;
  const Vector3 handsAt = hands != nullptr ? hands->position() : Vector3(0.0f);

  const Vector3 wristInArm = forearmPosition + forearmTurn * handTransform.localPosition();
  ArmPose pose;
  pose.armRotation = engine::QuaternionToEuler(glm::inverse(handsTurn) * armWorld);
  pose.armPosition = glm::inverse(handsTurn) * (ToWorld(placement.wrist) - handsAt - armWorld * wristInArm);
  return pose;
}

}  // namespace tools
