/*
 * Puts a hand into a figure's arm setting and starting pose, at once or by tween, then snaps
 * fingertips onto the target pose and measures how far off they are. On waking, the hand settles
 * its side and subscribes to the game: a released circle leads to OnFingerMoveEnd and perhaps
 * Snap, a finished figure to OnFinish and SnapAllFingers. Both snaps switch the hand off and on to
 * get the reset that Character does on enabling. Finger rotations are written to the solvers'
 * defaults, not to the bones.
 */
#include "game/hands/hand_character.h"

#include <cassert>

#include <glm/geometric.hpp>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/log/log.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "game/content/shadow_figure.h"
#include "game/controls/circle_controller.h"
#include "game/controls/ui_manager.h"
#include "game/core/game_manager.h"
#include "game/hands/hands.h"

namespace game {

using engine::Quaternion;
using engine::Sequence;
using engine::Transform;
using engine::Vector3;
namespace Tweens = engine::Tweens;

namespace {

// Bones are numbered 1 to 3 by the callers, while the solver's array counts from 0, hence the
// boneIndex - 1 in the accessors.
bool IsBoneIndex(int boneIndex) { return boneIndex >= 1 && boneIndex <= 3; }

}  // namespace

// ============================================================================
// Fingers and bones
// ============================================================================

const engine::FingerRig::Finger& HandCharacter::GetFinger(int index) const {
  assert(wired() && "the hand needs its complete rig");
  return fingerRig->fingers.at(static_cast<std::size_t>(index));
}

engine::FingerSolver* HandCharacter::GetSolver(int index) {
  // Null rather than an assert, because Awake asks for the solvers before the wiring is checked;
  // FindWiringProblem then turns the null into a message. The pointer leads into the rig's own
  // fingers, so they must stay in place while rigTips holds it.
  if (fingerRig == nullptr || index < 0 || static_cast<std::size_t>(index) >= fingerRig->fingers.size()) return nullptr;
  return &fingerRig->fingers[static_cast<std::size_t>(index)].solver;
}

Vector3 HandCharacter::GetTipLocalPosition(int index) const {
  return transform().InverseTransformPoint(GetTipPosition(index));
}

// FromSolver gives the rotation the solver holds as its default, FromTransform the bone as it
// stands now; the two can differ. A bone index outside 1 to 3 gives the identity.
Quaternion HandCharacter::GetFingerBoneRotation(Finger finger, int boneIndex, BoneRotationGetMethod getMethod) const {
  if (!IsBoneIndex(boneIndex)) return engine::kIdentityRotation;
  const engine::FingerRig::Finger& rigFinger = GetFinger(static_cast<int>(finger));
  if (getMethod == BoneRotationGetMethod::FromSolver)
    return rigFinger.solver.bones[static_cast<std::size_t>(boneIndex - 1)].defaultLocalRotation;
  const std::array<const Transform*, 3> bones{rigFinger.bone1, rigFinger.bone2, rigFinger.bone3};
  return bones[static_cast<std::size_t>(boneIndex - 1)]->localRotation();
}

// Only the solver's default changes, so a FromTransform read straight afterwards still returns the
// bone's old rotation. A bad bone index is ignored.
void HandCharacter::SetFingerBoneRotation(Finger finger, int boneIndex, const Quaternion& rotation) {
  if (!IsBoneIndex(boneIndex)) return;
  assert(wired() && "the hand needs its complete rig");
  GetSolver(static_cast<int>(finger))->bones[static_cast<std::size_t>(boneIndex - 1)].defaultLocalRotation = rotation;
}

FingerInitialSetting HandCharacter::GetFingerBonesRotations(Finger finger, BoneRotationGetMethod getMethod) const {
  return {GetFingerBoneRotation(finger, 1, getMethod), GetFingerBoneRotation(finger, 2, getMethod),
          GetFingerBoneRotation(finger, 3, getMethod)};
}

// The settings for bones 1 and 2 are ignored, as the IK places those; the thumb's bone 1 goes
// through thumbRotation instead.
void HandCharacter::SetFingerBonesRotations(Finger finger, const FingerInitialSetting& fingerSetting) {
  SetFingerBoneRotation(finger, 3, fingerSetting.bone3Rotation);
}

// ============================================================================
// The arm setting as properties
// ============================================================================

Vector3 HandCharacter::armPosition() const { return arm().localPosition(); }
void HandCharacter::armPosition(const Vector3& value) { arm().localPosition(value); }
Vector3 HandCharacter::armRotation() const { return arm().localEulerAngles(); }
void HandCharacter::armRotation(const Vector3& value) { arm().localEulerAngles(value); }
Vector3 HandCharacter::forearmPosition() const { return forearm().localPosition(); }
void HandCharacter::forearmPosition(const Vector3& value) { forearm().localPosition(value); }
Vector3 HandCharacter::forearmRotation() const { return forearm().localEulerAngles(); }
void HandCharacter::forearmRotation(const Vector3& value) { forearm().localEulerAngles(value); }
Vector3 HandCharacter::wristRotation() const { return transform().localEulerAngles(); }
void HandCharacter::wristRotation(const Vector3& value) { transform().localEulerAngles(value); }

// Reads the bone but writes the solver's default, so a tween over this pair takes in the visible
// pose and feeds the solver.
Quaternion HandCharacter::thumbRotation() const { return GetFinger(THUMB_INDEX).bone1->localRotation(); }
void HandCharacter::thumbRotation(const Quaternion& value) { SetFingerBoneRotation(Finger::Thumb, 1, value); }

HandInitialSetting HandCharacter::fingersBonesRotations() const {
  constexpr auto kFrom = BoneRotationGetMethod::FromTransform;
  return {GetFingerBonesRotations(Finger::Thumb, kFrom), GetFingerBonesRotations(Finger::Index, kFrom),
          GetFingerBonesRotations(Finger::Middle, kFrom), GetFingerBonesRotations(Finger::Ring, kFrom),
          GetFingerBonesRotations(Finger::Pinkie, kFrom)};
}

// Not the mirror of the getter: three rotations per finger are read there, but only bone 3 is
// written here.
void HandCharacter::fingersBonesRotations(const HandInitialSetting& value) {
  for (const int i : FINGERS) SetFingerBonesRotations(static_cast<Finger>(i), value.GetFingerSetting(i));
}

HandInitialSetting HandCharacter::fingersBonesRotationsFromSolver() const {
  constexpr auto kFrom = BoneRotationGetMethod::FromSolver;
  return {GetFingerBonesRotations(Finger::Thumb, kFrom), GetFingerBonesRotations(Finger::Index, kFrom),
          GetFingerBonesRotations(Finger::Middle, kFrom), GetFingerBonesRotations(Finger::Ring, kFrom),
          GetFingerBonesRotations(Finger::Pinkie, kFrom)};
}

// ============================================================================
// Applying a figure
// ============================================================================

void HandCharacter::InitFinger(int index, bool controllable) { GetRigTip(index).isControllable = controllable; }

void HandCharacter::InitFinger(int index, bool controllable, const Vector3& initialPosition) {
  InitFinger(index, controllable);
  SetTargetPosition(index, initialPosition);
}

Vector3 HandCharacter::GetInitialPosition(int fingerIndex, const ArmInitialSetting& handSetting,
                                          const HandPose* targetPose) {
  if (!handSetting.initialPose) {
    engine::log::Error(
        "HandCharacter::GetInitialPosition: the arm setting has no initial pose to start finger {0} from", fingerIndex);
    return Vector3(0.0f);
  }
  // A finger the player cannot move starts where the target pose wants it. With a target pose and
  // only fingers 1 and 2 controllable, 0, 3 and 4 go to the target pose, 1 and 2 to the initial
  // one. Without hand control no finger counts as controllable.
  const bool controllable = handSetting.handControl && handSetting.handControl->IsControllable(fingerIndex);
  if (targetPose == nullptr || controllable) return handSetting.initialPose->GetTarget(fingerIndex);
  return targetPose->GetTarget(fingerIndex);
}

void HandCharacter::Init(const ArmInitialSetting& initialSetting, const HandPose* targetPose, bool instant) {
  if (!wired()) return;  // the incomplete rig was reported when the hand woke
  if (instant) {
    InitInstantly(initialSetting, targetPose);
    return;
  }
  const float d = GameManager::initDuration;
  Sequence sequence = Tweens::Sequence();
  // Lambdas below hold the bare this pointer, so the sequence and the tweens built on them are
  // linked to the hand.
  sequence.SetTarget(this).SetLink(*this);
  // Euler angles run as plain numbers, so 350 → 10 turns the long way, as authored.
  sequence.Join(Tweens::LocalMove(arm(), initialSetting.armPosition, d))
      .Join(Tweens::LocalEuler(arm(), initialSetting.armRotation, d))
      .Join(Tweens::LocalMove(forearm(), initialSetting.forearmPosition, d))
      .Join(Tweens::LocalEuler(forearm(), initialSetting.forearmRotation, d));
  if (initialSetting.handInitialSetting)
    sequence.Join(AnimateFingersBonesRotations(*initialSetting.handInitialSetting, d));
  sequence.Join(Tweens::LocalEuler(transform(), initialSetting.wristRotation, d))
      .Join(Tweens::To<Quaternion>([this] { return thumbRotation(); }, [this](Quaternion q) { thumbRotation(q); },
                                   glm::normalize(initialSetting.thumbRotation), d)
                .SetLink(*this));
  if (!initialSetting.initialPose) return;  // the flags, the targets and the enabled state stay as they are

  for (const int i : FINGERS) {
    rigTips[static_cast<std::size_t>(i)].isControllable =
        initialSetting.handControl && initialSetting.handControl->IsControllable(i);
    sequence.Join(Tweens::To<Vector3>([this, i] { return GetTargetPosition(i); },
                                      [this, i](Vector3 position) { SetTargetPosition(i, position); },
                                      GetInitialPosition(i, initialSetting, targetPose), d)
                      .SetLink(*this));
  }
  // The circles keep to their moving targets, and stay out of play until the hand has arrived.
  sequence.OnStart([this] { enabled(false); })
      .OnUpdate([this] { ResetControllers(); })
      .OnComplete([this] {
        // Takes the depths at the final positions. Enabling resets as well, but only when the hand
        // was off, and SnapAllFingers may have switched it on meanwhile.
        ResetControllers();
        enabled(true);
      });
}

// Covers the same settings as the tweened path, in one go and without touching the enabled state.
// The arm goes first and the reset last, so that the depths are read from the targets' final world
// positions.
void HandCharacter::InitInstantly(const ArmInitialSetting& initialSetting, const HandPose* targetPose) {
  armPosition(initialSetting.armPosition);
  armRotation(initialSetting.armRotation);
  forearmPosition(initialSetting.forearmPosition);
  forearmRotation(initialSetting.forearmRotation);
  wristRotation(initialSetting.wristRotation);
  if (initialSetting.handInitialSetting) fingersBonesRotations(*initialSetting.handInitialSetting);
  thumbRotation(glm::normalize(initialSetting.thumbRotation));
  if (!initialSetting.initialPose) return;
  for (const int i : FINGERS) {
    const bool controllable = initialSetting.handControl && initialSetting.handControl->IsControllable(i);
    InitFinger(i, controllable, GetInitialPosition(i, initialSetting, targetPose));
  }
  // Without this the next late step would put the targets back behind the circles' old places.
  ResetControllers();
}

Sequence HandCharacter::AnimateFingersBonesRotations(const HandInitialSetting& setting, float duration) {
  Sequence sequence = Tweens::Sequence();
  sequence.SetLink(*this);
  for (const int i : FINGERS)
    sequence.Join(AnimateFingerBonesRotations(static_cast<Finger>(i), setting.GetFingerSetting(i), duration));
  return sequence;
}

Sequence HandCharacter::AnimateFingerBonesRotations(Finger finger, const FingerInitialSetting& setting,
                                                    float duration) {
  // Only bone 3 is animated: bones 1 and 2 are placed by the IK.
  Sequence sequence = Tweens::Sequence();
  sequence.SetLink(*this).Append(
      Tweens::To<Quaternion>(
          [this, finger] { return GetFingerBoneRotation(finger, 3, BoneRotationGetMethod::FromTransform); },
          [this, finger](Quaternion q) { SetFingerBoneRotation(finger, 3, q); }, glm::normalize(setting.bone3Rotation),
          duration)
          .SetLink(*this));
  return sequence;
}

// ============================================================================
// Snapping
// ============================================================================

void HandCharacter::Snap(RigControlledTip& tip, const Vector3& targetPos, CircleController& controller) {
  // Off first: otherwise the enabling below would be no change and would not run OnEnable, whose
  // reset brings the circles along. Listeners of OnFingerSnap run while the hand is still off,
  // before that reset.
  enabled(false);
  tip.solver()->target->localPosition(targetPos);
  controller.Validate(true);
  OnFingerSnap.Raise();
  enabled(true);  // resets the targets and puts every circle back on its own
}

void HandCharacter::SnapAllFingers() {
  const GameManager* manager = GameManager::instance();
  if (!wired() || manager == nullptr || manager->currentFigure == nullptr) return;
  const HandPose& pose = manager->currentFigure->GetTargetPose(handSide());
  // Unlike Snap, this takes every finger, controllable or not, whatever its distance, and raises
  // no OnFingerSnap. Each pass ends with the hand enabled, so one that was off before comes out
  // on.
  for (const int i : FINGERS) {
    enabled(false);
    SetTargetPosition(i, pose.GetTarget(i));
    enabled(true);
  }
}

// ============================================================================
// Pose distance
// ============================================================================

// Measured in the hand's local frame, as the snap test is: the poses, and the
// one-by-one steps, are recorded hand-local, so a hand that the arm setting
// moves or turns still reads 0 when its tips are on their targets.
float HandCharacter::GetFingerDifference(int ind, const Vector3& targetpos) const {
  // Fingers the player cannot move count as 0, so they do not weigh on the total. An incomplete
  // rig also gives 0, so 0 alone does not prove a match.
  if (!wired() || !GetRigTip(ind).isControllable) return 0.0f;
  return glm::distance(GetTipLocalPosition(ind), targetpos);
}

float HandCharacter::GetTotalDifference(const HandPose& pose) const {
  // A sum, not a mean: three controllable fingers each 0.02 off give 0.06, so the result grows
  // with the number of fingers in play.
  float total = 0.0f;
  for (const int i : FINGERS) total += GetFingerDifference(i, pose);
  return total;
}

// ============================================================================
// Game events
// ============================================================================

engine::Routine HandCharacter::OnFinish(bool playShadowAnim) {
  // The snap comes before the early return, so the fingers are sent to the pose with or without
  // the shadow animation.
  SnapAllFingers();
  if (!playShadowAnim) co_return;
  // This routine runs on the events' shared host, not on the hand, so the
  // hand's end does not stop it.
  const engine::Ref<HandCharacter> self(this);
  co_await engine::WaitForSeconds(1.0f);
  if (!self) co_return;
  enabled(false);  // the shadow animation moves the hands now; the circles let go until the next figure
  co_await engine::NextFrame{};
}

void HandCharacter::OnFingerMoveEnd(CircleController* c) {
  const GameManager* manager = GameManager::instance();
  if (c == nullptr || !wired() || manager == nullptr || !manager->snapFingers) return;
  const Transform* circle = &c->transform();
  for (RigControlledTip& tip : rigTips) {
    // A circle is recognised by the address of its transform; one that drives no tip of this hand
    // falls through without effect.
    if (tip.targetUI != circle) continue;
    if (manager->currentFigure == nullptr) return;
    const int k = static_cast<int>(&tip - rigTips.data());
    const Vector3 t = manager->currentFigure->GetTargetPose(handSide()).GetTarget(k);
    if (GameManager::ShadowEditMode) return;
    // A distance equal to the threshold still snaps. The pose point is compared in the hand's
    // frame but written by Snap as the target's local position, so the targets' parent must share
    // that frame for the tip to land on it.
    if (glm::distance(GetTipLocalPosition(k), t) <= manager->snapThreshold) Snap(tip, t, *c);
    return;
  }
}

void HandCharacter::OnAwake() {
  const Hands* hands = GetComponentInParent<Hands>();
  // Right is the fallback: a hand with no Hands above it, or one not listed there as the left,
  // counts as right.
  _handSide = hands != nullptr && hands->leftHand == this ? HandSide::Left : HandSide::Right;
  SubscribeToTheGame();
}

// Runs once on waking with no later retry, so a manager that does not exist yet is not heard. The
// handlers may outlive the hand; the checked reference then makes them do nothing.
void HandCharacter::SubscribeToTheGame() {
  const engine::Ref<HandCharacter> self(this);
  if (GameManager* manager = GameManager::instance()) {
    manager->OnFigureFinished.Subscribe(
        [self](bool playShadowAnim) { return self ? self->OnFinish(playShadowAnim) : engine::Routine(); });
  }
  if (UIManager* controls = UIManager::instance()) {
    controls->OnFingerMoveEnd.Subscribe([self](CircleController* c) {
      if (self) self->OnFingerMoveEnd(c);
    });
  }
}

// ============================================================================
// Wiring
// ============================================================================

std::string HandCharacter::FindWiringProblem() const {
  if (transform().parent() == nullptr || transform().parent()->parent() == nullptr)
    return "the hand must hang under a forearm object, itself under an arm object";
  if (fingerRig == nullptr) return "fingerRig is not set";
  if (fingerRig->fingers.size() != static_cast<std::size_t>(kFingerCount))
    return fmt::format("the finger rig has {0} fingers where {1} are expected", fingerRig->fingers.size(),
                       kFingerCount);
  for (std::size_t i = 0; i < fingerRig->fingers.size(); ++i) {
    const engine::FingerRig::Finger& finger = fingerRig->fingers[i];
    if (finger.bone1 == nullptr || finger.bone2 == nullptr || finger.bone3 == nullptr || finger.tip == nullptr)
      return fmt::format("finger {0} of the rig lacks a bone or its tip", i);
  }
  // Comes last, since without a rig the base check would only say that finger 0 has no IK solver.
  return Character::FindWiringProblem();
}

}  // namespace game
