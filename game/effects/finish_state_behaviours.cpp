/*
 * Binds each behaviour type to its own NAME constant in the engine's registry, so that a
 * controller can refer to it by text; a further behaviour needs its own line here.
 */
#include "game/effects/finish_state_behaviours.h"

#include "engine/animation/state_machine_behaviour_registry.h"
#include "game/effects/audience_person_idle_state.h"
#include "game/effects/finish_animation.h"
#include "game/effects/play_sound_on_enter.h"
#include "game/effects/restart_animation.h"

namespace game {

void RegisterFinishStateBehaviours() {
  using Registry = engine::StateMachineBehaviourRegistry;
  Registry::Register<FinishAnimation>(FinishAnimation::NAME);
  Registry::Register<RestartAnimation>(RestartAnimation::NAME);
  Registry::Register<PlaySoundOnEnter>(PlaySoundOnEnter::NAME);
  Registry::Register<AudiencePersonIdleState>(AudiencePersonIdleState::NAME);
}

}  // namespace game
