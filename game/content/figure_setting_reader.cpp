/*
 * Reads a figure's two arms and camera by laying the file's values over the shared defaults.
 * ReadFigureSetting hands each arm its own side's default, and the helpers pass the matching part
 * further down, so a field missing deep inside still gets the value for its side.
 * ReadArmInitialSetting is also called on its own for the start poses of the one-by-one mode. Hand
 * control and bone rotations stand apart: they are required wherever their enclosing object is
 * written.
 */
#include "game/content/figure_setting_reader.h"

#include <array>

#include "game/content/content_ranges.h"
#include "game/content/shadow_figure.h"

namespace game {

using engine::FieldPresence;
using engine::JsonReader;

namespace {

using engine::Quaternion;
using engine::Vector3;

// The finger names of the rig, thumb first, as fields spell them.
constexpr std::array<const char*, kFingerCount> kFingerNames{"thumb", "index", "middle", "ring", "pinkie"};

// Joins a finger's name and a suffix into a field name: finger 1 with "Tip" gives "indexTip".
std::string FieldOf(std::size_t finger, const char* suffix) { return std::string(kFingerNames[finger]) + suffix; }

HandPose ReadHandPose(const JsonReader& json, const HandPose& defaults) {
  HandPose pose = defaults;
  // The pointers lead into the local copy, never into the defaults. Both arrays must keep the
  // order of kFingerNames, or a finger's value would land in another finger's field.
  const std::array<Vector3*, kFingerCount> targets{&pose.thumbTarget, &pose.indexTarget, &pose.middleTarget,
                                                   &pose.ringTarget, &pose.pinkieTarget};
  const std::array<Vector3*, kFingerCount> tips{&pose.thumbTip, &pose.indexTip, &pose.middleTip, &pose.ringTip,
                                                &pose.pinkieTip};
  for (std::size_t finger = 0; finger < kFingerCount; ++finger) {
    *targets[finger] = json.ReadVector3(FieldOf(finger, "Target"), FieldPresence::Optional, kRigPositionRange)
                           .value_or(*targets[finger]);
    *tips[finger] =
        json.ReadVector3(FieldOf(finger, "Tip"), FieldPresence::Optional, kRigPositionRange).value_or(*tips[finger]);
  }
  return pose;
}

// Every flag is required: a control written half way is a slip, not a choice.
std::optional<HandControl> ReadHandControl(const JsonReader& json) {
  const std::optional<JsonReader> object =
      json.ReadObject("handControl", FieldPresence::Required, "an object with five booleans");
  if (!object) return std::nullopt;
  // A new HandControl has every flag true, so a missing flag would pass for a finger the player
  // may drag; complete keeps that from happening.
  HandControl control;
  const std::array<bool*, kFingerCount> flags{&control.thumbControl, &control.indexControl, &control.middleControl,
                                              &control.ringControl, &control.pinkieControl};
  bool complete = true;
  for (std::size_t finger = 0; finger < kFingerCount; ++finger) {
    // The loop does not stop at a missing flag, so the remaining flags are read too.
    const std::optional<bool> flag = object->ReadBool(FieldOf(finger, "Control"), FieldPresence::Required);
    complete = complete && flag.has_value();
    if (flag) *flags[finger] = *flag;
  }
  // Four good flags and one missing give no control at all, not a partly filled one.
  if (!complete) return std::nullopt;
  return control;
}

// All fifteen bone rotations are required: a hand written in part is a slip.
HandInitialSetting ReadHandInitialSetting(const JsonReader& json) {
  // Fingers start with identity rotations, and the arm's defaults are not consulted: a rotation
  // that cannot be read stays identity.
  std::array<FingerInitialSetting, kFingerCount> fingers{};
  for (std::size_t finger = 0; finger < kFingerCount; ++finger) {
    const std::optional<JsonReader> object = json.ReadObject(FieldOf(finger, "Setting"), FieldPresence::Required);
    // Skips only this finger; the others are still read.
    if (!object) continue;
    const std::array<Quaternion*, 3> bones{&fingers[finger].bone1Rotation, &fingers[finger].bone2Rotation,
                                           &fingers[finger].bone3Rotation};
    for (std::size_t bone = 0; bone < bones.size(); ++bone) {
      // Bones count from 1 in the file and from 0 here: bone 0 is read from "bone1Rotation".
      const std::string key = "bone" + std::to_string(bone + 1) + "Rotation";
      *bones[bone] = object->ReadQuaternion(key, FieldPresence::Required).value_or(*bones[bone]);
    }
  }
  // A newly built setting has an empty fingers() cache. Changing the fields of a copied one could
  // leave the cache showing the old rotations.
  return HandInitialSetting(fingers[0], fingers[1], fingers[2], fingers[3], fingers[4]);
}

// Each half is replaced only when its object is present, so a file may give a target pose and keep
// the default start.
ArmSetting ReadArmSetting(const JsonReader& json, const ArmSetting& defaults) {
  ArmSetting setting = defaults;
  if (const auto initial = json.ReadObject("initialSetting", FieldPresence::Optional))
    setting.initialSetting = ReadArmInitialSetting(*initial, defaults.initialSetting);
  if (const auto target = json.ReadObject("targetPose", FieldPresence::Optional))
    setting.targetPose = ReadHandPose(*target, defaults.targetPose);
  return setting;
}

}  // namespace

ArmInitialSetting ReadArmInitialSetting(const JsonReader& json, const ArmInitialSetting& defaults) {
  ArmInitialSetting setting = defaults;
  setting.armPosition =
      json.ReadVector3("armPosition", FieldPresence::Optional, kRigPositionRange).value_or(defaults.armPosition);
  setting.armRotation =
      json.ReadVector3("armRotation", FieldPresence::Optional, kEulerAngleRange).value_or(defaults.armRotation);
  setting.forearmPosition = json.ReadVector3("forearmPosition", FieldPresence::Optional, kRigPositionRange)
                                .value_or(defaults.forearmPosition);
  setting.forearmRotation =
      json.ReadVector3("forearmRotation", FieldPresence::Optional, kEulerAngleRange).value_or(defaults.forearmRotation);
  setting.wristRotation =
      json.ReadVector3("wristRotation", FieldPresence::Optional, kEulerAngleRange).value_or(defaults.wristRotation);
  // A quaternion, unlike the Euler rotations above, so the degree range does not apply.
  setting.thumbRotation =
      json.ReadQuaternion("thumbRotation", FieldPresence::Optional).value_or(defaults.thumbRotation);
  if (const auto hand = json.ReadObject("handInitialSetting", FieldPresence::Optional))
    setting.handInitialSetting = ReadHandInitialSetting(*hand);
  // The defaults may hold no initial pose, and then DEFAULT_INITIAL_POSE fills the fields the file
  // leaves out. Without the object, the setting keeps the defaults' pose or the lack of one.
  if (const auto pose = json.ReadObject("initialPose", FieldPresence::Optional))
    setting.initialPose = ReadHandPose(*pose, defaults.initialPose.value_or(ShadowFigure::DEFAULT_INITIAL_POSE));
  // Assigned even when reading fails: the result is then empty, and the control copied from the
  // defaults does not survive.
  setting.handControl = ReadHandControl(json);
  return setting;
}

// A file that writes only indexTip in the left arm's targetPose changes that one point; the right
// arm, the camera and the left arm's start stay at their defaults.
FigureSetting ReadFigureSetting(const JsonReader& json) {
  const FigureSetting& defaults = ShadowFigure::DEFAULT_FIGURE_SETTING;
  FigureSetting setting = defaults;
  if (const auto left = json.ReadObject("leftArmSetting", FieldPresence::Optional))
    setting.leftArmSetting = ReadArmSetting(*left, defaults.leftArmSetting);
  if (const auto right = json.ReadObject("rightArmSetting", FieldPresence::Optional))
    setting.rightArmSetting = ReadArmSetting(*right, defaults.rightArmSetting);
  setting.cameraPosition =
      json.ReadVector3("cameraPosition", FieldPresence::Optional, kRigPositionRange).value_or(defaults.cameraPosition);
  setting.cameraRotation =
      json.ReadVector3("cameraRotation", FieldPresence::Optional, kEulerAngleRange).value_or(defaults.cameraRotation);
  return setting;
}

}  // namespace game
