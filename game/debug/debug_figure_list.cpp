/*
 * Builds one button per figure the game manager lists, or logs an error and stops when there is no
 * manager.
 */
#include "game/debug/debug_figure_list.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "game/debug/debug_figure_button.h"
#include "game/debug/debug_list_building.h"
#include "game/core/game_manager.h"

namespace game {

void DebugFigureList::Start() {
  GameManager* manager = GameManager::instance();
  if (manager == nullptr) {
    engine::log::Error("DebugFigureList '{0}': no GameManager in the scene; the list shows nothing", gameObject().name());
    return;
  }
  // With three figures the template is copied three times and then destroyed, leaving three
  // buttons.
  debug_list::BuildButtons<DebugFigureButton>(*this, "DebugFigureList", "DebugFigureButton", manager->Debug_AllFigures());
}

}  // namespace game
