/*
 * Builds one button per skin the skin manager lists, or logs an error and builds nothing without a
 * manager.
 */
#include "game/debug/debug_hand_skin_list.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "game/debug/debug_hand_skin_button.h"
#include "game/debug/debug_list_building.h"
#include "game/skins/skin_manager.h"

namespace game {

void DebugHandSkinList::Start() {
  SkinManager* manager = SkinManager::instance();
  if (manager == nullptr) {
    engine::log::Error("DebugHandSkinList '{0}': no SkinManager in the scene; the list shows nothing", gameObject().name());
    return;
  }
  // An empty skins() still removes the template, so no button is left from it.
  debug_list::BuildButtons<DebugHandSkinButton>(*this, "DebugHandSkinList", "DebugHandSkinButton", manager->skins());
}

}  // namespace game
