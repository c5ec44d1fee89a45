/*
 * Unlocks a free skin each time Init runs.
 */
#include "game/skins/skin_hand_classic.h"

namespace game {

void SkinHandClassic::Init() {
  if (unlockedOnStart) Unlock();
}

}  // namespace game
