/*
 * Moves each controllable fingertip's IK target to the world point behind its screen circle, then
 * lets the solved finger pull the circle back. Awake fills in the solvers and checks the wiring,
 * and a failed check disables the character. Start takes the first depths and hooks AdjustPosition
 * to each solver's post-update event; after that LateUpdate carries circle to target and the event
 * carries finger to circle. Whatever moves a target from outside must reset before the next late
 * step, or the target goes back behind its circle.
 */
#include "game/hands/character.h"

#include <cassert>

#include <glm/geometric.hpp>

#include <fmt/format.h>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/log/log.h"
#include "engine/screen/screen.h"

namespace game {

using engine::Camera;
using engine::Transform;
using engine::Vector3;

// ---- The character ---------------------------------------------------------

Vector3 Character::GetTargetPosition(int index) const {
  assert(wired() && "the rig must be complete to read its targets");
  return GetRigTip(index).solver()->target->localPosition();
}

void Character::SetTargetPosition(int index, const Vector3& pos) {
  assert(wired() && "the rig must be complete to move its targets");
  GetRigTip(index).solver()->target->localPosition(pos);
}

Vector3 Character::UpdateController(const Transform& uiTarget, float offset) const {
  const Camera* camera = Camera::main();
  if (camera == nullptr) {
    engine::log::Error("Character '{0}': no camera is tagged {1}, so no circle can be put into the world",
                       gameObject().name(), Camera::kMainCameraTag);
    return Vector3(0.0f);
  }
  const Vector3 circle = uiTarget.position();
  // With the camera at z = 10 and a target at z = 2, the offset is -2 and the depth 8; looking
  // down −z, the point lands at 10 - 8 = 2 again.
  return camera->ScreenToWorldPoint(Vector3(circle.x, circle.y, camera->transform().position().z + offset));
}

void Character::UpdateControllers() {
  if (!wired()) return;
  if (Camera::main() == nullptr) {
    if (!reportedNoCamera_) {
      engine::log::Error("Character '{0}': no camera is tagged {1}; the fingertips cannot follow their circles",
                         gameObject().name(), Camera::kMainCameraTag);
    }
    // Set on the first frame without a camera, so the error is logged once instead of every frame.
    reportedNoCamera_ = true;
    return;
  }
  for (const RigControlledTip& tip : rigTips) {
    // A fingertip without a circle (a rig posed by data only) has nothing to follow.
    if (!tip.isControllable || tip.targetUI == nullptr) continue;
    tip.solver()->target->position(UpdateController(*tip.targetUI, tip.offset));
  }
}

void Character::ResetControllers() {
  if (!wired()) return;
  // Each tip's target is the very object its solver aims at (checked on
  // creation), so the solver is already on it: only the depth is taken anew.
  for (RigControlledTip& tip : rigTips) tip.offset = -tip.target->position().z;
  OnResetControllers.Raise();
}

void Character::AdjustPosition(const Transform& origin, engine::FingerSolver& solver, Transform* ui) {
  const Camera* camera = Camera::main();
  if (camera != nullptr && ui != nullptr) {
    const Vector3 end = camera->WorldToScreenPoint(origin.position());
    const Vector3 goal = camera->WorldToScreenPoint(solver.IKPosition);
    const float maxDistance = MAX_CIRCLE_DIST * static_cast<float>(engine::Screen::height());
    // On a screen 1080 pixels high the limit is 54. The strict comparison also means that goal and
    // end differ here, so the normalize below gets no zero vector.
    if (glm::distance(glm::vec2(end), glm::vec2(goal)) > maxDistance)
      ui->position(end + glm::normalize(goal - end) * maxDistance);
  }
  // Runs without a camera or circle too, and changes the solver's goal, not the target object.
  if (solver.IKPosition.y < 0.0f) solver.IKPosition.y = 0.0f;
}

// ---- Lifecycle -------------------------------------------------------------

void Character::Awake() {
  // The solvers must be filled in first: the wiring check reads them, and wired() goes by its
  // result.
  for (std::size_t i = 0; i < rigTips.size(); ++i) rigTips[i]._solver = GetSolver(static_cast<int>(i));
  wiringProblem_ = FindWiringProblem();
  if (!wired()) {
    engine::log::Error("Character '{0}': {1}; it stays disabled", gameObject().name(), wiringProblem_);
    enabled(false);
  }
  OnAwake();
}

void Character::Start() {
  if (!wired()) return;
  ResetControllers();
  const engine::Ref<Character> self(this);
  for (std::size_t i = 0; i < rigTips.size(); ++i) {
    engine::FingerSolver* solver = rigTips[i].solver();
    // The rig outlives a character destroyed on its own: the step checks first.
    solver->OnPostUpdate.Subscribe([self, solver, i] {
      // The circle is looked up at each solve, so a targetUI assigned after Start is still picked
      // up.
      const Transform* endBone = solver->bones[2].transform;
      if (self && endBone != nullptr) self->AdjustPosition(*endBone, *solver, self->rigTips[i].targetUI);
    });
  }
}

// Switching the character off and on is thus a way to reset it, which snapping in HandCharacter
// relies on.
void Character::OnEnable() { ResetControllers(); }

void Character::LateUpdate() { UpdateControllers(); }

// ---- Wiring ----------------------------------------------------------------

std::string Character::FindWiringProblem() const {
  for (std::size_t i = 0; i < rigTips.size(); ++i) {
    const RigControlledTip& tip = rigTips[i];
    if (tip.solver() == nullptr) return fmt::format("finger {0} has no IK solver", i);
    if (tip.solver()->target == nullptr) return fmt::format("the IK solver of finger {0} has no target", i);
    if (tip.target != tip.solver()->target) {
      return fmt::format(
          "rig tip {0}'s target is not the object its solver aims at, so every reset would undo its snaps and "
          "its init animation",
          i);
    }
  }
  return {};
}

}  // namespace game
