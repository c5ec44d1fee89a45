// The state behaviours of the finish effects and the audience, registered
// under the names controllers give them: FinishAnimation, RestartAnimation,
// PlaySoundOnEnter and AudiencePersonIdleState. Call before loading a
// controller that names them; calling again changes nothing.
#pragma once

namespace game {

void RegisterFinishStateBehaviours();

}  // namespace game
