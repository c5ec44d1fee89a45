#include "app/tools/figure_baker/arm_placer.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include "engine/core/transform.h"
#include "engine/math/euler.h"
#include "engine/math/mathf.h"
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
  if (placement.forearm && glm::length(*placement.forearm) < kShortest) {
    problemField = "forearm";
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

  const engine::Transform& hand = hand_.transform();
  // Every finger but the thumb hangs straight from the palm.
  const Quaternion palmInHand = hand_.GetFinger(game::HandCharacter::INDEX_INDEX).bone1->parent()->localRotation();
  const Quaternion forearmTurn = engine::EulerToQuaternion(forearmRotation);
  Quaternion wristTurn = engine::EulerToQuaternion(wristRotation);
  // The forearm as the wrist setting puts it, in the world.
  Quaternion forearmWorld = glm::normalize(palmWorld * glm::inverse(wristTurn * palmInHand));

  ArmPose pose;
  pose.wristRotation = wristRotation;
  if (placement.forearm) {
    // The shortest turn that lays the forearm along the wanted way; the
    // wrist takes up the difference.
    const Vector3 wristFromElbow = glm::normalize(hand.localPosition());
    const Vector3 wanted = -glm::normalize(ToWorld(*placement.forearm));
    forearmWorld = glm::normalize(engine::FromToRotation(forearmWorld * wristFromElbow, wanted) * forearmWorld);
    wristTurn = glm::normalize(glm::inverse(forearmWorld) * palmWorld * glm::inverse(palmInHand));
    pose.wristRotation = engine::QuaternionToEuler(wristTurn);
  }

  const engine::Transform* hands = hand.parent()->parent()->parent();
  const Quaternion handsTurn = hands != nullptr ? hands->rotation() : engine::kIdentityRotation;
  const Vector3 handsAt = hands != nullptr ? hands->position() : Vector3(0.0f);
  const Quaternion armWorld = glm::normalize(forearmWorld * glm::inverse(forearmTurn));
  const Vector3 wristInArm = forearmPosition + forearmTurn * hand.localPosition();
  pose.armRotation = engine::QuaternionToEuler(glm::inverse(handsTurn) * armWorld);
  pose.armPosition = glm::inverse(handsTurn) * (ToWorld(placement.wrist) - handsAt - armWorld * wristInArm);
  return pose;
}

}  // namespace tools
