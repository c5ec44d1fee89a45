/*
 * Fires one haptic impact when the delay ends, holding no state.
 */
#include "engine/feedback/haptic_effect.h"

#include "engine/haptics/haptics.h"

namespace engine {

void HapticEffect::OnBegin() { Haptics::Impact(impact); }

}  // namespace engine
