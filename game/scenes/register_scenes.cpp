#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "game/core/launcher.h"
#include "game/persistence/stats_manager.h"
#include "game/scenes/scene_names.h"

namespace game::scenes {
namespace {

// The start scene holds only the launcher, which brings in the game scene.
void BuildStartScene(engine::Scene&) {
  Launcher& launcher = engine::GameObject::Create("Launcher").AddComponent<Launcher>();
  launcher.gameSceneName = kGameScene;
}

// The game scene: its managers, each on an object of its own name.
void BuildGameScene(engine::Scene&) { engine::GameObject::Create("StatsManager").AddComponent<StatsManager>(); }

}  // namespace

void RegisterScenes() {
  engine::SceneManager::Register(kStartScene, &BuildStartScene);
  engine::SceneManager::Register(kGameScene, &BuildGameScene);
}

}  // namespace game::scenes
