#include "game/core/async_event_extensions.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"
#include "engine/core/static_reset.h"

namespace game {
namespace {

engine::Ref<AsyncEventHost> host;

void ForgetHost() { host = nullptr; }

}  // namespace

AsyncEventHost& AsyncEventExtensions::eventHost() {
  if (!host) {
    engine::GameObject& object = engine::GameObject::Create("AsyncEventHost");
    engine::SceneManager::DontDestroyOnLoad(object);
    host = &object.AddComponent<AsyncEventHost>();
    engine::StaticReset::Register(&ForgetHost);
  }
  return *host;
}

}  // namespace game
