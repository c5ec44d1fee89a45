/*
 * Shows one hint step at a time and clears it when the figure starts or finishes. CanShow is the
 * gate for Show, which displays the outline or the ring and, for step 3, starts a coroutine that
 * moves the circle by raising the same start and end events on UIManager. The moving_ flag is
 * shared between them: while it is set no step can be shown, so each way out of the move has to
 * clear it.
 */
#include "game/hints/hint_ladder.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/mathf.h"
#include "engine/time/time.h"
#include "game/content/shadow_figure.h"
#include "game/controls/circle_controller.h"
#include "game/controls/ui_manager.h"
#include "game/core/game_manager.h"
#include "game/hints/hint_outline.h"
#include "game/hints/hint_ring.h"

namespace game {
namespace {

// A fingertip this near its target (hand-local metres) has nothing left to hint.
constexpr float kOnTarget = 1e-4f;

// Null in any state but InGame, even if the manager still holds a figure, so no hint shows between
// figures.
const ShadowFigure* FigureInPlay() {
  const GameManager* manager = GameManager::instance();
  if (manager == nullptr || manager->currentState != GameManager::State::InGame) return nullptr;
  return manager->currentFigure;
}

}  // namespace

void HintLadder::Awake() {
  const engine::Ref<HintLadder> self(this);
  if (GameManager* manager = GameManager::instance()) {
    manager->OnInitFigure.Subscribe([self](ShadowFigure*) {
      if (self) self->HideAll();
    });
    manager->OnFigureFinished.Subscribe([self](bool) {
      if (self) self->HideAll();
      // This event expects a routine from its listeners; an empty one gives it nothing to wait
      // for.
      return engine::Routine{};
    });
  }
}

std::optional<CircleGoals::Goal> HintLadder::PointedCircle() const {
  std::optional<CircleGoals::Goal> goal = CircleGoals::Farthest(FigureInPlay());
  if (goal && goal->distance <= kOnTarget) return std::nullopt;
  return goal;
}

bool HintLadder::CanShow(int step) const {
  if (moving_) return false;
  const ShadowFigure* figure = FigureInPlay();
  if (figure == nullptr) return false;
  if (step == 1) return outline != nullptr && figure->targetShadowTexture != nullptr;
  return ring != nullptr && PointedCircle().has_value();
}

bool HintLadder::Show(int step) {
  if (!CanShow(step)) return false;
  if (step == 1) {
    outline->Show(FigureInPlay()->targetShadowTexture, settings.outlineSeconds);
    return true;
  }
  // Safe to dereference, as CanShow has just found a circle for steps 2 and 3.
  const CircleGoals::Goal goal = *PointedCircle();
  // In step 3 the ring lasts through the move and then its usual time: a 1 s move with a 3 s ring
  // shows it for 4 s.
  const float seconds = step == 2 ? settings.ringSeconds : settings.moveSeconds + settings.ringSeconds;
  ring->Show(goal.screenPoint, goal.controller->touchOffColor, seconds);
  if (step >= 3) {
    // Given up before the move begins, so the bonus is already gone if the release completes the
    // figure.
    if (GameManager* manager = GameManager::instance()) manager->ForfeitFigurePerfectBonus();
    StartCoroutine(MoveOntoTarget(goal));
  }
  return true;
}

engine::Routine HintLadder::MoveOntoTarget(CircleGoals::Goal goal) {
  UIManager* controls = UIManager::instance();
  CircleController* circle = goal.controller;
  if (controls == nullptr || circle == nullptr || circle->IsBeingMoved()) co_return;
  moving_ = true;
  // The circle may be destroyed between frames; this reference is tested after each wait, before
  // the pointer is used again.
  const engine::Ref<CircleController> held(circle);
  const engine::Vector3 start = circle->transform().position();
  controls->OnFingerMoveStart.Raise(circle);
  circle->HasBeenMoved(true);
  const double began = engine::Time::time();
  for (;;) {
    // Halfway through the time t is 0.5 and the circle is halfway along the line. A duration of
    // zero gives 1 at once, which avoids dividing by zero and places the circle in a single step.
    const float t = settings.moveSeconds > 0.0f
                        ? engine::Clamp01(static_cast<float>((engine::Time::time() - began) / settings.moveSeconds))
                        : 1.0f;
    // Dragged, a circle stands at depth 0, as a touch leaves it.
    const engine::Vector2 point = engine::Vector2(start) + (goal.screenPoint - engine::Vector2(start)) * t;
    circle->transform().position(engine::Vector3(point, 0.0f));
    co_await engine::NextFrame{};
    // A figure that starts or finishes meanwhile stops the move (HideAll).
    if (!held || circle->IsBeingMoved()) {
      moving_ = false;
      co_return;  // the player took the circle over
    }
    // Tested after the wait, so the circle rests on its goal for a frame before it is released.
    if (t >= 1.0f) break;
  }
  // Cleared before the release is raised, so listeners to that event no longer find the ladder
  // busy.
  moving_ = false;
  controls->OnFingerMoveEnd.Raise(circle);
}

void HintLadder::HideAll() {
  StopAllCoroutines();
  // A stopped coroutine never reaches its own lines that clear the flag, and left set it would
  // block each later hint.
  moving_ = false;
  if (outline != nullptr) outline->Hide();
  if (ring != nullptr) ring->Hide();
}

}  // namespace game
