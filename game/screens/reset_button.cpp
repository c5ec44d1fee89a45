/*
 * Drives a button's interactable flag from game events and passes a valid press on to the game
 * manager. A finger release unlocks the button; a finished figure or a completed press locks it
 * again.
 */
#include "game/screens/reset_button.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "game/controls/ui_manager.h"
#include "game/core/game_manager.h"

namespace game {

void ResetButton::Awake() {
  button = GetComponent<engine::Button>();
  if (button == nullptr) button = &gameObject().AddComponent<engine::Button>();
  const engine::Ref<ResetButton> self(this);
  button->onClick.Subscribe([self] {
    if (self) self->OnClick();
  });
  if (UIManager* controls = UIManager::instance())
    controls->OnFingerMoveEnd.Subscribe([self](CircleController*) {
      // The release unlocks the button whatever state the game is in, so a press can still arrive
      // outside InGame; that is why OnClick checks the state itself.
      if (self) self->button->interactable = true;
    });
  if (GameManager* manager = GameManager::instance())
    manager->OnFigureFinished.Subscribe(
        [self](bool playShadowAnim) { return self ? self->OnFigureFinished(playShadowAnim) : engine::Routine(); });
  button->interactable = false;
}

void ResetButton::OnClick() {
  GameManager* manager = GameManager::instance();
  // While a figure initialises or finishes, a reset would fight its sequences.
  if (manager == nullptr || manager->currentState != GameManager::State::InGame) return;
  manager->ResetFigure();
  button->interactable = false;
}

engine::Routine ResetButton::OnFigureFinished(bool) {
  button->interactable = false;
  // The co_await makes this body a coroutine, which is how it yields a Routine without a return
  // statement.
  co_await engine::NextFrame{};
}

}  // namespace game
