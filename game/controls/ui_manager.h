// UIManager: the controller manager. It owns every circle (the
// CircleControllers below its object, one per fingertip of each hand) and
// the touches of the play area: each frame it gives every new touch to the
// first circle under it and releases the circles whose touch ended.
//
// For each figure it hides every circle and, in the all-fingers mode, brings
// back one per controllable finger, one after another; the first figure
// since the game started makes them bump until the player first grabs one.
// It puts the circles back on their fingertips whenever a hand resets its
// targets, colours them along each hand, validates the visible ones when a
// figure is finished and shows the praise label where a fingertip snapped.
//
// Each figure numbers its circles 1, 2, 3 … in one fixed order of fingers,
// left hand first, thumb first (the order they come in), and every circle
// shows its number. In high contrast (the player's setting "High contrast")
// the circles take the colours of highContrastColors by their numbers, a
// palette that stays distinct for the common colour-vision deficiencies;
// otherwise the colours along each hand as before.
//
// Sections: life · touches · queries · figures · placing and colouring ·
// bumping · the praise label.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/graphics/texture2d.h"
#include "engine/input/touch.h"
#include "engine/math/gradient.h"
#include "engine/math/vector.h"
#include "engine/routines/routine.h"
#include "game/core/mono_singleton.h"

namespace engine {
class Text;
}

namespace game {

class Character;
class CircleController;
class ShadowFigure;

class UIManager : public MonoSingleton<UIManager> {
 public:
  // How long the praise label takes in all: fade in, hold, fade out.
  static constexpr float PERFECT_LABEL_DURATION = 0.6f;

  // No figure has yet brought its circles in since the game process started.
  static inline bool firstFigureThisSession = true;
  static void ResetStatics() { firstFigureThisSession = true; }

  // ---- Settings (set by the scene) --------------------------------------------
  // The pointer's picture where there is a pointer, pointing with the middle
  // of its top edge; unset, the system's arrow.
  std::shared_ptr<const engine::Texture2D> cursor;
  bool allowCollisions = false;       // circles may overlap
  bool allowOutOfScreen = false;      // circles may leave the screen
  engine::Gradient controllerColors;  // idle colours of the circles along a hand, thumb first
  // Idle colours in high contrast: circle number n takes entry n − 1, round
  // again from the first past the last.
  std::vector<engine::Color> highContrastColors;
  // The hands: the left one first. Each rig tip's targetUI is its circle.
  std::vector<Character*> characters;
  // The praise shown on a snapped circle, under the same parent as the circles.
  engine::Text* validatePerfectLbl = nullptr;

  // ---- Events ---------------------------------------------------------------------
  engine::Event<CircleController*> OnFingerMoveStart;  // a touch grabbed the circle
  engine::Event<CircleController*> OnFingerMoveEnd;    // the touch holding the circle ended

  // ---- Queries --------------------------------------------------------------------
  bool AllowCollisions() const { return allowCollisions; }
  bool AllowOutOfScreen() const { return allowOutOfScreen; }
  // In the order touches try them: hierarchy order, then nearest first once
  // a figure has brought its circles in.
  const std::vector<CircleController*>& Controllers() const { return controllers; }
  // The game manager's choice of coloured circles (false without a game manager).
  bool coloredControllers() const;
  // The player's setting, off until the settings panel's toggle applies what
  // the player stored.
  bool highContrast() const { return highContrast_; }
  // Recolours the circles at once.
  void highContrast(bool value);
  // Some circle is held by a touch.
  bool IsBeingControlled() const;
  // Every circle whose object is active has been grabbed since it appeared
  // (true when none is active).
  virtual bool AllControllersHaveBeenMoved() const;

  // ---- Figures ----------------------------------------------------------------------
  // On each figure's initialisation: hides every circle, numbers and colours
  // the figure's, then (all-fingers mode) brings the controllable fingers'
  // circles in, 1 s later, 0.2 s apart.
  void UpdateActiveControllers(ShadowFigure* figure);
  // Numbers `figure`'s circles 1, 2, 3 … left hand first, thumb first; the
  // others get 0, no number.
  void NumberControllers(const ShadowFigure* figure);
  // On a figure's finish: every visible circle validates, all within 1 s.
  engine::Routine ValidateControllers(bool playShadowAnim);

  // ---- Placing and colouring ----------------------------------------------------------
  // Puts every circle, hidden ones too, on the screen point of its fingertip target.
  void OnResetControllers();
  // Gives the circles their idle colours: in high contrast from
  // highContrastColors by number; otherwise each hand's from controllerColors
  // when the game manager asks for coloured circles, or the colours the scene
  // gave them.
  void UpdateControllerColors();
  // The idle colour of a fingertip's circle along `colors`: the thumb takes
  // the gradient's start and the little finger its end.
  static engine::Color TipColor(const engine::Gradient& colors, int finger);
  // The high-contrast colour of circle `number` (from 1) in `palette` (not
  // empty); a circle without a number takes the first.
  static engine::Color NumberColor(const std::vector<engine::Color>& palette, int number);

  // ---- Bumping ------------------------------------------------------------------------
  // Stops the bump routine and every circle's bump (the first grab calls it).
  void StopBump();

  // ---- The praise label -------------------------------------------------------------------
  // Pops the label in and out at `position`, a circle's local position.
  void ShowPerfectLabel(const engine::Vector3& position);
  void UpdatePerfectLabelOutline();

 protected:
  void OnAwake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void HandleTouches();
  // The first circle under a touch that just began, tried in list order, takes it.
  void GrabCircleUnder(const engine::Touch& touch);
  void ReleaseCirclesHeldBy(int fingerId);
  engine::Routine UpdateActiveControllers_CR(ShadowFigure* figure);
  engine::Routine WaitAndBump();
  // Deepest first in the drawing (behind), nearest first in `controllers` (touched first).
  void SortControllersByDepth();
  void SubscribeToHands();
  void UnsubscribeFromHands();
  // The circle of rig tip `finger` of hand `hand`, or nullptr.
  CircleController* CircleOf(int hand, int finger) const;
  static bool IsControllable(const ShadowFigure* figure, int hand, int finger);

  std::vector<CircleController*> controllers;
  // Each circle's idle colour as the scene gave it, for when neither high
  // contrast nor the game's coloured circles colour it.
  std::vector<std::pair<CircleController*, engine::Color>> sceneColors_;
  bool highContrast_ = false;
  engine::RoutineHandle bumpRoutine_;
  std::vector<std::pair<engine::Ref<Character>, engine::Subscription>> handSubscriptions_;
  bool hasStarted_ = false;
  bool reportedNoCamera_ = false;
};

}  // namespace game
