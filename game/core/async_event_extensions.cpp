#include "game/core/async_event_extensions.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"
#include "engine/core/static_reset.h"
#include "engine/routines/latch.h"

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

engine::Routine AsyncEventExtensions::RaiseAll(std::vector<BoundListener> listeners) {
  if (listeners.empty()) co_return;
  // Shared with the listener routines, which run on the host and may
  // outlive this routine if its owner is stopped. The last one to end opens
  // the latch, so the raise ends in the very frame the slowest listener does.
  auto completed = std::make_shared<std::size_t>(0);
  const std::size_t count = listeners.size();
  engine::Latch allEnded;
  for (auto& listener : listeners) {
    eventHost().StartCoroutine(ExecuteOnelistener(std::move(listener), [completed, count, allEnded]() mutable {
      if (++*completed == count) allEnded.Open();
    }));
  }
  co_await allEnded;
}

engine::Routine AsyncEventExtensions::Raise_CR(std::vector<BoundListener> listeners, Callback onComplete) {
  co_await RaiseAll(std::move(listeners));
  if (onComplete) onComplete();
}

engine::Routine AsyncEventExtensions::ExecuteOnelistener(BoundListener listener, Callback onComplete) {
  engine::Routine routine = listener();
  if (routine.valid()) {
    co_await routine;
  } else {
    co_await engine::NextFrame{};  // no routine counts as one frame
  }
  if (onComplete) onComplete();
}

}  // namespace game
