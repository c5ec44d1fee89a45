#include "game/hands/hand_rig_builder.h"

#include <array>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/graphics/capsule.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/ik/finger_rig.h"
#include "engine/math/euler.h"
#include "engine/math/mathf.h"
#include "game/content/shadow_figure.h"
#include "game/hands/hand_character.h"
#include "game/hands/hand_material.h"
#include "game/hands/hand_motion.h"
#include "game/hands/hands.h"

namespace game {

using engine::Capsule;
using engine::FingerJointLimits;
using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

const Vector3 HandRigBuilder::HANDS_POSITION{0.0f, -0.12f, 0.15f};

namespace {

// ============================================================================
// Proportions (metres), in the left palm's frame
// ============================================================================
// +x faces the wall (the palm side), +y the thumb side, +z runs along the fingers.

// The forearm rises from the elbow (its origin) to the wrist.
constexpr float kForearmLength = 0.25f;
constexpr float kForearmRadius = 0.027f;
// Below the elbow the capsule goes on straight down and out of the picture,
// so the arm enters the shadow from below. The upper arm is left out: from
// the arm's pivot to the elbow it would cross the picture between the hands.
constexpr float kArmBelowElbow = 0.3f;

struct PalmShape {
  Vector3 start;
  Vector3 end;
  float radius;
};
// The heel of the hand across the wrist, then one pad per knuckle: together
// about 0.085 long and 0.08 wide.
constexpr std::array<PalmShape, 5> kPalm{{
    {{0.0f, 0.021f, 0.016f}, {0.0f, -0.022f, 0.016f}, 0.016f},
    {{0.0f, 0.018f, 0.018f}, {0.0f, 0.026f, 0.078f}, 0.013f},
    {{0.0f, 0.006f, 0.018f}, {0.0f, 0.008f, 0.081f}, 0.013f},
    {{0.0f, -0.006f, 0.018f}, {0.0f, -0.011f, 0.077f}, 0.013f},
    {{0.0f, -0.017f, 0.018f}, {0.0f, -0.027f, 0.069f}, 0.012f},
}};

struct FingerShape {
  const char* name;
  Vector3 knuckle;  // where bone 1 turns (for the thumb: where its base sits)
  float splay;      // degrees about +x, away from the thumb; the thumb takes the authored rotation instead
  std::array<float, 3> boneLengths;
  float radius;  // of bone 1; the outer bones taper
  // Degrees. The spread range is the left hand's; the right one is its mirror.
  float spreadMin, spreadMax;
  float bone1FlexMin, bone1FlexMax;
  float bone2FlexMin, bone2FlexMax;
};

constexpr std::array<FingerShape, kFingerCount> kFingers{{
    {"Thumb", {0.012f, 0.026f, 0.014f}, 0.0f, {0.040f, 0.032f, 0.027f}, 0.0125f,  //
     -25.0f, 35.0f, -15.0f, 50.0f, -10.0f, 80.0f},
    {"Index", {0.0f, 0.027f, 0.083f}, -4.0f, {0.045f, 0.028f, 0.022f}, 0.0095f,  //
     -15.0f, 15.0f, -10.0f, 90.0f, -5.0f, 110.0f},
    {"Middle", {0.0f, 0.008f, 0.086f}, 0.0f, {0.050f, 0.031f, 0.024f}, 0.0098f,  //
     -12.0f, 12.0f, -10.0f, 90.0f, -5.0f, 110.0f},
    {"Ring", {0.0f, -0.011f, 0.082f}, 4.0f, {0.047f, 0.030f, 0.023f}, 0.0092f,  //
     -12.0f, 12.0f, -10.0f, 90.0f, -5.0f, 110.0f},
    {"Pinkie", {0.0f, -0.028f, 0.074f}, 9.0f, {0.037f, 0.022f, 0.020f}, 0.0082f,  //
     -15.0f, 20.0f, -10.0f, 90.0f, -5.0f, 110.0f},
}};
constexpr std::array<float, 3> kBoneTaper{1.0f, 0.93f, 0.86f};

// The thumb stands on a base at the palm's side, turned out toward the thumb
// side and back a little, so that with the authored thumb rotation on top it
// points up and inward, 40° off the fingers, just in front of the palm.
Quaternion ThumbBaseTurn() {
  return engine::AngleAxis(-40.0f, Vector3(1.0f, 0.0f, 0.0f)) * engine::AngleAxis(-20.0f, Vector3(0.0f, 1.0f, 0.0f));
}

// ============================================================================
// The default stance
// ============================================================================
// The arm, forearm and wrist objects take the default arm setting; the
// forearm and palm are laid out so that this setting stands both forearms
// and hands upright, palms to the wall.

const Vector3 kUp{0.0f, 1.0f, 0.0f};

Quaternion DefaultArmRotation(HandSide side) {
  return engine::EulerToQuaternion(side == HandSide::Left ? ShadowFigure::DEFAULT_LEFT_ARM_ROTATION
                                                          : ShadowFigure::DEFAULT_RIGHT_ARM_ROTATION);
}
Quaternion DefaultForearmRotation(HandSide side) {
  return DefaultArmRotation(side) * engine::EulerToQuaternion(ShadowFigure::DEFAULT_FOREARM_ROTATION);
}
Quaternion DefaultHandRotation(HandSide side) {
  return DefaultForearmRotation(side) * engine::EulerToQuaternion(ShadowFigure::DEFAULT_WRIST_ROTATION);
}

// Straight up, in the forearm's frame at the default setting.
Vector3 ForearmDirection(HandSide side) { return glm::inverse(DefaultForearmRotation(side)) * kUp; }

// Both palms, at the default setting: +x to the wall (−z), +z up, and so +y
// toward −x, the left thumb's side (the right hand's shapes are mirrored
// onto −y).
Quaternion PalmTurn(HandSide side) {
  const glm::mat3 palmAxes(Vector3(0.0f, 0.0f, -1.0f), Vector3(-1.0f, 0.0f, 0.0f), kUp);
  return glm::normalize(glm::inverse(DefaultHandRotation(side)) * glm::quat_cast(palmAxes));
}

// ============================================================================
// Mirroring
// ============================================================================
// The right hand below its palm is the left one reflected through the palm's
// y = 0 plane: a point's y changes sign; a turn keeps its angle about y and
// reverses about x and z.

const char* SideName(HandSide side) { return side == HandSide::Left ? "Left" : "Right"; }

Vector3 OnSide(const Vector3& leftPoint, HandSide side) {
  return side == HandSide::Left ? leftPoint : Vector3(leftPoint.x, -leftPoint.y, leftPoint.z);
}

Quaternion OnSide(const Quaternion& leftTurn, HandSide side) {
  return side == HandSide::Left ? leftTurn : Quaternion(leftTurn.w, -leftTurn.x, leftTurn.y, -leftTurn.z);
}

FingerJointLimits LimitsOf(const FingerShape& shape, HandSide side) {
  FingerJointLimits limits;
  limits.flexAxis = Vector3(0.0f, 1.0f, 0.0f);
  limits.spreadAxis = Vector3(1.0f, 0.0f, 0.0f);
  limits.bone1FlexMin = shape.bone1FlexMin;
  limits.bone1FlexMax = shape.bone1FlexMax;
  limits.bone2FlexMin = shape.bone2FlexMin;
  limits.bone2FlexMax = shape.bone2FlexMax;
  // A spread about +x is reversed in the mirror.
  limits.spreadMin = side == HandSide::Left ? shape.spreadMin : -shape.spreadMax;
  limits.spreadMax = side == HandSide::Left ? shape.spreadMax : -shape.spreadMin;
  return limits;
}

// ============================================================================
// Building
// ============================================================================

Transform& MakeChild(const std::string& name, Transform& parent, const Vector3& localPosition,
                     const Quaternion& localRotation) {
  Transform& child = GameObject::Create(name, parent).transform();
  child.localPosition(localPosition);
  child.localRotation(localRotation);
  return child;
}

// Bones 1 to 3, each along +z of the one before and covered by a capsule,
// then the tip at the end of bone 3.
engine::FingerRig::Finger BuildFinger(const FingerShape& shape, Transform& mount, const Vector3& knuckle,
                                      const Quaternion& restTurn, const std::string& prefix) {
  engine::FingerRig::Finger finger;
  std::array<Transform*, 3> bones{};
  Transform* parent = &mount;
  Vector3 at = knuckle;
  Quaternion turn = restTurn;
  for (std::size_t b = 0; b < bones.size(); ++b) {
    bones[b] = &MakeChild(prefix + std::to_string(b + 1), *parent, at, turn);
    const float length = shape.boneLengths[b];
    bones[b]->gameObject().AddComponent<Capsule>(Vector3(0.0f), Vector3(0.0f, 0.0f, length),
                                                 shape.radius * kBoneTaper[b]);
    parent = bones[b];
    at = Vector3(0.0f, 0.0f, length);
    turn = engine::kIdentityRotation;
  }
  finger.bone1 = bones[0];
  finger.bone2 = bones[1];
  finger.bone3 = bones[2];
  finger.tip = &MakeChild(prefix + "Tip", *bones[2], at, engine::kIdentityRotation);
  for (std::size_t b = 0; b < bones.size(); ++b) finger.solver.bones[b] = {bones[b], bones[b]->localRotation()};
  finger.solver.tip = finger.tip;
  return finger;
}

}  // namespace

HandCharacter& HandRigBuilder::BuildHand(Transform& parent, HandSide side) {
  const std::string name = SideName(side);

  GameObject& armObject = GameObject::Create(name + "Arm", parent);
  armObject.SetActive(false);  // asleep until every field below is set
  Transform& arm = armObject.transform();
  arm.localPosition(side == HandSide::Left ? ShadowFigure::DEFAULT_LEFT_ARM_POSITION
                                           : ShadowFigure::DEFAULT_RIGHT_ARM_POSITION);
  arm.localRotation(DefaultArmRotation(side));
  // The look of the whole arm: the selected skin puts its material here.
  armObject.AddComponent<engine::MeshRenderer>();
  armObject.AddComponent<HandMaterial>();

  Transform& forearm = MakeChild(name + "Forearm", arm, ShadowFigure::DEFAULT_FOREARM_POSITION,
                                 engine::EulerToQuaternion(ShadowFigure::DEFAULT_FOREARM_ROTATION));
  const Vector3 wrist = ForearmDirection(side) * kForearmLength;
  forearm.gameObject().AddComponent<Capsule>(-ForearmDirection(side) * kArmBelowElbow, wrist, kForearmRadius);

  Transform& hand =
      MakeChild(name + "Hand", forearm, wrist, engine::EulerToQuaternion(ShadowFigure::DEFAULT_WRIST_ROTATION));
  HandCharacter& character = hand.gameObject().AddComponent<HandCharacter>();
  engine::FingerRig& rig = hand.gameObject().AddComponent<engine::FingerRig>();
  character.fingerRig = &rig;

  Transform& palm = MakeChild(name + "Palm", hand, Vector3(0.0f), PalmTurn(side));
  for (const PalmShape& pad : kPalm)
    palm.gameObject().AddComponent<Capsule>(OnSide(pad.start, side), OnSide(pad.end, side), pad.radius);
  // What the figures' shadow animations move.
  HandMotion& motion = hand.gameObject().AddComponent<HandMotion>();
  motion.hand = &character;
  motion.palm = &palm;

  for (std::size_t f = 0; f < kFingers.size(); ++f) {
    const FingerShape& shape = kFingers[f];
    const std::string prefix = name + shape.name;
    const bool thumb = f == static_cast<std::size_t>(Finger::Thumb);
    Transform& mount =
        thumb ? MakeChild(prefix + "Base", palm, OnSide(shape.knuckle, side), OnSide(ThumbBaseTurn(), side)) : palm;
    const Vector3 knuckle = thumb ? Vector3(0.0f) : OnSide(shape.knuckle, side);
    const Quaternion restTurn = thumb ? glm::normalize(ShadowFigure::DEFAULT_THUMB_ROTATION)
                                      : OnSide(engine::AngleAxis(shape.splay, Vector3(1.0f, 0.0f, 0.0f)), side);
    engine::FingerRig::Finger finger = BuildFinger(shape, mount, knuckle, restTurn, prefix);
    finger.solver.limits = LimitsOf(shape, side);

    // The target starts on the tip, so the rest pose is what the IK keeps.
    Transform& target = MakeChild(prefix + "Target", hand, hand.InverseTransformPoint(finger.tip->position()),
                                  engine::kIdentityRotation);
    finger.solver.target = &target;
    finger.solver.IKPosition = target.position();
    character.rigTips[f].target = &target;
    rig.fingers.push_back(std::move(finger));
  }

  armObject.SetActive(true);
  return character;
}

engine::Camera& HandRigBuilder::BuildMainCamera() {
  GameObject& view = GameObject::Create("Main Camera");
  view.tag(engine::Camera::kMainCameraTag);
  view.transform().position(ShadowFigure::DEFAULT_CAM_POSITION);
  view.transform().eulerAngles(ShadowFigure::DEFAULT_CAM_ROTATION);
  return view.AddComponent<engine::Camera>();
}

Hands& HandRigBuilder::BuildHands(Transform* parent) {
  GameObject& object = parent != nullptr ? GameObject::Create("Hands", *parent) : GameObject::Create("Hands");
  object.SetActive(false);  // both hands must be known before anything wakes
  object.transform().localPosition(HANDS_POSITION);
  // The shadow animations play only once a figure is finished (see Hands).
  object.AddComponent<engine::Animator>().enabled(false);
  Hands& hands = object.AddComponent<Hands>();
  hands.leftHand = &BuildHand(object.transform(), HandSide::Left);
  hands.rightHand = &BuildHand(object.transform(), HandSide::Right);
  object.SetActive(true);
  return hands;
}

}  // namespace game
