/*
 * Keeps a canvas group transparent and makes it opaque in a single step after a delay, but only
 * for a figure initialised at level 0, sublevel 0. The figure event restarts the named wait, while
 * the finger event cancels it and hides the group.
 */
#include "game/screens/home_screen.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"
#include "game/controls/ui_manager.h"
#include "game/core/game_manager.h"

namespace game {

void HomeScreen::OnAwake() {
  canvasGroup = GetComponent<engine::CanvasGroup>();
  if (canvasGroup == nullptr) canvasGroup = &gameObject().AddComponent<engine::CanvasGroup>();
  canvasGroup->alpha(0.0f);

  // Nothing here unsubscribes these listeners, so each tests the Ref before it calls in.
  const engine::Ref<HomeScreen> self(this);
  if (GameManager* manager = GameManager::instance())
    manager->OnInitFigure.Subscribe([self](ShadowFigure* figure) {
      if (self) self->OnInitFigure(figure);
    });
  if (UIManager* controls = UIManager::instance())
    controls->OnFingerMoveStart.Subscribe([self](CircleController*) {
      if (self) self->Hide();
    });
}

void HomeScreen::OnInitFigure(ShadowFigure*) {
  GameManager* manager = GameManager::instance();
  if (manager == nullptr || manager->currentLevel() != 0 || manager->currentSubLevel != 0) return;
  // A reset during the wait starts the second over: one overlay, one second
  // after the latest initialisation.
  StopCoroutine(WAIT_AND_SHOW);
  StartCoroutine(WAIT_AND_SHOW, WaitAndShow());
}

void HomeScreen::Hide() {
  // The wait is stopped as well as the group hidden: a circle grabbed within the first second
  // would otherwise be followed by the overlay appearing mid-move.
  StopCoroutine(WAIT_AND_SHOW);
  canvasGroup->alpha(0.0f);
}

engine::Routine HomeScreen::WaitAndShow() {
  co_await engine::WaitForSeconds(SHOW_DELAY);
  canvasGroup->alpha(1.0f);
}

}  // namespace game
