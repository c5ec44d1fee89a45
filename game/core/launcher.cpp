#include "game/core/launcher.h"

#include "engine/core/scene_manager.h"

namespace game {
namespace {

constexpr float kDelayBeforeLoad = 0.5f;

}  // namespace

void Launcher::Start() { StartCoroutine(Launch()); }

engine::Routine Launcher::Launch() {
  co_await engine::WaitForSeconds(kDelayBeforeLoad);
  engine::SceneManager::LoadScene(gameSceneName, engine::LoadSceneMode::Additive);
  co_await engine::NextFrame{};
  // Looked up again: a frame has passed, and the scene may have gone since.
  if (engine::Scene* loaded = engine::SceneManager::GetSceneByName(gameSceneName))
    engine::SceneManager::SetActiveScene(*loaded);
}

}  // namespace game
