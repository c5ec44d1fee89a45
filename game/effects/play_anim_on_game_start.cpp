/*
 * Subscribes to the game manager's figure event on waking and passes each one on as an animator
 * trigger.
 */
#include "game/effects/play_anim_on_game_start.h"

#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "game/core/game_manager.h"

namespace game {

void PlayAnimOnGameStart::OnInitFigure(const ShadowFigure* /*figure*/) {
  if (engine::Animator* animator = GetComponent<engine::Animator>()) animator->SetTrigger(START_TRIGGER);
}

void PlayAnimOnGameStart::Awake() {
  GameManager* manager = GameManager::instance();
  if (manager == nullptr) return;
  const engine::Ref<PlayAnimOnGameStart> self(this);
  manager->OnInitFigure.Subscribe([self](ShadowFigure* figure) {
    // The subscription is not undone here, so the Ref keeps a destroyed component from being
    // called.
    if (self) self->OnInitFigure(figure);
  });
}

}  // namespace game
