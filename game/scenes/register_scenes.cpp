#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "game/core/launcher.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/scene_names.h"

namespace game::scenes {
namespace {

// The start scene holds only the launcher, which brings in the game scene.
void BuildStartScene(engine::Scene&) {
  Launcher& launcher = engine::GameObject::Create("Launcher").AddComponent<Launcher>();
  launcher.gameSceneName = kGameScene;
}

}  // namespace

void RegisterScenes(GameSceneAssets& assets, std::function<void()> addToGameScene) {
  engine::SceneManager::Register(kStartScene, &BuildStartScene);
  engine::SceneManager::Register(kGameScene, [&assets, extra = std::move(addToGameScene)](engine::Scene&) {
    BuildGameScene(assets);
    if (extra) extra();
  });
}

}  // namespace game::scenes
