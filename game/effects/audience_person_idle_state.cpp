/*
 * Draws a new random level on the animator each time the state is entered, and keeps nothing
 * itself.
 */
#include "game/effects/audience_person_idle_state.h"

#include "engine/animation/animator.h"
#include "engine/random/random.h"

namespace game {

void AudiencePersonIdleState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& /*stateInfo*/) {
  animator.SetFloat(EXCITEMENT_LEVEL, engine::Random::Range(0.0f, 1.0f));
}

}  // namespace game
