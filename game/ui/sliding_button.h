// SlidingButton: a tab-like button at a screen edge that slides in and out
// across that edge. Anchored at the edge, it moves by its pivot: with the
// pivot's x on the edge's far side the button lies outside the screen, with
// it on the near side the button lies fully within.
//
// It shows itself as a subject begins (the first figure of a subject) once
// the player owns a star, and hides at the player's first drag of a circle.
// Each Show and Hide first ends the slide under way, so a Show then a Hide
// ends hidden.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/events/event.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {
class RectTransform;
class Selectable;
}  // namespace engine

namespace game {

class CircleController;
class ShadowFigure;

class SlidingButton : public engine::Behaviour {
 public:
  enum class SlidingSide { FromLeft = 0, FromRight = 1 };

  static constexpr float TRANSITION_OPEN_DURATION = 0.25f;
  static constexpr float TRANSITION_CLOSE_DURATION = 0.15f;
  static constexpr engine::Ease TRANSITION_EASE = engine::Ease::Linear;

  SlidingSide slidingSide = SlidingSide::FromLeft;

  // Raised as the button starts sliding in as interactable, and as it starts
  // sliding out.
  engine::Event<> OnShow;
  engine::Event<> OnHide;

  // The pivot's x out of the screen and within it.
  float hiddenPos() const { return slidingSide == SlidingSide::FromRight ? 0.0f : 1.0f; }
  float shownPos() const { return slidingSide == SlidingSide::FromRight ? 1.0f : 0.0f; }

  // Slides in; a button shown as not interactable is there to be seen only.
  void Show(bool interactable);
  void Hide();

  // The controller manager's and the game manager's listeners.
  void OnFingerMoveStart(CircleController* controller);
  void OnInitFigure(ShadowFigure* figure);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetPivotX(float x);
  engine::Tween SlideTo(float x, float duration);

  engine::RectTransform* rectTransform = nullptr;
  engine::Selectable* button = nullptr;  // the button on the same object, if any
  engine::TweenHandle slide_;
};

}  // namespace game
