// Hands: the pair of hand characters of the game scene, on the object above
// both hands. It applies each new figure's setting to both hands, plays the
// figure's shadow animation on them when the figure is finished with it, and
// adds up their pose distances, the progress measure the game manager can use.
#pragma once

#include <memory>

#include "engine/math/vector.h"
#include "engine/routines/routine.h"
#include "game/content/hand_side.h"
#include "game/core/mono_singleton.h"

namespace engine {
class Animator;
class AnimationAssetLoader;
class RuntimeAnimatorController;
}  // namespace engine

namespace game {

class HandCharacter;
class ShadowFigure;

class Hands : public MonoSingleton<Hands> {
 public:
  Hands();
  ~Hands() override;

  HandCharacter* leftHand = nullptr;  // set by the scene
  HandCharacter* rightHand = nullptr;
  // Plays the current figure's shadow animation; taken from this object on
  // creation. Disabled from each restart until a figure that has a shadow
  // animation is finished.
  engine::Animator* animator = nullptr;

  // The left hand for Left, the right hand for any other side.
  HandCharacter* GetHand(HandSide side) const { return side == HandSide::Left ? leftHand : rightHand; }
  // The left hand's distance to the figure's left target pose plus the right
  // hand's to the right one, in the hands' local frames.
  virtual float GetTotalDifference(const ShadowFigure& figure) const;
  // One fingertip's distance to a hand-local position (0 for a finger that
  // is not controllable).
  float GetFingerDifference(HandSide hand, Finger finger, const engine::Vector3& targetPosition) const;

  // Listeners of the game manager's events of the same names. A figure's
  // initialisation also gives the animator that figure's shadow animation.
  void OnInitFigure(const ShadowFigure* figure);
  engine::Routine OnFigureFinished(bool playShadowAnim);
  engine::Routine OnGameRestart();

 protected:
  void OnAwake() override;

 private:
  // The figure's shadow animation file, or null when it has none or it cannot be loaded.
  std::shared_ptr<const engine::RuntimeAnimatorController> ShadowAnimationOf(const ShadowFigure& figure);

  // Keeps what it loaded: a figure played again reuses its animation.
  std::unique_ptr<engine::AnimationAssetLoader> animationLoader_;
};

}  // namespace game
