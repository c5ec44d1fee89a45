/*
 * Fills the list with one button per background the wall reports, or logs an error and builds none
 * without a wall.
 */
#include "game/debug/debug_bg_skin_list.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "game/debug/debug_bg_skin_button.h"
#include "game/debug/debug_list_building.h"
#include "game/skins/wall_background.h"

namespace game {

void DebugBGSkinList::Start() {
  WallBackground* wall = WallBackground::instance();
  if (wall == nullptr) {
    engine::log::Error("DebugBGSkinList '{0}': no WallBackground in the scene; the list shows nothing", gameObject().name());
    return;
  }
  // DebugBGSkinButton::Init must accept the element type of Debug_Backgrounds().
  debug_list::BuildButtons<DebugBGSkinButton>(*this, "DebugBGSkinList", "DebugBGSkinButton", wall->Debug_Backgrounds());
}

}  // namespace game
