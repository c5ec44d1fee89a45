// HandRigBuilder: makes the two rigged hands of the game in code, with adult
// proportions, posed by the default arm setting of a new figure.
//
// One hand, under the given parent (names start with Left or Right):
//   Arm            the arm's pivot, with the MeshRenderer that draws the whole arm
//   └ Forearm      the elbow, 0.25 m below the pivot; the forearm rises 0.25 m to the wrist
//     └ Hand       the wrist: HandCharacter, FingerRig, HandMotion, the five IK targets (<Finger>Target)
//       └ Palm     the palm's capsules; every finger hangs from it
//         └ <Finger>1 → <Finger>2 → <Finger>3 → <Finger>Tip, the thumb on a <Finger>Base
//
// Every bone, the palm and the forearm carry capsules, the shapes that both
// the shadow camera and the renderer use. At the default arm setting both
// forearms and hands stand upright, palms to the wall, and seen from the
// default camera (at (0, 0, 1), turned (0, 180, 0), looking down −z) they
// stand between it and a wall at WALL_Z, the left hand on the left of the
// screen, every fingertip in the picture.
//
// Frames. The hand object's frame is whatever the arm setting makes it; the
// palm is turned within it so that, at the default setting, both palms share
// one frame: +x to the wall, +z up along the fingers, +y toward world −x.
// Every finger bone lies along +z, flexes toward the palm about +y and
// spreads about +x. The right hand's shapes are the left's with y negated,
// a mirror image: the thumb rotation and bone rotations authored for a figure
// (turns about y, the flex axis) then bend both hands alike.
//
// Sections: proportions · the default stance · mirroring · building.
#pragma once

#include "engine/core/transform.h"
#include "engine/math/vector.h"
#include "game/content/hand_side.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

class HandCharacter;
class Hands;

class HandRigBuilder {
 public:
  // Where a built pair stands in its parent: a little below the camera's
  // line of sight and nearer the camera than the wall, so both hands and
  // their fingertips fill the lower middle of a portrait screen.
  static const engine::Vector3 HANDS_POSITION;
  // The depth of the wall the hands are laid out for.
  static constexpr float WALL_Z = -1.0f;

  // A "Hands" object with both hands and their (disabled) animator, under
  // `parent` or at the root of the scene being built. Nothing wakes before
  // every field is set.
  static Hands& BuildHands(engine::Transform* parent = nullptr);
  // One arm with its hand, under `parent`. The hand learns its side from a
  // Hands component above it when it wakes (see HandCharacter).
  static HandCharacter& BuildHand(engine::Transform& parent, HandSide side);
  // The main camera ("Main Camera", tagged as such) at the framing the rig
  // is laid out for: a figure's default camera position and rotation.
  static engine::Camera& BuildMainCamera();
};

}  // namespace game
