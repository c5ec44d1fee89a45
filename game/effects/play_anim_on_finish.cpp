/*
 * Subscribes two routines to the game manager's events, and each holds its sequence until an
 * animation has played. Both follow one path: leave at once if nothing could report the end, clear
 * the completion flag, wait the delay, set the trigger, then poll. The flag is raised from outside
 * by the animation's states, through the Complete methods. Because the routines can outlive the
 * component, they go through a Ref after the first suspension.
 */
#include "game/effects/play_anim_on_finish.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/runtime_animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/log/log.h"
#include "game/core/game_manager.h"
#include "game/effects/finish_animation.h"
#include "game/effects/restart_animation.h"

namespace game {

engine::Routine PlayAnimOnFinish::OnFigureFinished(bool /*playShadowAnim*/) {
  const GameManager* manager = GameManager::instance();
  // Only sub-level 0 plays the finish animation; on any other the routine ends at once and holds
  // nothing up. Without a manager the check is passed over.
  if (manager != nullptr && manager->currentSubLevel != 0) co_return;
  if (animator == nullptr || animator->runtimeAnimatorController() == nullptr) co_return;
  if (!SomeStateCarries(FinishAnimation::NAME, "finish")) co_return;
  // This routine runs on the events' shared host, not on this object.
  const engine::Ref<PlayAnimOnFinish> self(this);
  // Cleared before the trigger is set, since a flag left over from an earlier finish would end the
  // wait below at once.
  finishAnimComplete = false;
  co_await engine::WaitForSeconds(finishDelay);
  // The object may have been destroyed during the delay, and reading animator would then touch
  // freed memory.
  if (!self) co_return;
  animator->SetTrigger(FINISH_TRIGGER);
  // The predicate captures the Ref rather than this, and tests it first, so a component destroyed
  // in mid-animation ends the wait instead of being read.
  co_await engine::WaitUntil([self] { return !self || self->finishAnimComplete || !self->Animating(); });
}

engine::Routine PlayAnimOnFinish::OnGameRestart() {
  if (animator == nullptr || animator->runtimeAnimatorController() == nullptr) {
    engine::log::Warning("PlayAnimOnFinish '{0}': no animation to play at the restart; the game goes on",
                         gameObject().name());
    co_return;
  }
  if (!SomeStateCarries(RestartAnimation::NAME, "restart")) co_return;
  const engine::Ref<PlayAnimOnFinish> self(this);
  restartAnimComplete = false;
  co_await engine::WaitForSeconds(restartDelay);
  if (!self) co_return;
  animator->SetTrigger(RESTART_TRIGGER);
  co_await engine::WaitUntil([self] { return !self || self->restartAnimComplete || !self->Animating(); });
}

// An animator put away (disabled, or its object hidden) never leaves its
// state, so the game does not wait for it.
bool PlayAnimOnFinish::Animating() const { return animator != nullptr && animator->isActiveAndEnabled(); }

// Dereferences the animator and its controller unchecked, so callers must have ruled out null for
// both. It searches every state's behaviour list for an exact name.
bool PlayAnimOnFinish::SomeStateCarries(std::string_view behaviour, std::string_view animation) const {
  const std::vector<engine::AnimatorState>& states = animator->runtimeAnimatorController()->stateMachine().states();
  const bool carried = std::any_of(states.begin(), states.end(), [behaviour](const engine::AnimatorState& state) {
    return std::find(state.behaviours.begin(), state.behaviours.end(), behaviour) != state.behaviours.end();
  });
  if (!carried) {
    engine::log::Warning(
        "PlayAnimOnFinish '{0}': no state of controller '{1}' carries {2}, so the {3} animation could never say "
        "it is over; the game goes on",
        gameObject().name(), animator->runtimeAnimatorController()->name(), behaviour, animation);
  }
  return carried;
}

void PlayAnimOnFinish::Awake() {
  animator = GetComponent<engine::Animator>();
  GameManager* manager = GameManager::instance();
  if (manager == nullptr) return;
  const engine::Ref<PlayAnimOnFinish> self(this);
  if (playFinish) {
    // A listener whose component is gone hands back an empty routine, as the subscription itself
    // is not removed here.
    manager->OnFigureFinished.Subscribe(
        [self](bool playShadowAnim) { return self ? self->OnFigureFinished(playShadowAnim) : engine::Routine(); });
  }
  if (playRestart) {
    manager->OnGameRestart.Subscribe([self] { return self ? self->OnGameRestart() : engine::Routine(); });
  }
}

}  // namespace game
