/*
 * Passes the end of an animator state on to the PlayAnimOnFinish beside the animator, which is
 * looked up at each exit.
 */
#include "game/effects/finish_animation.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "game/effects/play_anim_on_finish.h"

namespace game {

void FinishAnimation::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& /*stateInfo*/) {
  const std::string& name = animator.gameObject().name();
  engine::log::Info("FinishAnimation OnStateExit {0}", name);
  PlayAnimOnFinish* player = animator.GetComponent<PlayAnimOnFinish>();
  // Without a player nobody is told that the animation is over, hence the warning with the
  // object's name.
  if (player == nullptr) {
    engine::log::Warning("FinishAnimation: '{0}' has no PlayAnimOnFinish to tell that its finish animation is over",
                         name);
    return;
  }
  player->CompleteFinishAnimation();
}

}  // namespace game
