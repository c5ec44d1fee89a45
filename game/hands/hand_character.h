// HandCharacter: one rigged hand, on the hand (wrist) object, whose parent is
// the forearm and grandparent the arm. It applies a figure's start setting
// with an animation, snaps a released fingertip onto the figure's target pose
// when it is close enough, snaps every fingertip when the figure is finished,
// and measures how far its fingertips are from a pose.
//
// Sections: fingers and bones · the arm setting as properties · applying a
// figure · snapping · pose distance · game events · wiring.
#pragma once

#include <array>

#include "engine/core/static_reset.h"
#include "engine/events/event.h"
#include "engine/ik/finger_rig.h"
#include "engine/routines/routine.h"
#include "engine/tween/sequence.h"
#include "game/content/arm_initial_setting.h"
#include "game/content/finger_initial_setting.h"
#include "game/content/hand_initial_setting.h"
#include "game/content/hand_pose.h"
#include "game/content/hand_side.h"
#include "game/hands/character.h"

namespace game {

class CircleController;

class HandCharacter : public Character {
 public:
  enum class BoneRotationGetMethod : int { FromTransform = 0, FromSolver = 1 };

  // A finger's index is its Finger value: the one numbering, thumb 0 to pinkie 4.
  static constexpr int THUMB_INDEX = static_cast<int>(Finger::Thumb);
  static constexpr int INDEX_INDEX = static_cast<int>(Finger::Index);
  static constexpr int MIDDLE_INDEX = static_cast<int>(Finger::Middle);
  static constexpr int RING_INDEX = static_cast<int>(Finger::Ring);
  static constexpr int PINKIE_INDEX = static_cast<int>(Finger::Pinkie);
  // Every finger, thumb first: the order in which the init animation, the
  // bone rotations and the pose distance walk them.
  static constexpr std::array<int, kFingerCount> FINGERS{THUMB_INDEX, INDEX_INDEX, MIDDLE_INDEX, RING_INDEX,
                                                         PINKIE_INDEX};

  // A released fingertip snapped onto its target.
  static inline engine::Event<> OnFingerSnap;
  static void ResetStatics() { OnFingerSnap.Clear(); }

  // The rig of this hand, its fingers in Finger order (set by the scene).
  engine::FingerRig* fingerRig = nullptr;
  // Which hand this is, known once the hand has woken.
  HandSide handSide() const { return _handSide; }

  // ---- Fingers and bones ------------------------------------------------------
  // The accessors below expect a hand whose rig is complete (wired()).
  const engine::FingerRig::Finger& GetFinger(int index) const;
  engine::Transform& GetFingerTip(int index) const { return *GetFinger(index).tip; }
  engine::FingerSolver* GetSolver(int index) override;
  using Character::GetRigTip;
  RigControlledTip& GetRigTip(Finger finger) { return GetRigTip(static_cast<int>(finger)); }
  engine::Vector3 GetTipPosition(int index) const { return GetFingerTip(index).position(); }
  engine::Vector3 GetTipPosition(Finger finger) const { return GetTipPosition(static_cast<int>(finger)); }
  // The tip in the hand object's own frame, the frame the poses are recorded in.
  engine::Vector3 GetTipLocalPosition(int index) const;

  // Bone 1, 2 or 3: the bone object's local rotation, or the default its
  // solver puts on it before each solve. Any other bone reads as no turn.
  engine::Quaternion GetFingerBoneRotation(Finger finger, int boneIndex, BoneRotationGetMethod getMethod) const;
  // Sets the solver's default for bone 1, 2 or 3; any other bone is ignored.
  void SetFingerBoneRotation(Finger finger, int boneIndex, const engine::Quaternion& rotation);
  FingerInitialSetting GetFingerBonesRotations(Finger finger, BoneRotationGetMethod getMethod) const;
  // Sets bone 3 only: bones 1 and 2 are left to the IK.
  void SetFingerBonesRotations(Finger finger, const FingerInitialSetting& fingerSetting);

  // ---- The arm setting as properties --------------------------------------------
  // Positions are local; rotations as three numbers are local Euler degrees.
  engine::Vector3 armPosition() const;
  void armPosition(const engine::Vector3& value);
  engine::Vector3 armRotation() const;
  void armRotation(const engine::Vector3& value);
  engine::Vector3 forearmPosition() const;
  void forearmPosition(const engine::Vector3& value);
  engine::Vector3 forearmRotation() const;
  void forearmRotation(const engine::Vector3& value);
  engine::Vector3 wristRotation() const;
  void wristRotation(const engine::Vector3& value);
  // Reads the thumb's first bone object; writes its solver default.
  engine::Quaternion thumbRotation() const;
  void thumbRotation(const engine::Quaternion& value);
  // Reads every finger's bones from their objects; writes bone 3 of each.
  HandInitialSetting fingersBonesRotations() const;
  void fingersBonesRotations(const HandInitialSetting& value);
  HandInitialSetting fingersBonesRotationsFromSolver() const;

  // ---- Applying a figure ------------------------------------------------------------
  void InitFinger(int index, bool controllable);
  void InitFinger(int index, bool controllable, const engine::Vector3& initialPosition);
  // Where finger `fingerIndex`'s target starts: the initial pose for a
  // controllable finger or when there is no target pose, else straight at
  // its place in the target pose. The setting must have an initial pose.
  static engine::Vector3 GetInitialPosition(int fingerIndex, const ArmInitialSetting& handSetting,
                                            const HandPose* targetPose);
  // Applies `initialSetting`: animated over the game manager's initDuration,
  // or at once when `instant`. `targetPose` may be null (no target pose).
  void Init(const ArmInitialSetting& initialSetting, const HandPose* targetPose, bool instant);
  engine::Sequence AnimateFingersBonesRotations(const HandInitialSetting& setting, float duration);
  engine::Sequence AnimateFingerBonesRotations(Finger finger, const FingerInitialSetting& setting, float duration);

  // ---- Snapping -----------------------------------------------------------------------
  // Puts `tip`'s target on `targetPos` (hand-local), validates the circle as
  // perfect and raises OnFingerSnap.
  void Snap(RigControlledTip& tip, const engine::Vector3& targetPos, CircleController& controller);
  // Every finger onto the current figure's target pose, without validation or event.
  void SnapAllFingers();

  // ---- Pose distance ------------------------------------------------------------------
  // Straight-line distance from finger `ind`'s tip to `targetpos`, both in the
  // hand's local frame (see GetFingerDifference in the source); 0 for a
  // finger that is not controllable.
  float GetFingerDifference(int ind, const engine::Vector3& targetpos) const;
  float GetFingerDifference(Finger finger, const engine::Vector3& targetpos) const {
    return GetFingerDifference(static_cast<int>(finger), targetpos);
  }
  float GetFingerDifference(int ind, const HandPose& pose) const {
    return GetFingerDifference(ind, pose.GetTarget(ind));
  }
  float GetFingerDifference(Finger finger, const HandPose& pose) const {
    return GetFingerDifference(static_cast<int>(finger), pose);
  }
  // The plain sum over every finger.
  float GetTotalDifference(const HandPose& pose) const;

  // ---- Game events ----------------------------------------------------------------------
  // The game manager's figure-finished listener: snaps all fingers and, when
  // the shadow animation plays, lets go of the circles 1 s later.
  engine::Routine OnFinish(bool playShadowAnim);
  // The controller manager's release listener: may snap the circle's fingertip.
  void OnFingerMoveEnd(CircleController* c);

 protected:
  void OnAwake() override;
  std::string FindWiringProblem() const override;

 private:
  engine::Transform& arm() const { return *forearm().parent(); }
  engine::Transform& forearm() const { return *transform().parent(); }
  // Applies the end values of `initialSetting` at once.
  void InitInstantly(const ArmInitialSetting& initialSetting, const HandPose* targetPose);
  void SubscribeToTheGame();

  HandSide _handSide = HandSide::Left;

  static inline const bool registered_ = (engine::StaticReset::Register(&ResetStatics), true);
};

}  // namespace game
