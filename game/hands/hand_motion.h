// HandMotion: what a figure's shadow animation moves on one hand. The clips
// do not write the hand's pose, which every figure sets differently; they
// write offsets from the pose the figure was finished in, as these
// properties of the hand object ("<Side>Arm/<Side>Forearm/<Side>Hand"):
//
//   motion.wristX|Y|Z     degrees, the hand turned at the wrist about the
//                         palm's axes: x through the palm toward the wall
//                         (the hand swings across the wall), y across the
//                         palm (it tips toward or away from the wall), z
//                         along the fingers (it rolls)
//   motion.<finger>Curl   metres, the finger's IK target moved toward the
//                         palm's side (the finger curls), or away when
//                         negative; <finger> is thumb, index, middle, ring
//                         or pinkie
//   motion.<finger>Spread metres, the finger's IK target moved across the
//                         palm, along its y (the finger swings sideways)
//
// The right hand is the left one's mirror image, so the same values move the
// two hands as mirror images: both wrists swinging toward their thumbs flap
// like wings. Each frame, after the animators and before the finger IK, the
// offsets' change since the last frame is applied; at every restart of the
// game the hand is put back where the offsets found it, before the next
// figure poses it.
#pragma once

#include <array>

#include "engine/core/behaviour.h"
#include "engine/math/vector.h"
#include "engine/routines/routine.h"
#include "game/content/hand_side.h"

namespace game {

class HandCharacter;

class HandMotion : public engine::Behaviour {
 public:
  // ---- Set by the rig ----------------------------------------------------------
  HandCharacter* hand = nullptr;       // on the same object
  engine::Transform* palm = nullptr;   // the palm, whose frame the offsets are given in

  // ---- Written by the shadow animation ------------------------------------------
  engine::Vector3 wristTurn{0.0f};          // degrees about the palm's x, y and z
  std::array<float, kFingerCount> curl{};    // metres, thumb first
  std::array<float, kFingerCount> spread{};  // metres, thumb first

  // Applies the offsets' change since they were last applied.
  void Apply();
  // Takes every offset back to zero at once.
  void Settle();
  // The listener of the game manager's asynchronous OnGameRestart: settles.
  engine::Routine OnGameRestart();

 protected:
  void Awake() override;
  void LateUpdate() override { Apply(); }

 private:
  engine::Quaternion WristTurnInHandFrame(const engine::Vector3& degrees) const;
  engine::Vector3 TipShiftInHandFrame(float curlMetres, float spreadMetres) const;

  engine::Vector3 appliedWristTurn_{0.0f};
  std::array<float, kFingerCount> appliedCurl_{};
  std::array<float, kFingerCount> appliedSpread_{};
};

}  // namespace game
