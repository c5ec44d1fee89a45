// Character: a rigged character whose fingertip IK targets follow on-screen
// circles. Every frame, in the late step, each controllable fingertip's
// target is put at the world point behind its circle, on the plane of
// constant depth where the target stood at the last reset; after each solve
// the circle is pulled back toward its finger when the finger cannot reach
// it. HandCharacter is the one character of the game.
#pragma once

#include <array>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/transform.h"
#include "engine/events/event.h"
#include "engine/ik/finger_solver.h"
#include "game/content/hand_side.h"

namespace game {

// One fingertip: the IK target it drives and the circle that drives it.
struct RigControlledTip {
  bool isControllable = false;            // follows its circle; set for each figure
  engine::Transform* target = nullptr;    // the very object the finger's solver aims at
  engine::Transform* targetUI = nullptr;  // the circle that drives this fingertip
  engine::FingerSolver* solver() const { return _solver; }
  float offset = 0.0f;  // minus the target's world z at the last reset: the circle's depth term

 private:
  friend class Character;
  engine::FingerSolver* _solver = nullptr;  // filled on creation
};

class Character : public engine::Behaviour {
 public:
  // Largest distance, as a share of the screen height, kept between a
  // circle and the screen point of its finger's end bone.
  static constexpr float MAX_CIRCLE_DIST = 0.05f;

  // One per finger, in Finger order.
  std::array<RigControlledTip, kFingerCount> rigTips;
  // Raised after every reset of the IK targets: the circles go back onto them.
  engine::Event<> OnResetControllers;

  RigControlledTip& GetRigTip(int index) { return rigTips.at(static_cast<std::size_t>(index)); }
  const RigControlledTip& GetRigTip(int index) const { return rigTips.at(static_cast<std::size_t>(index)); }
  // The local position of finger `index`'s IK target.
  engine::Vector3 GetTargetPosition(int index) const;
  void SetTargetPosition(int index, const engine::Vector3& pos);

  // The world point behind the circle `uiTarget` (its position is a screen
  // point in pixels), at depth main camera z + `offset`. With the camera
  // looking down −z and `offset` = −target z, that keeps the target on its
  // plane of constant z.
  engine::Vector3 UpdateController(const engine::Transform& uiTarget, float offset) const;
  // Puts every controllable fingertip's target behind its circle.
  void UpdateControllers();
  // Takes each target's depth term anew, then raises OnResetControllers.
  void ResetControllers();
  // After a solve: draws the circle `ui` back to within MAX_CIRCLE_DIST of
  // `origin` (the finger's end bone) on screen, toward the solver's goal, and
  // lifts a goal below world height 0 up to 0.
  void AdjustPosition(const engine::Transform& origin, engine::FingerSolver& solver, engine::Transform* ui);

  // False when the scene left the rig incomplete (the error was logged on
  // creation); such a character stays disabled and ignores the game.
  bool wired() const { return wiringProblem_.empty(); }

  virtual engine::FingerSolver* GetSolver(int index) = 0;

 protected:
  Character() = default;
  // A character is wired to the objects of its own rig: a copy would drive
  // the original's fingers, so a template copy reports it instead.
  Character(const Character&) = delete;

  virtual void OnAwake() {}

  void Awake() final;
  void Start() override;
  void OnEnable() override;
  void LateUpdate() override;

  // What keeps the rig from working, in words, or empty when it is complete.
  virtual std::string FindWiringProblem() const;

 private:
  std::string wiringProblem_;
  bool reportedNoCamera_ = false;
};

}  // namespace game
