/*
 * Queues actions handed in from other threads and runs them in Update, where they may touch the
 * game's objects. The queue and its lock are static, so RunInUpdate needs no instance; Initialize
 * makes the component whose Update drains them.
 */
#include "game/services/main_thread_executer.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/static_reset.h"
#include "engine/log/log.h"

namespace game::orvell {

void MainThreadExecuter::Initialize() {
  engine::StaticReset::Register(&MainThreadExecuter::ResetStatics);
  if (instance_ != nullptr) return;
  engine::GameObject& object = engine::GameObject::Create(OBJECT_NAME);
  engine::SceneManager::DontDestroyOnLoad(object);
  instance_ = &object.AddComponent<MainThreadExecuter>();
}

MainThreadExecuter* MainThreadExecuter::instance() {
  if (instance_ == nullptr)
    engine::log::Error("MainThreadExecuter: not initialised; call Initialize() on the main thread first");
  return instance_;
}

void MainThreadExecuter::RunInUpdate(std::function<void()> action) {
  const std::lock_guard<std::mutex> guard(lock_);
  updateActions_.push_back(std::move(action));
}

void MainThreadExecuter::Update() {
  std::vector<std::function<void()>> taken;
  {
    const std::lock_guard<std::mutex> guard(lock_);
    // The swap empties the shared queue in one step and the lock is dropped before the actions
    // run. std::mutex is not recursive, so an action that called RunInUpdate under the lock could
    // deadlock.
    taken.swap(updateActions_);
  }
  for (const auto& action : taken) action();
}

void MainThreadExecuter::OnDestroy() {
  // The test keeps a destroyed second copy from clearing the pointer to the live executer.
  if (instance_ == this) instance_ = nullptr;
}

void MainThreadExecuter::ResetStatics() {
  instance_ = nullptr;
  const std::lock_guard<std::mutex> guard(lock_);
  updateActions_.clear();
}

}  // namespace game::orvell
