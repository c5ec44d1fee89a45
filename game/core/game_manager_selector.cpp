#include "game/core/game_manager_selector.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "game/core/game_manager.h"

namespace game {

std::vector<std::string> GameManagerSelector::managerIds() const {
  std::vector<std::string> ids;
  ids.reserve(gameManagers.size());
  for (const GameManager* manager : gameManagers) ids.push_back(manager != nullptr ? manager->managerId : "");
  return ids;
}

void GameManagerSelector::Awake() {
  int chosen = 0;
  for (std::size_t i = 0; i < gameManagers.size(); ++i) {
    GameManager* manager = gameManagers[i];
    if (manager == nullptr) {
      engine::log::Error("GameManagerSelector '{0}': gameManagers[{1}] is not set", gameObject().name(), i);
      continue;
    }
    const bool isChosen = manager->managerId == debug_managerId;
    manager->gameObject().SetActive(isChosen);
    if (isChosen) ++chosen;
  }
  // With none the game has no manager; with several the singleton takes the
  // first one it meets, whichever the scene meant.
  if (chosen != 1) {
    engine::log::Error("GameManagerSelector '{0}': {1} game managers have the id '{2}', where exactly one should",
                       gameObject().name(), chosen, debug_managerId);
  }
}

}  // namespace game
