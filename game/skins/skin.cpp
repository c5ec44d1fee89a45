/*
 * Passes a skin's unlock on to the scene's manager; without one it logs an error and changes
 * nothing.
 */
#include "game/skins/skin.h"

#include "engine/log/log.h"
#include "game/skins/skin_manager.h"

namespace game {

void Skin::Unlock() {
  SkinManager* manager = SkinManager::instance();
  if (manager == nullptr) {
    engine::log::Error("Skin '{0}': no SkinManager in the scene to unlock it; it stays as stored", id);
    return;
  }
  manager->UnlockSkin(*this);
}

}  // namespace game
